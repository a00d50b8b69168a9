#pragma once

#include "core/relaxed.h"
#include "dsp/cut_filter.h"

namespace ko::multiplier {

struct corners {
    float low_pass_hz;
    float high_pass_hz;
};

// Open in the middle of the knob, dark towards 0 and thin towards 1.
corners tone_corners(float knob, float top_hz = 20000);

class tone_filter {
public:
    // The thread that maps parameters.
    void set_tone(float knob) {
        const corners band = tone_corners(knob);
        low_pass_hz_ = band.low_pass_hz;
        high_pass_hz_ = band.high_pass_hz;
    }

    // The audio thread.
    void begin_block(float sample_rate) { filter.tune(high_pass_hz_, low_pass_hz_, sample_rate); }
    cut_filter filter;  // a loop runs fastest on a local copy

private:
    relaxed<float> low_pass_hz_;
    relaxed<float> high_pass_hz_;
};

}  // namespace ko::multiplier
