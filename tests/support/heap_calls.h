#pragma once

namespace ko::test {

// How often this thread has called the heap so far, where a test can see it: on Linux, where the sanitizers count the
// calls. Elsewhere it stays 0.
long heap_calls_on_this_thread();

}  // namespace ko::test
