#pragma once

#include <algorithm>

#include "core/effect.h"

namespace ko {

// Calls `process(part, start)` for each run of at most `max_frames` frames. The parts have no side-chain inputs.
template <class Process>
void for_each_sub_block(const audio_block& block, int max_frames, Process process) {
    for (int start = 0; start < block.frames; start += max_frames) {
        const float* inputs[2 * stereo] = {block.inputs[0] + start, block.inputs[1] + start};
        float* outputs[stereo] = {block.outputs[0] + start, block.outputs[1] + start};
        process(audio_block{inputs, outputs, std::min(max_frames, block.frames - start)}, start);
    }
}

}  // namespace ko
