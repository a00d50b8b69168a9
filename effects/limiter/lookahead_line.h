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
        if (max_delay_frames == max_delay()) return;
        frames_.assign(max_delay_frames + 1, {});
        cursor_ = 0;
    }

    int max_delay() const { return static_cast<int>(frames_.size()) - 1; }
    void clear() { std::fill(frames_.begin(), frames_.end(), frame{}); }

    // A delay of 0 answers `pair` itself.
    float4 step(float4 pair, int delay_frames) {
        const int last = max_delay();
        cursor_ = cursor_ == last ? 0 : cursor_ + 1;
        const int tap = cursor_ - delay_frames;
        frame* const ring = frames_.data();
        pair.store_pair(ring[cursor_].data());
        return float4::load_pair(ring[tap < 0 ? tap + last + 1 : tap].data());
    }

private:
    using frame = std::array<float, stereo>;

    std::vector<frame> frames_;
    int cursor_ = 0;  // the frame written last
};

}  // namespace ko::limiter
