// A host that scans, bridges or reloads plug-ins loads the same library many times in one process.
#include <windows.h>

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/test_host.h"
#include "tests/support/win32/editor_window.h"

namespace ko::test {
namespace {

// The process has a fixed number of these, and a library that leaks one on each load ends by bringing the host down.
int free_thread_local_slots() {
    std::vector<DWORD> taken;
    for (DWORD slot = TlsAlloc(); slot != TLS_OUT_OF_INDEXES; slot = TlsAlloc()) taken.push_back(slot);
    for (const DWORD slot : taken) TlsFree(slot);
    return static_cast<int>(taken.size());
}

void use_once(const std::string& effect) {
    const test_host host(effect);
    host.process(stereo_noise(0.5f, test_host::default_block_frames));
    host.set(0, 1);
    host.display(0);
    const editor_window window(host);
    window.idle();
}

class reloaded_library : public testing::TestWithParam<std::string> {};

INSTANTIATE_TEST_SUITE_P(, reloaded_library, testing::ValuesIn(built_effects()), [](auto row) { return row.param; });

TEST_P(reloaded_library, leaves_the_process_as_many_thread_local_slots) {
    use_once(GetParam());  // the first load also brings in system libraries that stay
    const int before = free_thread_local_slots();
    for (int load = 0; load < 3; ++load) use_once(GetParam());
    EXPECT_GE(free_thread_local_slots(), before);
}

}  // namespace
}  // namespace ko::test
