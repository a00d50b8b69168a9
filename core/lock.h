#pragma once

#include <atomic>
#include <memory>

#include "core/system.h"

namespace ko {

// A blocking lock that its holder may take again.
class lock {
public:
    virtual ~lock() = default;
    virtual void acquire() = 0;
    virtual void release() = 0;
};

std::unique_ptr<lock> create_lock();

// Marks a job that one thread at a time may do, where the audio thread would rather skip the job than wait for it.
class busy_flag {
public:
    bool try_acquire() { return !busy_.exchange(true); }
    void acquire() {
        while (!try_acquire()) yield_thread();
    }
    void release() { busy_.store(false); }

private:
    std::atomic<bool> busy_ = false;
};

struct already_held {};

// Holds a `lock` or a `busy_flag` to the end of the scope.
template <class Lock>
class [[nodiscard]] scoped_lock {
public:
    explicit scoped_lock(Lock& held) : held_(held) { held_.acquire(); }
    scoped_lock(Lock& held, already_held) : held_(held) {}
    ~scoped_lock() { held_.release(); }
    scoped_lock(const scoped_lock&) = delete;
    scoped_lock& operator=(const scoped_lock&) = delete;

private:
    Lock& held_;
};

}  // namespace ko
