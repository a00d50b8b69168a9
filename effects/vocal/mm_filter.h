#pragma once

#include <array>

#include "core/effect.h"
#include "dsp/float4.h"
#include "effects/vocal/phonemes.h"

namespace ko::vocal {

// Two formants of a stereo pair, as state-variable band-passes: {left a, right a, left b, right b}.
class formant_pair {
public:
    void tune(formant a, formant b, float pitch_ratio, float resonance, float sample_rate);
    void clear() { band_ = low_ = 0; }

    float4 step(float4 x) {
        const float4 high = (x - band_ * damping_ - band_ * g_ - low_) / divisor_;
        const float4 two_g = g_ + g_;
        low_ += (high * g_ + band_) * two_g;
        band_ += high * two_g;
        return band_ * gain_;
    }

private:
    float4 g_, damping_, divisor_, gain_;
    float4 band_, low_;
};

// A bank of parallel formants. Its owner stores the values, then calls update() and process() for each control block.
class vocal_mm_filter final : public effect {
public:
    enum parameter {
        cutoff,  // the position among the phonemes
        key,     // shifts all formants, in units of 128 semitones
        resonance,
    };
    enum class filter_mode { pass_through, formant_bank };

    vocal_mm_filter();

    void set_mode(filter_mode mode) { mode_ = mode; }

    void reset() override;
    void clear() override;
    void update() override;
    void process(const audio_block& block, bool replacing) override;

private:
    struct block_snapshot {
        float sample_rate;
        float position;
        float shift;
        float sharpness;

        bool operator==(const block_snapshot&) const = default;
    };

    std::array<formant_pair, 3> bank_;
    block_snapshot snapshot_{};
    filter_mode mode_ = filter_mode::pass_through;
};

}  // namespace ko::vocal
