#include "gfx/blend.h"

#include <algorithm>
#include <iterator>

#include "gfx/gamma.h"

namespace ko {
namespace {

// What a formula knows of one pixel.
struct pixel {
    packed_color source;
    packed_color destination;
    unsigned x;
    unsigned y;
    std::uint32_t param;

    unsigned param_byte(int index) const { return param >> 8 * index & 0xff; }
};

pixel pixel_at(const pixel_run& run, std::size_t i, std::uint32_t param) {
    return {run.colors[i], run.destination[i], static_cast<unsigned>(run.start.x + i),
            static_cast<unsigned>(run.start.y), param};
}

// The two kinds of stage. Both copy their arguments, which every store would otherwise force them to read again.
template <packed_color Formula(pixel)>
void recolor(const pixel_run& shared_run, const blend_node& node) {
    const pixel_run run = shared_run;
    const std::uint32_t param = node.param;
    for (std::size_t i = 0; i < run.colors.size(); ++i) run.colors[i] = Formula(pixel_at(run, i, param));
}

template <bool Test(pixel)>
void keep_if(const pixel_run& shared_run, const blend_node& node) {
    const pixel_run run = shared_run;
    const std::uint32_t param = node.param;
    for (std::size_t i = 0; i < run.colors.size(); ++i) run.dropped[i] |= !Test(pixel_at(run, i, param));
}

// Applies formula(source, destination, parameter) to each byte, and saturates.
packed_color each_channel(pixel p, auto formula) {
    const auto channel = [&](int byte_of(packed_color)) {
        return std::clamp(formula(byte_of(p.source), byte_of(p.destination), byte_of(p.param)), 0, 255);
    };
    return pack_bytes(channel(red_of), channel(green_of), channel(blue_of), channel(alpha_of));
}

packed_color bit_and(pixel p) { return p.source & p.destination; }
packed_color bit_or(pixel p) { return p.source | p.destination; }
packed_color bit_xor(pixel p) { return p.source ^ p.destination; }
packed_color mask(pixel p) { return (p.source & p.param) | (p.destination & ~p.param); }

packed_color add(pixel p) {
    return each_channel(p, [](int c, int d, int) { return d + c; });
}
packed_color add_midpoint(pixel p) {
    return each_channel(p, [](int c, int d, int mid) { return d + c - mid; });
}
packed_color sub(pixel p) {
    return each_channel(p, [](int c, int d, int) { return d - c; });
}
packed_color sub_midpoint(pixel p) {
    return each_channel(p, [](int c, int d, int mid) { return d - c - mid; });
}
packed_color delta(pixel p) {
    return each_channel(p, [](int c, int d, int mid) { return d + 2 * (c - mid); });
}
packed_color mul(pixel p) {
    return each_channel(p, [](int c, int d, int) { return (d + 1) * c >> 8; });
}

packed_color scale(pixel p) {
    const int factor = static_cast<int>(p.param & 0xffff) + 1;
    return each_channel(p, [factor](int c, int, int) { return c * factor >> 8; });
}

packed_color colorize(pixel p) { return with_alpha(p.param, (alpha_of(p.param) + 1) * alpha_of(p.source) >> 8); }
packed_color transparent(pixel p) { return mix_packed(p.source, p.destination, 255 - p.param_byte(0)); }
packed_color destalpha(pixel p) { return mix_packed(p.destination, p.source, alpha_of(p.destination)); }

packed_color premul(pixel p) {
    const int alpha = alpha_of(p.source);
    return with_alpha(each_channel(p, [alpha](int c, int d, int) { return (c + (d * (256 - alpha) >> 8)) & 0xff; }),
                      alpha);
}

packed_color sourcealpha(pixel p) {
    const int alpha = alpha_of(p.source);
    return with_alpha(mix_packed(p.destination, p.source, alpha), std::min(alpha_of(p.destination) + alpha, 255));
}

packed_color dualalpha(pixel p) {
    const int weight = display_gamma8().gamma[alpha_of(p.destination)] * alpha_of(p.source) >> 8;
    return mix_packed(p.destination, p.source, weight);
}

// Cells of size 0 make no pattern.
bool on_checker(pixel p) {
    const unsigned cell = p.param_byte(0);
    return cell == 0 || (((p.x + p.param_byte(2)) / cell ^ (p.y + p.param_byte(1)) / cell) & 1) != 0;
}

bool on_tile(pixel p) { return p.param >> ((p.x + p.param_byte(2)) % 4 + (p.y + p.param_byte(3)) % 4 * 4) & 1; }

bool on_alternating_tile(pixel p) {
    const bool inverted = ((p.x + p.param_byte(2)) ^ (p.y + p.param_byte(3))) & 4;
    return on_tile(p) != inverted;
}

bool alpha_above(pixel p) { return alpha_of(p.source) > static_cast<std::int32_t>(p.param); }
bool source_equals(pixel p) { return p.source == p.param; }
bool source_differs(pixel p) { return p.source != p.param; }
bool destination_equals(pixel p) { return p.destination == p.param; }
bool destination_differs(pixel p) { return p.destination != p.param; }

void pass_on(const pixel_run&, const blend_node&) {}

void two_color_tiles(const pixel_run& run, const blend_node& node) {
    for (std::size_t i = 0; i < run.colors.size(); ++i) {
        if (!on_alternating_tile(pixel_at(run, i, node.param))) run.colors[i] = node.param2;
    }
}

void look_up(const pixel_run& run, const std::uint8_t* table) {
    for (packed_color& c : run.colors)
        c = pack_bytes(table[red_of(c)], table[green_of(c)], table[blue_of(c)], table[alpha_of(c)]);
}

void forward_gamma(const pixel_run& run, const blend_node&) { look_up(run, display_gamma8().gamma.data()); }
void inverse_gamma(const pixel_run& run, const blend_node&) { look_up(run, display_gamma8().inverse.data()); }

// A skin can name this mode, but cannot give it a table.
void table_gamma(const pixel_run& run, const blend_node& node) {
    if (node.table) look_up(run, node.table);
}

constexpr blend_stage blend_functions[] = {
    pass_on,
    recolor<bit_and>,
    recolor<bit_or>,
    recolor<bit_xor>,
    recolor<add>,
    recolor<add_midpoint>,
    recolor<sub>,
    recolor<sub_midpoint>,
    recolor<delta>,
    recolor<mul>,
    keep_if<on_checker>,
    keep_if<on_tile>,
    keep_if<on_alternating_tile>,
    two_color_tiles,
    forward_gamma,
    inverse_gamma,
    table_gamma,
    recolor<transparent>,
    recolor<premul>,
    recolor<sourcealpha>,
    recolor<sourcealpha>,
    recolor<destalpha>,
    recolor<dualalpha>,
    recolor<scale>,
    recolor<colorize>,
    recolor<mask>,
    keep_if<alpha_above>,
    keep_if<source_equals>,
    keep_if<source_differs>,
    keep_if<destination_equals>,
    keep_if<destination_differs>,
};
static_assert(std::size(blend_functions) == static_cast<std::size_t>(blend_mode::ifdestnoteq) + 1);

}  // namespace

blend_stage blend_function(blend_mode mode) { return blend_functions[static_cast<int>(mode)]; }

}  // namespace ko
