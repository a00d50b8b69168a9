// This program is linked with the libraries' own run-once code, so these statics go through it.
#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>

namespace ko {
namespace {

constexpr DWORD initialiser_ms = 50;  // long enough for a second thread to arrive while the first initialises

std::atomic<int> slow_initialisations = 0;
std::atomic<bool> slow_started = false;

int slow_static() {
    static const int value = [] {
        slow_started = true;
        Sleep(initialiser_ms);
        return ++slow_initialisations;
    }();
    return value;
}

int failing_tries = 0;

int static_that_fails_once() {
    static const int value = [] {
        if (++failing_tries == 1) throw std::runtime_error("first try");
        return failing_tries;
    }();
    return value;
}

TEST(static_guard, a_second_thread_waits_for_the_value_that_the_first_is_making) {
    std::thread first([] { slow_static(); });
    while (!slow_started) std::this_thread::yield();
    EXPECT_EQ(slow_static(), 1);
    first.join();
    EXPECT_EQ(slow_initialisations, 1);
}

TEST(static_guard, initialises_again_after_an_initialiser_threw) {
    EXPECT_THROW(static_that_fails_once(), std::runtime_error);
    EXPECT_EQ(static_that_fails_once(), 2);
}

}  // namespace
}  // namespace ko
