#include "tests/support/heap_calls.h"

#include <cstddef>

// Provided by the sanitizers, which every Linux build of the tests has.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the name is theirs.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*)(const volatile void*, std::size_t),
                                                         void (*)(const volatile void*));

namespace ko::test {
namespace {

thread_local long heap_calls = 0;

[[maybe_unused]] const bool counting = __sanitizer_install_malloc_and_free_hooks(
    [](const volatile void*, std::size_t) { ++heap_calls; }, [](const volatile void*) { ++heap_calls; });

}  // namespace

long heap_calls_on_this_thread() { return heap_calls; }

}  // namespace ko::test
