// What the Compressor, the Limiter and the Gate have in common.
#pragma once

#include <string>

#include "core/curves.h"
#include "core/effect.h"
#include "core/text.h"
#include "dsp/float4.h"
#include "dsp/stereo_frames.h"

namespace ko {

// Threshold and gain knobs both cover 48 dB.
constexpr float threshold_db(float knob) { return (1 - knob) * -48; }
constexpr float makeup_db(float knob) { return knob * 48; }

inline std::string format_db(float db) { return format("%.1f dB", db); }

inline float4 left_in_all_lanes(float4 pair) { return pair.shuffled<0, 0, 0, 0>(); }

// The buffers of one block, with the detector's inputs beside the main ones.
class dynamics_io : public stereo_frames {
public:
    dynamics_io(const audio_block& block, bool replacing, bool side_chain, bool linked)
        : stereo_frames(block, replacing),
          detector_inputs_{block.detector_input(0, side_chain), block.detector_input(1, side_chain)},
          linked_(linked) {}

    // Linked channels both get the larger one.
    float4 detector_magnitude(int frame) const {
        const float4 pair = abs(float4::load_pair(detector_inputs_[0] + frame, detector_inputs_[1] + frame));
        return linked_ ? max(pair, pair.shuffled<1, 0, 2, 3>()) : pair;
    }

    void skip(int frames) {
        stereo_frames::skip(frames);
        for (const float*& input : detector_inputs_) input += frames;
    }

private:
    const float* detector_inputs_[stereo];
    bool linked_;
};

}  // namespace ko
