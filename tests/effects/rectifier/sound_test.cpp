/*
 * Checks the rectifier sample by sample on short signals, then the glide of its depth, then what
 * oversampling does to the spectrum of a tone. The expected values are exact wherever the depth
 * stands still.
 */
#include <gtest/gtest.h>

#include "effects/rectifier/rectifier.h"
#include "tests/support/test_host.h"

namespace ko::rectifier {
namespace {

using namespace test;

TEST(rectifier, folds_the_chosen_half_by_the_depth) {
    const struct {
        float depth, polarity;
        const char* shown;
        signal output;
    } cases[] = {
        {1, 1, "Positive", {1, 1, 0, 0.5f, 2}},
        {0.5f, 1, "Positive", {1, 0, 0, 0.5f, 0}},
        {0.5f, 0.5f, "Negative", {0, -1, 0, 0, -2}},
        {0, 0, "Negative", {1, -1, 0, 0.5f, -2}},
    };
    // A folded sample x becomes x + 2 * depth * |x| for the positive polarity: at depth 0.5, -2
    // gives 0, and at depth 1 it gives 2.
    for (const auto& row : cases) {
        const test_host host("rectifier");
        host.set(depth, row.depth);
        host.set(polarity, row.polarity);
        EXPECT_EQ(host.display(polarity), row.shown);
        EXPECT_EQ(host.process(both({1, -1, 0, 0.5f, -2})), both(row.output));
    }
}

TEST(rectifier, depth_glides_alike_on_both_channels) {
    const test_host host("rectifier");
    // Playing first makes the later change glide; a depth set before any processing holds from the
    // first frame.
    host.process(both(constant(-1, 16)));
    host.set(depth, 0);
    const stereo_signal out = host.process(both(constant(-1, frames_in(0.21))));
    EXPECT_EQ(out.left, out.right);
    EXPECT_EQ(out.left.front(), 1);
    // Here a tenth of the depth is left: -1 + 2 * 0.1 = -0.8.
    EXPECT_NEAR(out.left[frames_in(0.1)], -0.8, 0.01);
    EXPECT_EQ(out.left.back(), -1);
}

TEST(rectifier, oversampling_keeps_the_octave_and_lowers_its_aliases) {
    const test_host host("rectifier");
    const stereo_signal tone = both(sine(7000, 1, frames_in(0.2)));
    const signal plain = host.process(tone).right;
    host.set(oversample, 0.6f);
    const signal oversampled = host.process(tone).right;
    EXPECT_EQ(host.display(oversample), "On");

    const auto level_db = [](const signal& out, double hz) {
        return to_db(amplitude_at(last(out, frames_in(0.1)), hz));
    };
    // Full rectifying makes even harmonics of 7 kHz. The one at 14 kHz is real and has to survive
    // the filtering.
    EXPECT_NEAR(level_db(oversampled, 14000), level_db(plain, 14000), 3);
    EXPECT_LT(level_db(oversampled, 6000), level_db(plain, 6000) - 10);  // the alias of 42 kHz
}

}  // namespace
}  // namespace ko::rectifier
