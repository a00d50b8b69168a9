#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <vector>

#include "core/effect.h"
#include "dsp/float4.h"

namespace ko::limiter {

// Delays a stereo pair by whole frames. It keeps a power of two of them, so that its cursor wraps with a mask.
class lookahead_line {
public:
    void resize(int max_delay_frames) {
        if (max_delay_frames == max_delay_) return;
        frames_.assign(std::bit_ceil(static_cast<unsigned>(max_delay_frames) + 1), {});
        max_delay_ = max_delay_frames;
        cursor_ = 0;
    }

    int max_delay() const { return max_delay_; }
    void clear() { std::fill(frames_.begin(), frames_.end(), frame{}); }

    // A delay of 0 answers `pair` itself.
    float4 step(float4 pair, int delay_frames) {
        const unsigned wrap = frames_.size() - 1;
        cursor_ = (cursor_ + 1) & wrap;
        frames_[cursor_] = {pair[0], pair[1]};  // as floats, which the compiler knows to leave the cursor alone
        return float4::load_pair(frames_[(cursor_ - delay_frames) & wrap].data());
    }

private:
    using frame = std::array<float, stereo>;

    std::vector<frame> frames_;
    int max_delay_ = 0;
    unsigned cursor_ = 0;  // the frame written last
};

}  // namespace ko::limiter
