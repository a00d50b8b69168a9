#pragma once

#include <algorithm>
#include <array>
#include <vector>

#include "core/effect.h"
#include "dsp/float4.h"

namespace ko::limiter {

// Delays a stereo pair by whole frames.
class lookahead_line {
public:
    void resize(int max_delay_frames) {
        if (max_delay_frames == max_delay_) return;
        frames_.assign(max_delay_frames + 1, {});
        max_delay_ = max_delay_frames;
        cursor_ = 0;
    }

    int max_delay() const { return max_delay_; }
    void clear() { std::fill(frames_.begin(), frames_.end(), frame{}); }

    // A delay of 0 answers `pair` itself.
    float4 step(float4 pair, int delay_frames) {
        cursor_ = cursor_ == max_delay_ ? 0 : cursor_ + 1;
        pair.store_pair(frames_[cursor_].data());
        const int tap = cursor_ - delay_frames;
        return float4::load_pair(frames_[tap < 0 ? tap + max_delay_ + 1 : tap].data());
    }

private:
    using frame = std::array<float, stereo>;

    std::vector<frame> frames_;
    int max_delay_ = 0;
    int cursor_ = 0;  // the frame written last
};

}  // namespace ko::limiter
