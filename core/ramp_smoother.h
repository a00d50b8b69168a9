#pragma once

#include <array>
#include <atomic>
#include <cmath>
#include <limits>

#include "core/curves.h"
#include "core/relaxed.h"

namespace ko {

// Glides `Count` values ("targets", numbered by the effect) to their goals, so that parameter changes do not click.
// A ramp approaches its goal exponentially, and lands on it exactly once 99% of the way is covered.
//
// The values belong to the audio thread. set() and set_now() only post a request, which the next begin_block() takes
// up, so neither side waits for the other and no change is lost.
template <int Count>
class ramp_smoother {
public:
    struct ramp {
        int target;
        float goal;
        int remaining_steps;
    };

    // The thread that maps parameters.

    // Lands at once until the smoother has both been set up and run.
    void set(int target, float goal) {
        if (!active_ || !enabled_) return set_now(target, goal);
        // Against the last goal, not the value: a goal that a running ramp happens to pass through stops it there.
        if (goal == last_goals_[target]) return;
        request posted = requests_[target].load();
        while (!requests_[target].compare_exchange_weak(posted, {posted.jump, goal})) continue;
        announce(target, goal);
    }

    // Cancels the target's ramp and jumps.
    void set_now(int target, float value) {
        requests_[target] = {value, none};
        announce(target, value);
    }

    // The audio thread, or any thread while no block runs.

    // `steps` is the ramp time in calls of advance(). Running ramps keep their remaining steps.
    void set_up(float steps) {
        take_requests();
        coefficient_ = smoothing_coefficient(steps);
        length_ = static_cast<int>(std::floor(-4.6051702f / std::log(1 - coefficient_))) + 1;  // ln 0.01
        enabled_ = true;
    }

    // Call before reading any value in a block.
    void begin_block(int frames) {
        if (frames > 0) active_ = true;
        take_requests();
    }

    float operator[](int target) const { return now_.values[target]; }

    // While idle, advance() changes nothing up to the next block.
    bool idle() const { return now_.running == 0; }

    const ramp* find(int target) const {
        for (int i = 0; i < now_.running; ++i) {
            if (now_.ramps[i].target == target) return &now_.ramps[i];
        }
        return nullptr;
    }

    void advance() {
        for (int i = now_.running - 1; i >= 0; --i) {
            ramp& running = now_.ramps[i];
            float& value = now_.values[running.target];
            value += (running.goal - value) * coefficient_;
            if (--running.remaining_steps > 0) continue;
            value = running.goal;
            running = now_.ramps[--now_.running];
        }
    }

    // Lands every ramp on its goal.
    void flush() {
        take_requests();
        for (int i = 0; i < now_.running; ++i) now_.values[now_.ramps[i].target] = now_.ramps[i].goal;
        now_.running = 0;
    }

    // For an effect that runs its channels one after the other: each replays the same ramps.
    void snapshot() { saved_ = now_; }
    void restore() { now_ = saved_; }

private:
    static constexpr float none = std::numeric_limits<float>::quiet_NaN();

    // First jump, then glide; either may be `none`.
    struct alignas(8) request {
        float jump = none;
        float goal = none;
    };

    struct ramp_snapshot {
        std::array<float, Count> values{};
        std::array<ramp, Count> ramps{};  // the running ones, at most one per target, are at the front
        int running = 0;
    };

    void announce(int target, float goal) {
        last_goals_[target] = goal;
        has_requests_ = true;
    }

    void take_requests() {
        if (!has_requests_) return;
        has_requests_ = false;
        for (int target = 0; target < Count; ++target) apply(target, requests_[target].exchange({none, none}));
    }

    void apply(int target, request posted) {
        if (std::isnan(posted.jump) && std::isnan(posted.goal)) return;
        if (const ramp* old = find(target)) now_.ramps[old - now_.ramps.data()] = now_.ramps[--now_.running];

        float& value = now_.values[target];
        if (!std::isnan(posted.jump)) value = posted.jump;
        if (!std::isnan(posted.goal) && posted.goal != value)
            now_.ramps[now_.running++] = {target, posted.goal, length_};
    }

    ramp_snapshot now_;
    ramp_snapshot saved_;
    float coefficient_ = 0;
    int length_ = 0;
    relaxed<bool> active_;
    relaxed<bool> enabled_;

    std::array<float, Count> last_goals_{};
    std::array<std::atomic<request>, Count> requests_{};
    std::atomic<bool> has_requests_ = false;
};

struct mix_gains {
    float dry;
    float wet;
};

// The dry/wet law: both gains are at -3 dB in the middle, and the wet one comes in gently.
inline mix_gains mix_law(float mix) {
    const float amount = std::abs(mix);
    const float position = (bend(2 * amount - 1, amount >= 0.5f ? -2.0f : 0.5f) + 1) * 0.5f;
    const auto gain = [](float x) { return x * x * 0.224f + x * 0.776f; };
    return {gain((1 - position) * (1 + position)), gain((2 - position) * position)};
}

template <int Count>
void set_mix(ramp_smoother<Count>& smoother, int dry_target, int wet_target, float mix) {
    const mix_gains gains = mix_law(mix);
    smoother.set(dry_target, gains.dry);
    smoother.set(wet_target, gains.wet);
}

}  // namespace ko
