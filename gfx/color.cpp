/*
 * Converts colours between RGB and hue, lightness and saturation, and looks colours up by name.
 * Both forms share the fields r, g and b, so a value has to go through to_rgb() before it is used
 * as a colour again. from_hls() and adjust_hls() do this themselves and return RGB.
 */
#include "gfx/color.h"

#include <algorithm>
#include <cmath>

namespace ko {
namespace {

constexpr struct {
    const char* name;
    packed_color rgb;
} named_colors[] = {
    {"black", 0x000000},      {"white", 0xffffff},     {"red", 0xff0000},       {"orange", 0xff4000},
    {"yellow", 0xffff00},     {"lime", 0x40ff00},      {"green", 0x00ff00},     {"spring", 0x00ff80},
    {"cyan", 0x00ffff},       {"sky", 0x0080ff},       {"blue", 0x0000ff},      {"indigo", 0x8000ff},
    {"magenta", 0xff00ff},    {"purple", 0x800080},    {"pink", 0xff0080},      {"led red", 0xe00000},
    {"led yellow", 0xe08000}, {"led amber", 0xe08000}, {"led green", 0x20c000}, {"led blue", 0x0820f0},
};

float fraction(float x) { return x - std::floor(x); }

// Over one turn of the hue a channel rises for a sextant, stays high for two, falls for one and
// stays low for two. For hue 0, to_rgb() asks at 1/3, 0 and -1/3, and gets high, low and low: red.
float channel_at_hue(float hue, float low, float high) {
    const float sextant = 6 * fraction(hue);
    if (sextant < 1) return low + (high - low) * sextant;
    if (sextant < 3) return high;
    if (sextant >= 4) return low;
    return low + (high - low) * (4 - sextant);
}

}  // namespace

color color::from_hls(float hue, float lightness, float saturation) {
    color result = color(fraction(hue), lightness, saturation, 1).clamped();
    result.to_rgb();
    return result;
}

color color::pow(float exponent) const {
    return {std::pow(r, exponent), std::pow(g, exponent), std::pow(b, exponent), std::pow(a, exponent)};
}

void color::to_hls() {
    constexpr float epsilon = 1e-9f;  // spares greys and black a case of their own
    const float high = std::max({r, g, b});
    const float low = std::min({r, g, b});
    const float spread = (high - low) + epsilon;
    const float sum = (low + high) + epsilon;
    const float k = 1 / (spread + epsilon);
    // Negative when red is highest and blue exceeds green: magenta gives -1, a hue of -1/6. The
    // way back to RGB wraps it with fraction().
    const float sextant = r == high ? (g - b) * k : g == high ? (b - r) * k + 2 : (r - g) * k + 4;
    // The widest spread possible at this lightness, so that saturation is relative to it.
    const float full_spread = sum < 1 ? sum : 2 - sum;
    *this = {sextant * (1.0f / 6), sum * 0.5f, full_spread == 0 ? 0 : spread / full_spread, a};
}

void color::to_rgb() {
    const float hue = r, lightness = g, saturation = b;
    // Written this way round, the test catches a saturation that is not a number as well. g
    // already holds the lightness.
    if (!(saturation > 0)) {
        r = b = lightness;
        return;
    }
    const float high =
        lightness >= 0.5f ? lightness + saturation - lightness * saturation : lightness * (1 + saturation);
    const float low = 2 * lightness - high;
    r = channel_at_hue(hue + 1.0f / 3, low, high);
    g = channel_at_hue(hue, low, high);
    b = channel_at_hue(hue - 1.0f / 3, low, high);
}

color color::adjust_hls(float hue_turn, float lightness_factor, float saturation_factor) const {
    color hls = *this;
    hls.to_hls();
    color result(fraction(hls.r + hue_turn), hls.g * lightness_factor, hls.b * saturation_factor, a);
    result.to_rgb();
    return result;
}

color named_color(string_ref name) {
    for (const auto& entry : named_colors) {
        if (name.matches(entry.name)) return color(alpha_mask | entry.rgb);
    }
    return color(alpha_mask);
}

}  // namespace ko
