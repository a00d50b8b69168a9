// Initialisation that runs once, on Windows' own locks. The compiler runtime would wait through its threads layer,
// which takes a thread-local slot of the process on first use and never gives it back: a host that loads a library over
// and over (to scan, to bridge, to reload) would run out of slots and go down.
//
// Two kinds of caller come here: the first use of a function-local static, and the runtime's own one-time set-up (the
// 32-bit unwinder's, as each load starts), which the libraries are linked to send here in place of the threads layer.
#include <windows.h>

#include <cxxabi.h>

#include <atomic>

namespace {

// One per library, for everything in it that runs once: waits are short and rare.
SRWLOCK once_lock = SRWLOCK_INIT;
CONDITION_VARIABLE once_finished = CONDITION_VARIABLE_INIT;

// The first two bytes of a flag that starts as zeros. The compiler's own code tests the first before it calls in.
enum class flag_byte { done, under_way };

std::atomic_ref<char> byte_of(void* flag, flag_byte which) {
    return std::atomic_ref(static_cast<char*>(flag)[static_cast<int>(which)]);
}

// True when the caller is to run the initialisation; false once another thread has run it.
bool claim(void* flag) {
    if (byte_of(flag, flag_byte::done).load(std::memory_order_acquire)) return false;
    AcquireSRWLockExclusive(&once_lock);
    while (byte_of(flag, flag_byte::under_way).load(std::memory_order_relaxed))
        SleepConditionVariableSRW(&once_finished, &once_lock, INFINITE, 0);
    const bool first = !byte_of(flag, flag_byte::done).load(std::memory_order_relaxed);
    if (first) byte_of(flag, flag_byte::under_way).store(1, std::memory_order_relaxed);
    ReleaseSRWLockExclusive(&once_lock);
    return first;
}

// Ends a claimed initialisation, whether it finished or threw.
void settle(void* flag, bool done) {
    AcquireSRWLockExclusive(&once_lock);
    byte_of(flag, flag_byte::under_way).store(0, std::memory_order_relaxed);
    if (done) byte_of(flag, flag_byte::done).store(1, std::memory_order_release);
    ReleaseSRWLockExclusive(&once_lock);
    WakeAllConditionVariable(&once_finished);
}

}  // namespace

int __cxxabiv1::__cxa_guard_acquire(__guard* guard) { return claim(guard) ? 1 : 0; }

void __cxxabiv1::__cxa_guard_release(__guard* guard) noexcept { settle(guard, true); }

void __cxxabiv1::__cxa_guard_abort(__guard* guard) noexcept { settle(guard, false); }

// The threads layer's flag is a long that starts at 0 and reads 1 when done, as it does here. The linker sends the
// runtime's calls here by this name.
extern "C" int __wrap_pthread_once(long* flag, void (*initialise)()) {  // NOLINT(bugprone-reserved-identifier)
    if (claim(flag)) {
        initialise();
        settle(flag, true);
    }
    return 0;
}
