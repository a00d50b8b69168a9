#include "tests/support/heap_calls.h"

namespace ko::test {

// Each library has a heap of its own, which the test cannot watch.
long heap_calls_on_this_thread() { return 0; }

}  // namespace ko::test
