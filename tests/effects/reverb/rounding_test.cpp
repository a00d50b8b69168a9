#include <gtest/gtest.h>
#include <xmmintrin.h>

#include "effects/reverb/reverb.h"
#include "tests/support/signals.h"

namespace ko::reverb {
namespace {

constexpr unsigned toward_zero = 0x6000;  // of the SSE control word

// The 32-bit libraries process in a rounding of their own, while parameters change on the host's threads in its
// rounding. Whatever processing reads of the networks besides their lengths must not keep the rounding of the rebuild.
TEST(reverb, a_tail_rebuilt_in_another_rounding_sounds_the_same) {
    const test::signal input = test::noise(0.5f, 16384);
    const auto played = [&](bool rebuilt_toward_zero) {
        reverb_effect reverb;
        reverb.reset_parameters();
        reverb.restart_at(44100);
        reverb.set_value(mix, 1);
        reverb.set_value(depth, 1);
        const unsigned mode = _mm_getcsr();
        if (rebuilt_toward_zero) _mm_setcsr(mode | toward_zero);
        reverb.set_value(tail_spread, 0.3f);
        _mm_setcsr(mode);

        test::signal output(input.size());
        const float* const inputs[] = {input.data(), input.data()};
        float* const outputs[] = {output.data(), output.data()};
        reverb.process({inputs, outputs, static_cast<int>(input.size())}, true);
        return output;
    };
    EXPECT_EQ(played(false), played(true));
}

}  // namespace
}  // namespace ko::reverb
