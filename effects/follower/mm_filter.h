#pragma once

#include <array>

#include "core/effect.h"
#include "dsp/float4.h"

namespace ko::follower {

enum class filter_mode { zero_delay, one_pole, two_pole, silent, four_pole };
enum class filter_output { low_pass, band_pass, high_pass, notch };

struct mm_coefficients {
    float g = 0;  // the frequency coefficient, which ramps to its target over a control block
    float g_step = 0;
    float g_target = 0;
    float last_cutoff = -1;  // the value that g_target is for
    float damping = 0;
    float damping2 = 0;  // of the second stage
    float saturation = 0;
    float asymmetry = 0;
    filter_mode mode = filter_mode::two_pole;
    filter_output output = filter_output::low_pass;
    bool shaped = false;
};

// The integrators of two poles, for a stereo pair.
struct filter_stage {
    float4 low;
    float4 band;
};

// A resonant filter with saturating integrators. Its owner stores the values, then calls update() and process() for
// each control block. Two sets of coefficients can take turns on the same integrators.
class follower_mm_filter final : public effect {
public:
    enum parameter { cutoff, resonance, saturation, asymmetry };

    follower_mm_filter();

    // These take effect at the next update.
    void set_mode(filter_mode mode) { mode_ = mode; }
    void set_output(filter_output output) { output_ = output; }

    float cutoff_hz() const { return cutoff_hz_; }

    void reset() override;
    void clear() override { stages_ = {}; }
    void update() override { update(0); }
    void update(int set_index);
    void process(const audio_block& block, bool replacing) override { process(block, replacing, 0); }
    void process(const audio_block& block, bool replacing, int set_index);

private:
    void sample_rate_changed() override;
    void retune(mm_coefficients& set, float position);

    std::array<filter_stage, 2> stages_;
    std::array<mm_coefficients, 2> sets_;
    const float lowest_hz_ = 2 * note_0_frequency();
    float cutoff_hz_ = 0;
    float cutoff_norm_ = 0;  // in cycles per sample
    filter_mode mode_ = filter_mode::two_pole;
    filter_output output_ = filter_output::low_pass;
};

}  // namespace ko::follower
