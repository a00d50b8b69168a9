#pragma once

#include <atomic>

#include "core/relaxed.h"
#include "dsp/float4.h"

namespace ko {

// Follows the level of a stereo pair like a peak meter: a fast attack, a short hold and a slower release.
class level_follower {
public:
    // What changes from sample to sample. A loop of the owner's runs fastest on a local copy.
    struct detector {
        float4 level;
        float4 hold;       // 1 just after a rise
        float4 peak;       // the highest input since the last release
        float4 max_level;  // the highest level since the owner last zeroed this
        float4 attack_coef;
        float4 hold_step;
        float4 release_coef;

        void step(float4 samples) {
            const float4 x = abs(samples);
            const mask4 rising = x > level;
            const mask4 holding = hold >= hold_step;
            // Toward a rise, or toward the peak while it holds, at the attack speed; otherwise at the release speed.
            const float4 target = select(and_not(holding, rising), peak, x);
            level += (target - level) * select(rising | holding, attack_coef, release_coef);
            peak = select(rising, max(x, peak), select(holding, peak, 0.0f));
            hold = select(rising, 1.0f, hold - select(holding, hold_step, 0.0f));
            max_level = max(level, max_level);
        }

        void zero_tiny_level() { level = select(level < 1e-10f, 0.0f, level); }

        // After a sample that is not a finite number, which would otherwise keep the level from following.
        void forget_what_is_not_finite() {
            const mask4 broken = !(finite(level) & finite(peak));
            level = select(broken, 0.0f, level);
            peak = select(broken, 0.0f, peak);
            max_level = select(finite(max_level), max_level, 0.0f);
        }
    };

    // Any thread. A change takes effect at the next begin_block().
    void set_sample_rate(float rate_hz) { change(sample_rate_, rate_hz); }
    void set_attack_time(float seconds) { change(attack_s_, seconds); }
    void set_hold_time(float seconds) { change(hold_s_, seconds); }
    void set_release_time(float seconds) { change(release_s_, seconds); }
    // The share of the distance that is left after one attack or release time.
    void set_decay_ratio(float ratio) { change(decay_ratio_, ratio); }

    // The audio thread.

    // The detector with its coefficients up to date, for an owner that steps it in a loop of its own.
    detector& begin_block() {
        if (dirty_ && dirty_.exchange(false)) compute_coefficients();
        return detector_;
    }

    void run(const float* left, const float* right, int frames);
    void clear();

    float4 level() const { return detector_.level; }
    // The highest level since the last call.
    float4 take_max_level();

private:
    void change(relaxed<float>& setting, float value) {
        setting = value;
        dirty_ = true;
    }

    void compute_coefficients();

    detector detector_;
    relaxed<float> sample_rate_;
    relaxed<float> attack_s_ = 0.001f;
    relaxed<float> hold_s_ = 0.001f;
    relaxed<float> release_s_ = 0.25f;
    relaxed<float> decay_ratio_ = 0.01f;
    std::atomic<bool> dirty_ = false;
};

}  // namespace ko
