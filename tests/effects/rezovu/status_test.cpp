/*
 * Plays two sines of different level through the effect in place, then reads its meters and
 * oscillator LED.
 */
#include <gtest/gtest.h>

#include "effects/rezovu/rezovu.h"
#include "tests/support/signals.h"

namespace ko::rezovu {
namespace {

TEST(rezovu, meters_each_delayed_channel_and_shows_the_oscillator) {
    rezovu_effect rezovu;
    rezovu.reset_parameters();
    rezovu.set_value(feedback, 0.5f);
    rezovu.set_value(rate, 0);  // 10 s a cycle
    rezovu.restart_at(test::default_rate);

    // Unequal levels would reveal swapped meters. The 0.2 s are enough for both default delays to
    // fill.
    test::stereo_signal samples{test::sine(500, 0.5f, 9600), test::sine(500, 0.1f, 9600)};
    float* const buffers[] = {samples.left.data(), samples.right.data()};
    rezovu.process({buffers, buffers, samples.frames()}, true);

    float readings[stereo] = {};
    rezovu.status_value(peaks_status, readings);
    EXPECT_NEAR(readings[0], 0.5, 0.015);
    EXPECT_NEAR(readings[1], 0.1, 0.003);
    rezovu.status_value(oscillator_led_status, readings);
    // After 0.2 s of a 10 s cycle the oscillator has barely left its top.
    EXPECT_NEAR(readings[0], 0.98, 0.002);
}

}  // namespace
}  // namespace ko::rezovu
