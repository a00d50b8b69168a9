// A surface's state, the road of pixels through its stack, and the primitives made of whole rows.
#include "gfx/surface.h"

#include <algorithm>
#include <cstdlib>

namespace ko {
namespace {

// Rows are cut into runs of at most this many pixels, so that work space fits on the stack and in the cache.
constexpr int longest_run = 256;
using run_buffer = std::array<packed_color, longest_run>;

// Emits the pixels next(), next(), ... from `left` to `right`.
void emit_generated(surface& target, int left, int y, int right, auto next) {
    run_buffer colors;
    for (int x = left; x <= right; x += longest_run) {
        const std::span run = std::span(colors).first(std::min(right - x + 1, longest_run));
        // next() is called once per pixel, from left to right; generators that carry state, such
        // as a ramp or a running index, depend on that. A row of 300 pixels goes out as runs of
        // 256 and 44.
        for (packed_color& c : run) c = next();
        target.emit_row(x, y, run);
    }
}

// A colour that moves toward another in equal steps, in fixed point.
class color_ramp {
public:
    using channels = std::array<int, 4>;
    // 255 << 22 still fits a signed int, and so does the difference between two such values.
    static constexpr int fraction_bits = 22;

    static channels widen(packed_color c) {
        return {red_of(c) << fraction_bits, green_of(c) << fraction_bits, blue_of(c) << fraction_bits,
                alpha_of(c) << fraction_bits};
    }

    color_ramp(const channels& from, const channels& to, int steps, int skipped) {
        for (int i = 0; i < 4; ++i) {
            // max() keeps an area without extent from dividing by zero.
            step_[i] = (to[i] - from[i]) / std::max(steps, 1);
            // Starts as if the skipped steps had been taken, so a clipped gradient keeps the
            // colours of the whole one.
            value_[i] = from[i] + step_[i] * skipped;
        }
    }

    const channels& value() const { return value_; }

    packed_color packed(int offset) const {
        const auto byte = [&](int i) { return (value_[i] + offset) >> fraction_bits & 0xff; };
        return pack_bytes(byte(0), byte(1), byte(2), byte(3));
    }

    void step() {
        for (int i = 0; i < 4; ++i) value_[i] += step_[i];
    }

private:
    channels value_;
    channels step_;
};

// One axis of a blit, from the target's coordinates to the source's.
struct blit_axis {
    // For targets 10..13 and source_first 2, the plain offset is -8 and maps 10 to 2 and 13 to 5.
    // The mirrored offset is 15 and maps 10 to 5 and 13 to 2.
    blit_axis(int first, int last, int source_first, bool mirror)
        : mirrored(mirror), offset(mirror ? std::int64_t{source_first} + last : std::int64_t{source_first} - first) {}

    std::size_t source_of(int position) const {
        return static_cast<std::size_t>(mirrored ? offset - position : offset + position);
    }

    // Narrows first..last to the positions that fall on one of the source's `count` pixels.
    void narrow(int& first, int& last, std::int64_t count) const {
        // Expects first <= last. With offset -8 and 4 source pixels, positions 8 to 11 are
        // covered, so 10..13 shrinks to 10..11. Without overlap the clamps leave last = first - 1,
        // an empty range; the second one relies on `first` being already narrowed.
        const std::int64_t lowest = mirrored ? offset - count + 1 : -offset;
        first = static_cast<int>(std::clamp<std::int64_t>(lowest, first, last + 1));
        last = static_cast<int>(std::clamp<std::int64_t>(lowest + count - 1, first - 1, last));
    }

    bool mirrored;
    std::int64_t offset;
};

bool covers_nothing(const rect& area) { return area.left > area.right || area.top > area.bottom; }

}  // namespace

void surface::attach(point size, std::span<packed_color> memory) {
    // Stages of an unfinished drawing must not run on the new memory.
    end_draw();
    const std::int64_t count = std::int64_t{size.x} * size.y;
    // The count is taken in 64 bits so that a large size cannot wrap and pass. A negative size, or
    // one that needs more pixels than `memory` holds, leaves an empty surface.
    const bool usable = size.x >= 0 && size.y >= 0 && count <= std::ssize(memory);
    bounds_ = usable ? rect::at({}, size) : rect{};
    pixels_ = memory.first(usable ? static_cast<std::size_t>(count) : 0);
    // bounds_ excludes its right and bottom edges, while clip_ includes them. An earlier clip is
    // lost here.
    clip_ = bounds_.inclusive();
}

// Drops the stages left from before, so new ones have to be pushed after this call. A result of
// false tells callers such as scale_blit to go on.
bool surface::begin_draw() {
    stack_.clear();
    drawing_ = true;
    return false;
}

void surface::end_draw() {
    stack_.clear();
    drawing_ = false;
}

void surface::pop_stage() {
    if (!stack_.empty()) stack_.pop_back();
}

// Writes straight to memory, past the clip and the stack. Callers that want the clip respected
// pass the visible part, as draw_rect does.
void surface::fill_rect(const rect& area, packed_color c) {
    const rect inside = intersection(area, bounds_.inclusive());
    if (covers_nothing(inside)) return;
    for (int y = inside.top; y <= inside.bottom; ++y)
        std::fill_n(&pixels_[index_of(inside.left, y)], inside.exclusive().width(), c);
}

void surface::emit_row(int x, int y, std::span<const packed_color> colors) {
    // Leaving here first also keeps the sum below from overflowing for a very large x.
    if (x > clip_.right) return;
    const rect row = visible_part({x, y, x + static_cast<int>(colors.size()) - 1, y});
    if (covers_nothing(row)) return;
    // Drops the colours that lie outside: ten colours from x = -3, with a clip that starts at 0,
    // lose their first three.
    colors = colors.subspan(row.left - x, row.exclusive().width());
    if (stack_.empty()) {
        std::copy(colors.begin(), colors.end(), &pixels_[index_of(row.left, y)]);
        return;
    }
    for (int left = row.left; left <= row.right; left += longest_run) {
        blend_run({left, y}, colors.subspan(left - row.left, std::min(row.right - left + 1, longest_run)));
    }
}

// Expects a run that is already clipped and no longer than longest_run, since the buffers have
// that size and nothing is checked here.
void surface::blend_run(point start, std::span<const packed_color> colors) {
    run_buffer blended;
    std::array<bool, longest_run> dropped;
    std::copy(colors.begin(), colors.end(), blended.begin());
    std::fill_n(dropped.begin(), colors.size(), false);

    packed_color* destination = &pixels_[index_of(start.x, start.y)];
    const pixel_run run{start, std::span(blended).first(colors.size()), destination, dropped.data()};
    // The stage pushed last runs first. All of them work on the same copy of the colours, and the
    // results are stored after the last one, except where a stage has marked a pixel as dropped.
    for (auto node = stack_.rbegin(); node != stack_.rend(); ++node) node->stage(run, *node);
    for (std::size_t i = 0; i < colors.size(); ++i) {
        if (!dropped[i]) destination[i] = blended[i];
    }
}

void surface::draw_rect(const rect& area, bool filled, packed_color c) {
    if (!filled) return draw_rect_edges(area, c, c, c, c);
    const rect visible = visible_part(area);
    // Without stages the colour can be stored directly; otherwise each pixel has to pass through
    // the stack.
    if (stack_.empty()) return fill_rect(visible, c);
    for (int y = visible.top; y <= visible.bottom; ++y)
        emit_generated(*this, visible.left, y, visible.right, [c] { return c; });
}

void surface::draw_rect_edges(const rect& area, packed_color left, packed_color top, packed_color right,
                              packed_color bottom) {
    if (covers_nothing(visible_part(area))) return;
    draw_hline(area.left, area.top, area.right, top);
    draw_hline(area.left, area.bottom, area.right, bottom);
    // The corners belong to the horizontal lines, so in a rectangle of at least two pixels each
    // way no pixel is blended twice.
    draw_vline(area.left, area.top + 1, area.bottom - 1, left);
    draw_vline(area.right, area.top + 1, area.bottom - 1, right);
}

void surface::draw_gradient_rect(const rect& area, bool has_alpha, packed_color top_left, packed_color top_right,
                                 packed_color bottom_left, packed_color bottom_right, bool dither) {
    const rect visible = visible_part(area);
    if (covers_nothing(visible)) return;
    // Without alpha, all four corners get an alpha of 0, which then stays 0 across the whole
    // gradient.
    const auto corner = [has_alpha](packed_color c) { return color_ramp::widen(has_alpha ? c : with_alpha(c, 0)); };
    color_ramp left(corner(top_left), corner(bottom_left), area.height(), visible.top - area.top);
    color_ramp right(corner(top_right), corner(bottom_right), area.height(), visible.top - area.top);
    // Unsigned, so the product wraps without harm. The noise depends on the area and not on a
    // global generator, so repeating the same call under the same clip gives the same dots.
    std::uint32_t seed = static_cast<std::uint32_t>(area.left) * area.top * area.right * area.bottom;
    const std::uint32_t noise_mask = dither ? 0x7fff : 0;

    for (int y = visible.top; y <= visible.bottom; ++y) {
        color_ramp across(left.value(), right.value(), area.width(), visible.left - area.left);
        emit_generated(*this, visible.left, y, visible.right, [&] {
            seed = seed * 214013 + 2531011;
            // The offset is at most 32767 * 64 = 2097088, less than 1 << 22, so a channel at 255
            // cannot wrap to 0.
            const packed_color c = across.packed(static_cast<int>(seed >> 16 & noise_mask) * 64);  // under half a step
            across.step();
            return c;
        });
        left.step();
        right.step();
    }
}

// A negative source_size.x or source_size.y mirrors that axis. The magnitude of x is the row
// length, but of y just the sign counts: the number of rows follows from the length of `source`.
void surface::blit(const rect& area, std::span<const packed_color> source, point source_size, point source_origin) {
    rect visible = visible_part(area);
    const std::int64_t row_length = std::abs(std::int64_t{source_size.x});
    // A row length of zero would divide by zero further down.
    if (covers_nothing(visible) || row_length == 0) return;
    const blit_axis columns(area.left, area.right, source_origin.x, source_size.x < 0);
    const blit_axis rows(area.top, area.bottom, source_origin.y, source_size.y < 0);
    columns.narrow(visible.left, visible.right, row_length);
    rows.narrow(visible.top, visible.bottom, std::ssize(source) / row_length);
    if (covers_nothing(visible)) return;

    for (int y = visible.top; y <= visible.bottom; ++y) {
        std::size_t index = rows.source_of(y) * static_cast<std::size_t>(row_length) + columns.source_of(visible.left);
        if (columns.mirrored) {
            // The index may wrap below zero after the last pixel of a row; it is unsigned and not
            // used again before the next row sets it anew.
            emit_generated(*this, visible.left, y, visible.right, [&] { return source[index--]; });
        } else {
            // Unmirrored rows are handed on as a view of the source, without a copy in between.
            emit_row(visible.left, y, source.subspan(index, visible.exclusive().width()));
        }
    }
}

}  // namespace ko
