// Gate: a level detector with hysteresis and a hold opens and closes an envelope, which scales the signal.
#pragma once

#include <array>

#include "core/plugin_effect.h"
#include "dsp/float4.h"

namespace ko::gate {

enum parameter {
    threshold,
    hysteresis,
    detector_hold,
    invert,
    attack,
    envelope_hold,
    release,
    floor_level,
    gain,
    side_chain,
    stereo_link,
};

// status_value(indicators) gives a brightness in 0..1 for each `indicator`.
enum status { indicators };
enum indicator { on, held_by_hysteresis, off, above_threshold, above_close_threshold, holding, indicator_count };

// `T` is relaxed<float> on the way to the audio thread, and float4 there.
template <class T>
struct gate_settings {
    T open_threshold = 0.0f;
    T close_threshold = 0.0f;
    T floor = 0.0f;
    T gain = 0.0f;
    T level_coef = 1.0f;
    T hold_step = 1.0f;
    T envelope_hold_step = 1.0f;
    T attack_coef = 1.0f;
    T release_coef = 1.0f;
};

// Both channels. A hold runs from 1 down to 0.
struct gate_detector {
    float4 level;
    float4 hold;
    float4 envelope_hold;
    float4 envelope;
    mask4 open{};

    // Answers the gain for this frame.
    float4 step(float4 magnitude, const gate_settings<float4>& settings, mask4 inverted);
};

class gate_effect final : public plugin_effect {
public:
    static constexpr const char* title = "Gate";

    gate_effect();

    void clear() override;
    void process(const audio_block& block, bool replacing) override;
    void parameter_changed(int index) override;
    void status_value(int index, std::span<float> out) override;
    std::string parameter_display(int index) const override;

private:
    void sample_rate_changed() override;
    void map_times();
    void update_leds(int frames);
    gate_settings<relaxed<float>> settings_;
    gate_detector detector_;
    std::array<relaxed<float>, indicator_count> led_values_;
};

}  // namespace ko::gate
