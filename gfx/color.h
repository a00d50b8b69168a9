#pragma once

#include <cstdint>

#include "core/text.h"

namespace ko {

// A pixel: 0xAARRGGBB.
using packed_color = std::uint32_t;

constexpr packed_color alpha_mask = 0xff000000;

constexpr int alpha_of(packed_color c) { return static_cast<int>(c >> 24); }
constexpr int red_of(packed_color c) { return c >> 16 & 0xff; }
constexpr int green_of(packed_color c) { return c >> 8 & 0xff; }
constexpr int blue_of(packed_color c) { return c & 0xff; }

// Each argument is 0..255.
constexpr packed_color pack_bytes(unsigned red, unsigned green, unsigned blue, unsigned alpha) {
    return alpha << 24 | red << 16 | green << 8 | blue;
}

constexpr packed_color with_alpha(packed_color c, unsigned alpha) { return (c & ~alpha_mask) | alpha << 24; }

// from + floor((to - from) * weight / 256) in all four channels, two at a time. The weight is 0..256.
constexpr packed_color mix_packed(packed_color from, packed_color to, unsigned weight) {
    constexpr packed_color pair = 0x00ff00ff;
    const auto mix = [weight](packed_color x, packed_color y) {
        return (x & pair) * (256 - weight) + (y & pair) * weight;
    };
    return (mix(from, to) >> 8 & pair) | (mix(from >> 8, to >> 8) & ~pair);
}

// floor(c * factor / 256) in all four channels. The factor is 0..256.
constexpr packed_color scale_packed(packed_color c, unsigned factor) { return mix_packed(0, c, factor); }

// Four channels, nominally 0..1. Arithmetic takes in alpha too, and may leave that range.
struct color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;

    constexpr color() = default;
    constexpr color(float red, float green, float blue, float alpha) : r(red), g(green), b(blue), a(alpha) {}
    constexpr explicit color(packed_color c)
        : color(unit(red_of(c)), unit(green_of(c)), unit(blue_of(c)), unit(alpha_of(c))) {}

    // Opaque. The hue wraps; lightness and saturation are clamped.
    static color from_hls(float hue, float lightness, float saturation);

    friend constexpr bool operator==(const color&, const color&) = default;
    friend constexpr color operator+(color x, color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
    friend constexpr color operator-(color x, color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
    friend constexpr color operator*(color x, color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
    friend constexpr color operator/(color x, color y) { return {x.r / y.r, x.g / y.g, x.b / y.b, x.a / y.a}; }
    friend constexpr color operator*(color x, float k) { return x * color(k, k, k, k); }

    constexpr void add(color other) { *this = *this + other; }
    constexpr void subtract(color other) { *this = *this - other; }
    constexpr void multiply(color other) { *this = *this * other; }
    constexpr void divide(color other) { *this = *this / other; }

    // To 0..1; what is not a number becomes 0.
    constexpr color clamped() const { return {limit(r), limit(g), limit(b), limit(a)}; }
    constexpr void clamp() { *this = clamped(); }
    color pow(float exponent) const;

    // Between these two calls r, g and b hold hue, lightness and saturation.
    void to_hls();
    void to_rgb();
    color adjust_hls(float hue_turn, float lightness_factor, float saturation_factor) const;

private:
    static constexpr float unit(int byte) { return static_cast<float>(byte) * (1.0f / 255); }
    static constexpr float limit(float x) {
        const float positive = x > 0 ? x : 0;
        return positive < 1 ? positive : 1;
    }
};

// Saturates at both ends. The scale is 256, so that every byte survives unpacking and packing.
constexpr packed_color pack_color(color c) {
    const auto byte = [](float x) { return x < 1 ? static_cast<int>(x * 256) : 255; };
    c.clamp();
    return pack_bytes(byte(c.r), byte(c.g), byte(c.b), byte(c.a));
}

// Opaque black for an unknown name.
color named_color(string_ref name);

}  // namespace ko
