// The first use of a function-local static, on Windows' own locks. The compiler runtime's version waits through its
// threads layer, which takes a thread-local slot of the process on first use and never gives it back: a host that
// loads a library over and over (to scan, to bridge, to reload) would run out of slots and go down.
#include <windows.h>

#include <cxxabi.h>

#include <atomic>

namespace {

// One per library, for every static in it: waits are short and rare.
SRWLOCK guard_lock = SRWLOCK_INIT;
CONDITION_VARIABLE guard_finished = CONDITION_VARIABLE_INIT;

// The bytes of a guard. The compiler's own code tests the first before it calls in.
enum class guard_byte { initialised, under_way };

std::atomic_ref<char> byte_of(__cxxabiv1::__guard* guard, guard_byte which) {
    return std::atomic_ref(reinterpret_cast<char*>(guard)[static_cast<int>(which)]);
}

// Ends an initialisation, whether it finished or threw.
void settle(__cxxabiv1::__guard* guard, bool initialised) {
    AcquireSRWLockExclusive(&guard_lock);
    byte_of(guard, guard_byte::under_way).store(0, std::memory_order_relaxed);
    if (initialised) byte_of(guard, guard_byte::initialised).store(1, std::memory_order_release);
    ReleaseSRWLockExclusive(&guard_lock);
    WakeAllConditionVariable(&guard_finished);
}

}  // namespace

// Answers 1 when the caller is to initialise the static, and 0 when another thread did so.
int __cxxabiv1::__cxa_guard_acquire(__guard* guard) {
    if (byte_of(guard, guard_byte::initialised).load(std::memory_order_acquire)) return 0;
    AcquireSRWLockExclusive(&guard_lock);
    while (byte_of(guard, guard_byte::under_way).load(std::memory_order_relaxed))
        SleepConditionVariableSRW(&guard_finished, &guard_lock, INFINITE, 0);
    const bool first = !byte_of(guard, guard_byte::initialised).load(std::memory_order_relaxed);
    if (first) byte_of(guard, guard_byte::under_way).store(1, std::memory_order_relaxed);
    ReleaseSRWLockExclusive(&guard_lock);
    return first ? 1 : 0;
}

void __cxxabiv1::__cxa_guard_release(__guard* guard) noexcept { settle(guard, true); }

void __cxxabiv1::__cxa_guard_abort(__guard* guard) noexcept { settle(guard, false); }
