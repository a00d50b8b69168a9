/*
 * Publishes the follower's readings at the end of each block and lets the editor copy them out; a
 * flag set by reading the extreme gains tells the audio thread to start those afresh.
 */
#include "dsp/gain_meter.h"

#include <algorithm>

namespace ko {

void gain_meter::read(int status, std::span<float> out) {
    if (status < 0 || status >= std::ssize(readings_) || out.size() < stereo) return;
    std::copy(readings_[status].begin(), readings_[status].end(), out.begin());
    if (status == metered_effect::extreme_gains) extremes_seen_ = true;
}

float4 gain_meter::resume_extreme_gains(float4 fresh) {
    // The plain load comes first, so the exchange runs only after a read. The flag starts true, so
    // the first call answers `fresh`.
    if (extremes_seen_ && extremes_seen_.exchange(false)) return fresh;
    const auto& extremes = readings_[metered_effect::extreme_gains];
    return {extremes[0], extremes[1]};
}

void gain_meter::end_block(float4 gains, float4 extreme_gains) {
    output_detector().zero_tiny_level();
    publish(metered_effect::output_levels, follower_.level());
    publish(metered_effect::current_gains, gains);
    publish(metered_effect::output_peaks, follower_.take_max_level());
    publish(metered_effect::extreme_gains, extreme_gains);
}

void gain_meter::clear() {
    follower_.clear();
    publish(metered_effect::output_levels, 0.0f);
    publish(metered_effect::current_gains, 1.0f);
}

}  // namespace ko
