// rEzovu: a modulated stereo delay with a tone filter in its feedback loop, all at twice the sample rate.
#pragma once

#include <array>
#include <vector>

#include "core/plugin_effect.h"
#include "core/ramp_smoother.h"
#include "dsp/cut_filter.h"
#include "dsp/halfband_oversampler.h"
#include "dsp/stereo_frames.h"

namespace ko::rezovu {

enum parameter { left, right, feedback, low_cut, high_cut, mode, mix, rate, depth, width, shape };

enum status {
    peaks_status,           // two values: the left and right peaks of the delayed signal
    oscillator_led_status,  // 0..1
};

enum class routing { normal, cross, ping_pong };

// The size is a power of two, so positions wrap with a mask.
using delay_ring = std::vector<float>;

// What the delay carries from one frame to the next, beside the rings' samples.
struct rezovu_engine {
    halfband_oversampler oversampler;
    cut_filter tone;
    float4 peaks;
    int position = 0;  // in the rings, of the sub-sample written last
};

class rezovu_effect final : public plugin_effect {
public:
    static constexpr const char* title = "rEzovu";

    rezovu_effect();

    void reset() override;
    void clear() override;
    void process(const audio_block& block, bool replacing) override;
    void parameter_changed(int index) override;
    void status_value(int index, std::span<float> out) override;
    std::string parameter_display(int index) const override;

private:
    // Delays and the sweep are in sub-samples, the increment in cycles per sub-sample.
    enum target {
        dry_gain,
        wet_gain,
        left_delay,
        right_delay,
        loop_gain,
        sweep,
        increment,
        bulge,
        right_offset,
        targets
    };

    // What a frame's sub-samples need that does not depend on the audio. It is worked out a batch ahead, since two
    // short loops keep the processor busier than one long one.
    struct frame_plan {
        int delays[4];  // whole sub-samples
        float4 fractions, weights;
        float4 dry_gain, wet_gain, loop_gain;
    };
    static constexpr int batch_frames = 32;

    void sample_rate_changed() override;

    float plan(std::span<frame_plan> batch, float oscillator_sum);
    template <routing Routing>
    void run(std::span<const frame_plan> batch, const stereo_frames& frames, int first);

    std::array<delay_ring, stereo> rings_;
    rezovu_engine engine_;
    ramp_smoother<targets> ramps_;
    std::array<frame_plan, batch_frames> batch_{};
    float phase_ = 0;       // of the oscillator, in cycles
    float peak_decay_ = 0;  // per sub-sample

    relaxed<routing> routing_;
    relaxed<float> rate_hz_;
    relaxed<float> low_cut_hz_;
    relaxed<float> high_cut_hz_;

    std::array<relaxed<float>, stereo> peaks_;
    relaxed<float> oscillator_led_;
};

}  // namespace ko::rezovu
