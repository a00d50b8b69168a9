/*
 * Checks the quantizer from both sides: the levels that samples are rounded to, and the slower
 * clock that holds them. Constants reveal the levels, and sines reveal the images, the jitter and
 * the dither.
 */
#include <gtest/gtest.h>

#include "effects/quantizer/quantizer.h"
#include "tests/support/test_host.h"

namespace ko::quantizer {
namespace {

using namespace test;

TEST(quantizer, shows_rate_and_bits) {
    const test_host host("quantizer");
    EXPECT_EQ(host.display(rate), "2523.8 Hz");
    EXPECT_EQ(host.display(bits), "3.0 bits");
}

TEST(quantizer, a_constant_settles_on_its_level) {
    const struct {
        float bits_knob, zero_knob, input, output;
    } cases[] = {{0, 0, 0.1f, 0.25f},  {0, 0, -0.1f, -0.25f},    {0, 1, 0.1f, 0},
                 {0, 1, -0.3f, -0.5f}, {0.5f, 1, 0.2f, 0.1875f}, {1, 0, 1e-6f, 1e-6f}};
    // With bits at 0 the levels lie 0.5 apart. The zero knob decides whether 0 is one of them: 0.1
    // settles on 0.25 without it and on 0 with it.
    for (const auto& expected : cases) {
        const test_host host("quantizer");
        host.set(bits, expected.bits_knob);
        host.set(zero, expected.zero_knob);
        EXPECT_NEAR(host.process(both(constant(expected.input, 200))).right.back(), expected.output, 1e-7);
    }
}

TEST(quantizer, the_clock_makes_images_that_do_not_alias_and_that_jitter_smears) {
    const auto level_at = [](double hz, float jitter_knob) {
        const test_host host("quantizer", 44100);
        host.set(rate, 0.5f);  // 4 kHz
        host.set(bits, 1);
        host.set(jitter, jitter_knob);
        return amplitude_at(last(host.process(both(sine(1000, 1, 23050, 44100))).left, 22050), hz, 44100);
    };
    // Holding 1 kHz at 4 kHz leaves an image at 3 kHz of sin(0.75 pi) / (0.75 pi) = 0.3. The image
    // at 8 * 4 + 1 = 33 kHz would fold to 11.1 kHz.
    EXPECT_NEAR(level_at(3000, 0), 0.3, 0.01);
    EXPECT_LT(level_at(44100 - 33000, 0), 0.001);
    EXPECT_LT(level_at(3000, 1), 0.1);
}

TEST(quantizer, dither_carries_a_signal_smaller_than_a_level) {
    for (const float knob : {0.0f, 1.0f}) {
        const test_host host("quantizer");
        host.set(rate, 1);
        host.set(bits, 0);
        host.set(zero, 1);
        host.set(dither, knob);
        // A peak of 0.1 rounds to 0 when levels are 0.5 apart, so without dither nothing is left.
        EXPECT_NEAR(amplitude_at(host.process(both(sine(100, 0.1f, frames_in(0.3)))).left, 100), 0.1 * knob, 0.01);
    }
}

}  // namespace
}  // namespace ko::quantizer
