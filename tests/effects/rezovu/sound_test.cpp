/*
 * Checks the timing, routing, modulation and stability of the two delays. set_plain_echoes strips
 * the effect down to two fixed delays, so that echo_at can read an impulse's echoes one by one,
 * and the modulation test then sets depth and width again on top of it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include "effects/rezovu/rezovu.h"
#include "tests/support/test_host.h"

namespace ko::rezovu {
namespace {

using namespace test;

// Echoes of 10 ms on the left and 25 ms on the right, without the dry signal or modulation.
void set_plain_echoes(const test_host& host) {
    // The delay in seconds is the cube of the knob, hence the cube root.
    host.set(left, std::cbrt(0.01f));
    host.set(right, std::cbrt(0.025f));
    host.set(mix, 1);
    host.set(depth, 0);
}

// The signed size of the echo of an impulse.
float echo_at(const signal& out, int ms) {
    // Sums 24 frames from 4 before the expected one, because a delay between two frames spreads
    // the impulse over several. At 48 kHz, 10 ms gives frames 476 to 499.
    const auto start = out.begin() + frames_in(ms * 0.001) - 4;
    return std::accumulate(start, start + 24, 0.0f);
}

TEST(rezovu, shows_its_parameters) {
    const test_host host("rezovu");
    const char* const expected[][2] = {
        {"Left", "35.9 ms"},      {"Right", "46.7 ms"}, {"Feedback", "-34%"}, {"Low-cut", "2.00 Hz"},
        {"High-cut", "20.0 kHz"}, {"Mode", "Normal"},   {"Mix", "50%"},       {"Rate", "3.36 Hz"},
        {"Depth", "10%"},         {"Width", "50%"},     {"Shape", "50%"},
    };
    for (int i = left; i <= shape; ++i) {
        EXPECT_EQ(host.text(vst::opcode::get_parameter_name, i), expected[i][0]);
        EXPECT_EQ(host.display(i), expected[i][1]);
    }
}

TEST(rezovu, each_mode_routes_a_left_impulse_its_own_way) {
    struct echo {
        int ms;
        float left, right;
    };
    const struct {
        float knob;
        const char* name;
        echo echoes[3];
    } modes[] = {
        {0, "Normal", {{10, 1, 0}, {20, -0.5f, 0}, {25, 0, 0}}},
        {0.5f, "Cross", {{10, 0, 0}, {25, 0, 1}, {35, -0.5f, 0}}},
        {1, "Ping-pong", {{10, 0.5f, 0}, {35, 0, 0.5f}, {45, -0.25f, 0}}},
    };
    for (const auto& row : modes) {
        SCOPED_TRACE(row.name);
        const test_host host("rezovu");
        set_plain_echoes(host);
        // Feedback runs from -1 to 1 over the knob, so 0.25 means -0.5. In Cross the impulse comes
        // out on the right after 25 ms and returns on the left at 25 + 10 = 35 ms, times -0.5.
        // Ping-pong starts from half the impulse.
        host.set(feedback, 0.25f);
        host.set(mode, row.knob);
        EXPECT_EQ(host.display(mode), row.name);
        const stereo_signal out = host.process({impulse(frames_in(0.05)), constant(0, frames_in(0.05))});
        for (const echo& expected : row.echoes) {
            EXPECT_NEAR(echo_at(out.left, expected.ms), expected.left, 0.03) << expected.ms;
            EXPECT_NEAR(echo_at(out.right, expected.ms), expected.right, 0.03) << expected.ms;
        }
    }
}

TEST(rezovu, modulation_bends_the_channels_opposite_ways_at_full_width) {
    const test_host host("rezovu");
    set_plain_echoes(host);
    // The middle of the knob is no feedback, which leaves one shifted tone in each channel.
    host.set(feedback, 0.5f);
    host.set(width, 1);
    host.set(rate, 0);
    host.set(depth, 0.5f);  // 4096 sub-samples in each half cycle of 5 s
    const stereo_signal out = host.process(both(sine(5000, 1, frames_in(0.3))));
    // The delay changes by 4096 / 2 = 2048 frames in 5 s, about 0.0085 s per second, which moves 5
    // kHz by some 42.7 Hz.
    const double shift_hz = 5000 * 4096 / (5 * 2 * default_rate);
    EXPECT_GT(amplitude_at(last(out.left, frames_in(0.2)), 5000 + shift_hz), 0.9);
    EXPECT_GT(amplitude_at(last(out.right, frames_in(0.2)), 5000 - shift_hz), 0.9);
}

TEST(rezovu, a_loop_that_gains_energy_stays_finite) {
    const test_host host("rezovu");
    // The cube of 0.05 is 0.125 ms, a mere 6 frames before modulation, so the loop goes round very
    // often in 4 s.
    host.set(left, 0.05f);
    host.set(right, 0.05f);
    host.set(feedback, 1);
    host.set(rate, 1);
    host.set(depth, 0.2f);
    const stereo_signal out = host.process(stereo_noise(0.5f, frames_in(4)));
    EXPECT_TRUE(all_finite(out));
    EXPECT_LT(peak(out.left), 4000);
}

}  // namespace
}  // namespace ko::rezovu
