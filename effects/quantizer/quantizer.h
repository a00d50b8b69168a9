// Quantizer: fewer bits, and a sample-and-hold whose steps are band-limited.
//
//   input + dither -> levels -> held at each tick of a jittered clock -> + step residuals -> output
#pragma once

#include <array>
#include <cstdint>

#include "core/plugin_effect.h"
#include "core/ramp_smoother.h"
#include "dsp/float4.h"
#include "effects/quantizer/step_table.h"

namespace ko::quantizer {

enum parameter { rate, jitter, bits, dither, zero };

class quantizer_effect final : public plugin_effect {
public:
    static constexpr const char* title = "Quantizer";

    quantizer_effect();

    void clear() override;
    void process(const audio_block& block, bool replacing) override;
    void parameter_changed(int index) override;
    std::string parameter_display(int index) const override;

private:
    enum target { clock_step, target_count };  // in clock cycles per sample

    static constexpr int chunk_frames = 128;  // a multiple of 4
    static constexpr int history_frames = 3;

    struct sample_hold_channel {
        float phase = 0;
        float held = 0;
        // The chunk after the frames that went before it, at the levels.
        std::array<float, history_frames + chunk_frames> quantized{};
        std::array<float, chunk_frames> clock_steps{};
        // What the steps so far add to the frames of the chunk, and to those after it.
        std::array<float, chunk_frames + step_table::taps> residuals{};
    };

    void sample_rate_changed() override;

    float4 clock_steps(bool gliding, int frames);
    void quantize_chunk(const audio_block& chunk);
    void hold_chunk(const audio_block& chunk, bool replacing);

    ramp_smoother<target_count> smoother_;
    relaxed<float> jitter_amount_;
    relaxed<float> dither_amount_;
    relaxed<float> levels_;  // 2 to 65536; in general not a whole number

    std::uint32_t noise_state_ = 0x2545f491;
    std::array<sample_hold_channel, stereo> channels_;
};

}  // namespace ko::quantizer
