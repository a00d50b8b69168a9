/*
 * Sends one second of a sine through the filter and compares its gain with a first-order slope: -3
 * dB at the corner and -20 dB a decade past it.
 */
#include "dsp/cut_filter.h"

#include <gtest/gtest.h>

#include "tests/support/signals.h"

namespace ko {
namespace {

using namespace test;

TEST(cut_filter, is_3_db_down_at_each_corner_and_follows_every_retuning) {
    // A NAN low cut has to pass 1000 Hz unchanged.
    const struct {
        float low_cut_hz, high_cut_hz, rate;
        double hz, gain_db;
    } cases[] = {
        {0, 1000, 48000, 1000, -3},  {0, 1000, 8000, 1000, -3},   {0, 100, 48000, 1000, -20},
        {200, 1e6f, 48000, 200, -3}, {200, 1e6f, 48000, 20, -20}, {NAN, 1e6f, 48000, 1000, 0},
    };
    // One filter serves the whole table, so anything that tune() failed to replace would spoil the
    // next row.
    cut_filter filter;
    for (const auto& row : cases) {
        filter.tune(row.low_cut_hz, row.high_cut_hz, row.rate);
        signal samples = sine(row.hz, 1, frames_in(1, row.rate), row.rate);
        for (float& x : samples) x = filter.process(x)[0];
        // The first half second is left out to keep the start-up transient from counting.
        const double gain = amplitude_at(last(samples, frames_in(0.5, row.rate)), row.hz, row.rate);
        EXPECT_NEAR(to_db(gain), row.gain_db, 0.15) << row.hz << " Hz at " << row.rate;
    }
}

}  // namespace
}  // namespace ko
