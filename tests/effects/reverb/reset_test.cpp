#include <gtest/gtest.h>

#include "effects/reverb/reverb.h"
#include "tests/support/signals.h"

namespace ko::reverb {
namespace {

TEST(reverb, a_reset_leaves_every_tap_weighed_at_no_delay) {
    reverb_effect reverb;
    reverb.reset_parameters();
    reverb.restart_at(1000);
    reverb.reset();
    reverb.clear();
    reverb.set_value(mix, 1);
    reverb.set_value(gain, 1);

    // A tap at no delay hears the oldest sample of its line, so the input comes through once it has gone round.
    const int frames = 500;
    test::signal input = test::constant(1, frames);
    test::signal output(frames);
    const float* const inputs[] = {input.data(), input.data()};
    float* const outputs[] = {output.data(), output.data()};
    reverb.process({inputs, outputs, frames}, true);
    EXPECT_GT(test::peak(test::last(output, 100)), 0.1f);
}

}  // namespace
}  // namespace ko::reverb
