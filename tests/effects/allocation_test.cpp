#include <gtest/gtest.h>

#include "tests/support/test_host.h"

// Provided by the sanitizers, which every Linux build of the tests has.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the name is theirs.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*)(const volatile void*, std::size_t),
                                                         void (*)(const volatile void*));

namespace ko::test {
namespace {

thread_local int heap_calls = 0;

TEST(every_effect, leaves_the_heap_alone_while_processing) {
    __sanitizer_install_malloc_and_free_hooks([](const volatile void*, std::size_t) { ++heap_calls; },
                                              [](const volatile void*) { ++heap_calls; });
    stereo_signal audio = stereo_noise(0.5f, 4096);
    ASSERT_GT(heap_calls, 0) << "the hooks count nothing";
    float* channels[] = {audio.left.data(), audio.right.data(), nullptr, nullptr};
    for (const std::string& effect : built_effects()) {
        const test_host host(effect);
        for (const float position : {1.0f, 0.0f, 0.4f}) {
            for (int i = 0; i < host.record().parameter_count; ++i) host.set(i, position);
            heap_calls = 0;
            host.record().process_replacing(&host.record(), channels, channels, audio.frames());
            EXPECT_EQ(heap_calls, 0) << effect;
        }
    }
}

}  // namespace
}  // namespace ko::test
