// What the Compressor, the Limiter and the Gate have in common.
#pragma once

#include <string>

#include "core/curves.h"
#include "core/effect.h"
#include "core/text.h"
#include "dsp/float4.h"

namespace ko {

// Threshold and gain knobs both cover 48 dB.
constexpr float threshold_db(float knob) { return (1 - knob) * -48; }
constexpr float makeup_db(float knob) { return knob * 48; }

inline std::string format_db(float db) { return format("%.1f dB", db); }

inline float4 left_in_all_lanes(float4 pair) { return pair.shuffled<0, 0, 0, 0>(); }

// The buffers of one block, read and written as stereo pairs.
class dynamics_io {
public:
    dynamics_io(const audio_block& block, bool replacing, bool side_chain, bool linked)
        : inputs_{block.inputs[0], block.inputs[1]},
          detector_inputs_{block.detector_input(0, side_chain), block.detector_input(1, side_chain)},
          outputs_{block.outputs[0], block.outputs[1]},
          replacing_(replacing),
          linked_(linked) {}

    float4 input(int frame) const { return float4::load_pair(inputs_[0] + frame, inputs_[1] + frame); }

    // Linked channels both get the larger one.
    float4 detector_magnitude(int frame) const {
        const float4 pair = abs(float4::load_pair(detector_inputs_[0] + frame, detector_inputs_[1] + frame));
        return linked_ ? max(pair, pair.shuffled<1, 0, 2, 3>()) : pair;
    }

    // Answers what the outputs now hold.
    float4 write(int frame, float4 pair) const {
        if (!replacing_) pair += float4::load_pair(outputs_[0] + frame, outputs_[1] + frame);
        outputs_[0][frame] = pair[0];
        outputs_[1][frame] = pair[1];
        return pair;
    }

    // Makes a later frame the first.
    void skip(int frames) {
        for (int channel = 0; channel < stereo; ++channel) {
            inputs_[channel] += frames;
            detector_inputs_[channel] += frames;
            outputs_[channel] += frames;
        }
    }

private:
    const float* inputs_[stereo];
    const float* detector_inputs_[stereo];
    float* outputs_[stereo];
    bool replacing_;
    bool linked_;
};

}  // namespace ko
