#pragma once

#include <atomic>

namespace ko {

// A value that one thread writes and another reads, in no order with anything else. It compiles to plain loads and
// stores, but the compiler will not keep it in a register: read it into a local once per block.
template <class T>
class relaxed {
public:
    constexpr relaxed(T value = T{}) : value_(value) {}
    relaxed(const relaxed& other) : value_(other.load()) {}

    relaxed& operator=(const relaxed& other) {
        store(other.load());
        return *this;
    }
    relaxed& operator=(T value) {
        store(value);
        return *this;
    }

    operator T() const { return load(); }
    T load() const { return value_.load(std::memory_order_relaxed); }
    void store(T value) { value_.store(value, std::memory_order_relaxed); }
    T exchange(T value) { return value_.exchange(value, std::memory_order_relaxed); }

private:
    static_assert(std::atomic<T>::is_always_lock_free);
    std::atomic<T> value_;
};

}  // namespace ko
