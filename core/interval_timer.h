#pragma once

#include <cstdint>

#include "core/system.h"

namespace ko {

// Paces animation from the host's idle calls.
class interval_timer {
public:
    static std::int64_t now() { return monotonic_time_us(); }

    void start(std::int64_t period_us) {
        period_us_ = period_us;
        elapsed_us_ = 0;
        start_us_ = now();
    }

    // True once per period. A timer that has fallen behind fires on every poll until it has caught up.
    bool poll() {
        elapsed_us_ = now() - start_us_;
        if (elapsed_us_ < period_us_) return false;
        start_us_ += period_us_;
        return true;
    }

    std::int64_t period_us() const { return period_us_; }
    std::int64_t elapsed_us() const { return elapsed_us_; }  // as of the last poll

private:
    std::int64_t start_us_ = 0;
    std::int64_t period_us_ = 0;
    std::int64_t elapsed_us_ = 0;
};

}  // namespace ko
