/*
 * Runs the detector over whole blocks and turns the time settings into per-sample coefficients,
 * which begin_block() refreshes before a block's first step.
 */
#include "dsp/level_follower.h"

#include <utility>

#include "core/curves.h"

namespace ko {

void level_follower::run(const float* left, const float* right, int frames) {
    if (frames <= 0) return;
    detector running = begin_block();
    for (int i = 0; i < frames; ++i) running.step({left[i], right[i]});
    running.zero_tiny_level();
    detector_ = running;
}

// The coefficients stay, since nothing here would mark them for recomputing.
void level_follower::clear() { detector_.level = detector_.hold = detector_.peak = detector_.max_level = 0.0f; }

float4 level_follower::take_max_level() { return std::exchange(detector_.max_level, 0.0f); }

void level_follower::compute_coefficients() {
    const float rate_hz = sample_rate_;
    if (rate_hz == 0) return;
    const float ratio = decay_ratio_;
    const float hold_s = hold_s_;
    detector_.attack_coef = smoothing_coefficient(rate_hz * attack_s_, ratio);
    detector_.release_coef = smoothing_coefficient(rate_hz * release_s_, ratio);
    // At 48 kHz a hold of 1 ms gives 1/48, so `hold` runs down over about 48 samples.
    detector_.hold_step = hold_s > 0 ? 1 / (hold_s * rate_hz) : 1.0f;
}

}  // namespace ko
