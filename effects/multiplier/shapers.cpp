/*
 * Shapes a span of samples in place by running short stages over it one after another. The curve
 * picks one of three chains, each of which limits its input, folds it repeatedly and scales the
 * result. No state is kept between calls.
 */
#include "effects/multiplier/shapers.h"

namespace ko::multiplier {
namespace {

constexpr float trim = 0.8625f;
constexpr float tiny = 1e-10f;  // keeps silence clear of denormals

constexpr auto rational = [](float4 x) { return x / (x * x + 1.0f) * 2.1f + 2.1f * tiny - x; };

// Peaks at about 1.17 for x = 0.485 and turns back from there: 1 gives about -0.15. Further out it
// grows with the square, 2 giving about -10.2, which is why shape_a limits its input first.
constexpr auto parabolic = [](float4 x) {
    const float4 driven = 2.6f * x;
    return (2.0f - abs(driven)) * driven * 0.7362f + 0.7362f * tiny + x;
};

// Stage by stage rather than sample by sample, so that no division waits for the one before.
template <class Stage>
void apply(std::span<float4> samples, Stage stage, int times = 1) {
    for (int pass = 0; pass < times; ++pass) {
        for (float4& x : samples) x = stage(x);
    }
}

void shape_a(std::span<float4> samples) {
    apply(samples, [](float4 x) { return parabolic(limit(x, 1.15f)); });
    apply(samples, parabolic);
    apply(samples, [](float4 x) { return parabolic(x) * trim * 0.5f; });
}

void shape_b(std::span<float4> samples) {
    apply(samples, [](float4 x) { return limit(x, 4.25f); });
    apply(samples, rational, 6);
    apply(samples, [](float4 x) { return x * trim * 2.0f; });
}

void shape_c(std::span<float4> samples) {
    apply(samples, [](float4 x) { return 2.0f * limit(x, 2); });
    apply(samples, rational, 3);
    apply(samples, [](float4 x) { return parabolic(x * 0.5f) * 2.0f; });
    apply(samples, rational, 3);
    apply(samples, [](float4 x) { return x * 0.5f * trim * 4.0f; });
}

// Indexed by the value of curve, so the order must match its enumerators.
constexpr void (*shaper_table[])(std::span<float4>) = {shape_a, shape_b, shape_c};

}  // namespace

void shape(curve which, std::span<float4> samples) { shaper_table[static_cast<int>(which)](samples); }

}  // namespace ko::multiplier
