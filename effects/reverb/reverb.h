// Reverb: input -> diffuser -> tail -> band filter -> mix.
//
// An echo feeds back around the tail when that is a chain of allpasses, and around the band filter when the tail is a
// bank of combs.
#pragma once

#include "core/plugin_effect.h"
#include "core/ramp_smoother.h"
#include "effects/reverb/networks.h"

namespace ko::reverb {

enum parameter {
    mix,
    gain,
    rate,
    depth,
    echo_delay,
    echo_feedback,
    band_frequency,
    band_width,
    diffuse_delay,
    diffuse_direction,
    diffuse_density,
    diffuse_spread,
    diffuse_distribution,
    algorithm,
    tail_density,
    tail_size,
    tail_decay,
    stereo_width,
    tail_diffuse,
    tail_direction,
    tail_spread,
    tail_distribution,
    low_cut,
    high_cut,
};

enum status {
    mod_led_status,   // 0..1
    echo_led_status,  // 1 if an echo period has ended since the last read, else 0
};

class reverb_effect final : public plugin_effect {
public:
    static constexpr const char* title = "Reverb";

    reverb_effect();

    void reset() override;
    void clear() override;
    void process(const audio_block& block, bool replacing) override;
    void parameter_changed(int index) override;
    void status_value(int index, std::span<float> out) override;
    std::string parameter_display(int index) const override;

private:
    enum target { dry_gain, wet_gain, sweep, targets };
    enum class tail_kind { combs, allpasses };

    // From the thread that maps parameters to the audio thread.
    struct mapped_values {
        relaxed<float> gain, rate_hz, feedback, decay, c1, c2;
        relaxed<float> band_high_cut, band_low_cut, tail_high_cut, tail_low_cut;  // filter coefficients
    };

    void sample_rate_changed() override;

    void rebuild(int index);
    void build_diffuser();
    void build_tail();
    void set_echo_times();
    void set_band(float frequency, float width);
    void set_cuts();
    void set_algorithm();

    tail::settings tail_settings() const;
    template <tail_kind Kind>
    float run(const audio_block& block, bool replacing);
    void update_leds(float lfo_sum, int frames);

    // Under buffer_lock().
    diffuser diffuser_;
    echo echo_;
    tail tail_;
    band_filter band_;
    tail_kind tail_kind_ = tail_kind::combs;

    mapped_values mapped_;
    std::atomic<bool> gains_stale_ = false;
    ramp_smoother<targets> ramps_;
    // Of the comb bank's allpasses, and the rate it was worked out for.
    struct {
        float coefficient, rate_hz;
    } dispersion_{};
    float lfo_phase_ = 0;  // in cycles
    int frames_since_flash_ = 0;

    relaxed<float> mod_led_;
    relaxed<float> echo_led_;
};

}  // namespace ko::reverb
