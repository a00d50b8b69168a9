/*
 * Drives the reverb directly, at 1000 frames a second, and reads its LEDs after blocks of chosen
 * length. The readings depend on their order, since each block moves the LFO and the echo on.
 */
#include <gtest/gtest.h>

#include "effects/reverb/reverb.h"
#include "tests/support/signals.h"

namespace ko::reverb {
namespace {

TEST(reverb, its_leds_follow_the_lfo_and_flash_once_an_echo) {
    reverb_effect reverb;
    reverb.reset_parameters();
    reverb.restart_at(1000);
    reverb.set_value(rate, 0);  // 10 s a cycle
    reverb.set_value(stereo_width, 0);
    reverb.set_value(echo_delay, 0.75f);  // 501 frames

    const auto status_after = [&](int frames, status index) {
        test::signal samples(frames);
        float* const buffers[] = {samples.data(), samples.data()};
        reverb.process({buffers, buffers, frames}, true);
        float reading = -1;
        reverb.status_value(index, {&reading, 1});
        return reading;
    };
    EXPECT_NEAR(status_after(10, mod_led_status), 1, 0.01);
    EXPECT_NEAR(status_after(0, mod_led_status), 1, 0.01);
    EXPECT_EQ(status_after(490, echo_led_status), 0);
    // This block covers frames 500 and 501, so the echo falls inside it.
    EXPECT_EQ(status_after(2, echo_led_status), 1);
    EXPECT_EQ(status_after(4, echo_led_status), 0);
    EXPECT_EQ(status_after(4490, echo_led_status), 1);
    // After 5006 frames the LFO is just past half its cycle.
    EXPECT_NEAR(status_after(10, mod_led_status), 0.125, 0.01);
}

}  // namespace
}  // namespace ko::reverb
