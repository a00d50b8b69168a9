/*
 * Renders a knob strip, one square frame below the other, each with the gear turned one step
 * further. A frame is built from a shadow, a glow and a body, each prepared on the same sheet and
 * merged into the strip before the next one overwrites it. Each layer starts as a gear-shaped
 * alpha mask on a cleared sheet, and later fills use that alpha to stay within the gear. The strip
 * surface draws straight into the entry's pixels, so nothing is copied at the end.
 */
#include <cstdint>

#include "gui/cache/canvas.h"
#include "gui/cache/dial.h"
#include "gui/cache/renderers.h"

namespace ko {
namespace {

constexpr packed_color mid_grey = 0x80808080;
constexpr packed_color white = 0xffffffff;
constexpr std::uint32_t half_opacity = 0x80;

// In radians: the notches lie a seventh of a revolution apart, the first half of that from straight down.
constexpr float notch_spacing = 0.8975972f;
constexpr float first_notch_angle = 0.4487986f;
constexpr float notch_radius = 0.31831014f;  // of the gear's radius: 1 / pi

// Writes alpha only. `angle` is a fraction of a revolution.
void draw_gear_mask(surface& target, const rect& bounds, float angle) {
    const dial gear(bounds);
    // The notches are circles centred outside the rim. They reach inward to 1.2 - 0.318 = 0.882 of
    // the radius, so each cuts about 0.118 of it away.
    const float notch_distance = 1.2f * gear.radius;
    const float first_notch = first_notch_angle + angle * dial::revolution;

    const scoped_blend alpha_only(target, blend_mode::mask, 0xff000000);
    // Clears the old alpha first, so the mask can also be drawn again over a finished layer.
    target.draw_rect(bounds, true, 0);
    target.draw_circle(gear.centre.x, gear.centre.y, gear.radius, true, white);
    for (int notch = 0; notch < gear_notches; ++notch) {
        const float_point toward = dial::direction(first_notch + static_cast<float>(notch) * notch_spacing);
        target.draw_circle(gear.centre.x + toward.x * notch_distance, gear.centre.y + toward.y * notch_distance,
                           gear.radius * notch_radius, true, 0);
    }
}

// Light from the upper left, wherever there is alpha.
void draw_gear_bevel(surface& target, const rect& bounds) {
    const scoped_blend inside(target, blend_mode::destalpha);
    // The stage pushed last runs first: the gradient passes through delta, and destalpha then
    // confines the result to the gear.
    const scoped_blend shade(target, blend_mode::delta, mid_grey);
    target.draw_gradient_rect(bounds, false, white, pack_color({0.75f, 0.75f, 0.75f, 1}),
                              pack_color({0.25f, 0.25f, 0.25f, 1}), 0xff000000, true);
}

// Fades a pixel to mid-grey as its alpha falls.
packed_color relief(packed_color pixel) {
    // At alpha 0.5 a level of 0.9 becomes 0.7, and at alpha 0 every level becomes 0.5. The alpha
    // that comes out is 0.5 throughout.
    const color c(pixel);
    const auto faded = [&](float level) { return (level - 0.5f) * c.a + 0.5f; };
    return pack_color({faded(c.r), faded(c.g), faded(c.b), 0.5f});
}

// Builds each frame of the strip from three layers, drawn in turn on a sheet with room for the blurs.
class gear_painter {
public:
    // Members are initialized in the order of their declaration, so side_ and margin_ must stay
    // ahead of gear_ and layer_. A side of 64 gives a margin of 32 and a sheet of 128.
    gear_painter(bitmap& strip, packed_color glow)
        : side_(strip.width()),
          margin_(side_ / 2),
          gear_(rect::at({margin_, margin_}, {side_, side_})),
          glow_(glow),
          strip_(strip),
          layer_({side_ + 2 * margin_, side_ + 2 * margin_}) {}

    void draw_frame(int index, float angle) {
        frame_ = rect::at({0, index * side_}, {side_, side_});
        draw_shadow(angle);
        draw_glow(angle);
        draw_body(angle);
    }

private:
    void draw_shadow(float angle) {
        start_layer(angle);
        layer_.blur3x3(gear_.inclusive(), -2);
        layer_.blur3x3(gear_.inclusive(), -2);

        const scoped_blend over(strip_, blend_mode::sourcealphasum);
        const scoped_blend faint(strip_, blend_mode::transparent, half_opacity);
        // Starting a little before the gear shifts the shadow right and down, away from the light.
        // For a side of 64, 32 - 1.92 is cut to 30, a shift of 2 pixels.
        merge_layer(static_cast<int>(static_cast<float>(margin_) - 0.03f * static_cast<float>(side_)));
    }

    void draw_glow(float angle) {
        start_layer(angle);
        fill_layer(gear_, glow_, blend_mode::destalpha);
        // Leaves out the sheet's outermost pixels, so every neighbour the blur reads is on the
        // sheet.
        layer_.blur3x3({1, 1, layer_.width() - 1, layer_.height() - 1}, 9);

        const scoped_blend over(strip_, blend_mode::sourcealphasum);
        merge_layer(margin_);
    }

    void draw_body(float angle) {
        const rect inner{gear_.left + 1, gear_.top + 1, gear_.right - 1, gear_.bottom - 1};
        start_layer(angle);
        fill_layer(layer_.bounds(), pack_color({0.2f, 0.2f, 0.2f, 1}), blend_mode::destalpha);
        draw_gear_bevel(layer_, gear_);
        layer_.emboss(inner, -2, 0);
        layer_.blur3x3(inner, -1);
        fill_layer(gear_, white, blend_mode::transparent, half_opacity);
        draw_gear_mask(layer_, gear_, angle);  // the filters have softened its edge
        // This has to follow the last mask, whose alpha it uses as the strength of the relief and
        // then replaces.
        for (packed_color& pixel : layer_.pixels()) pixel = relief(pixel);

        const scoped_blend shade(strip_, blend_mode::add_midpoint, mid_grey);
        merge_layer(margin_);
    }

    // Clearing leaves black, and the mask adds alpha alone, which is why the shadow needs no fill.
    void start_layer(float angle) {
        layer_.clear();
        draw_gear_mask(layer_, gear_, angle);
    }

    void fill_layer(const rect& area, packed_color fill, blend_mode mode, std::uint32_t param = 0) {
        const scoped_blend blend(layer_, mode, param);
        layer_.draw_rect(area, true, fill);
    }

    // `origin` is where reading starts in the sheet; margin_ puts the gear's square exactly on the
    // frame.
    void merge_layer(int origin) { strip_.blit(frame_, layer_.pixels(), layer_.size(), {origin, origin}); }

    int side_;
    int margin_;
    rect gear_;   // in the layer
    rect frame_;  // in the strip
    packed_color glow_;
    canvas strip_;
    canvas layer_;
};

}  // namespace

void render_gear_strip(cache_entry& entry) {
    // The entry must really be a knob strip, as nothing checks the cast. Frames are square, and
    // only the width is used.
    const auto& strip = static_cast<knob_strip_entry&>(entry);
    if (!bitmap::valid_size(entry.size.x, strip.frames)) return;  // or their product might overflow
    if (!entry.pixels.allocate(entry.size.x, strip.frames * entry.size.x)) return;

    // The strip covers one revolution divided by `turns`: 64 frames and 7 turns give steps of
    // 1/448, and the whole strip spans one notch spacing. The last frame stops one step short, so
    // the first can follow it. No turns count as one, which avoids a division by zero.
    const float step = 1 / static_cast<float>(strip.frames) / static_cast<float>(std::max(strip.turns, 1));
    gear_painter painter(entry.pixels, strip.color | 0xff000000);
    for (int frame = 0; frame < strip.frames; ++frame) painter.draw_frame(frame, static_cast<float>(frame) * step);
}

}  // namespace ko
