// Rectifier: folds one half of the wave over onto the other, at twice the sample rate if asked.
#pragma once

#include "core/plugin_effect.h"
#include "core/ramp_smoother.h"
#include "dsp/halfband_oversampler.h"

namespace ko::rectifier {

enum parameter { depth, polarity, oversample };

class rectifier_effect final : public plugin_effect {
public:
    static constexpr const char* title = "Rectifier";

    rectifier_effect();

    void reset() override { ramps_.set_now(depth, 0); }
    void clear() override { oversampler_.clear(); }
    void process(const audio_block& block, bool replacing) override;
    void parameter_changed(int index) override;
    std::string parameter_display(int index) const override;

private:
    void sample_rate_changed() override;

    int process_steady(const audio_block& block, float sign, bool replacing) const;

    ramp_smoother<1> ramps_;
    halfband_oversampler oversampler_;
};

}  // namespace ko::rectifier
