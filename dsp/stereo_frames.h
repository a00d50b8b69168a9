#pragma once

#include "core/effect.h"
#include "dsp/float4.h"

namespace ko {

// The main buffers of a block, read and written as stereo pairs.
class stereo_frames {
public:
    stereo_frames(const audio_block& block, bool replacing)
        : inputs_{block.inputs[0], block.inputs[1]},
          outputs_{block.outputs[0], block.outputs[1]},
          replacing_(replacing) {}

    float4 read(int frame) const { return float4::load_pair(inputs_[0] + frame, inputs_[1] + frame); }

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
            outputs_[channel] += frames;
        }
    }

private:
    const float* inputs_[stereo];
    float* outputs_[stereo];
    bool replacing_;
};

}  // namespace ko
