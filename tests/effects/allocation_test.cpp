/*
 * Runs the built effects at several settings and checks that the count of heap calls on this
 * thread stays the same across process_replacing.
 */
#include <gtest/gtest.h>

#include "tests/support/heap_calls.h"
#include "tests/support/test_host.h"

namespace ko::test {
namespace {

// At the extremes of every parameter, with outputs in the buffers of the inputs.
TEST(every_effect, leaves_the_heap_alone_while_processing) {
    stereo_signal audio = stereo_noise(0.5f, 4096);
    // The signal above has just allocated, so a count of zero would mean that the comparison below
    // proves nothing.
    ASSERT_GT(heap_calls_on_this_thread(), 0) << "the hooks count nothing";
    float* channels[] = {audio.left.data(), audio.right.data(), nullptr, nullptr};
    for (const std::string& effect : built_effects()) {
        const test_host host(effect);
        for (const float position : {1.0f, 0.0f, 0.4f}) {
            for (int i = 0; i < host.record().parameter_count; ++i) host.set(i, position);
            // Taken after the parameters are set, so that only the processing is measured.
            const long before = heap_calls_on_this_thread();
            host.record().process_replacing(&host.record(), channels, channels, audio.frames());
            EXPECT_EQ(heap_calls_on_this_thread(), before) << effect;
        }
    }
}

}  // namespace
}  // namespace ko::test
