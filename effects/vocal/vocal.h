// Vocal: a formant filter that gives its input the resonances of a vowel.
#pragma once

#include "core/plugin_effect.h"
#include "core/ramp_smoother.h"
#include "effects/vocal/mm_filter.h"

namespace ko::vocal {

enum parameter { frequency, q, phoneme_position, parameter_total };

class vocal_effect final : public plugin_effect {
public:
    static constexpr const char* title = "Vocal";

    vocal_effect();

    void clear() override { filter_.clear(); }
    void process(const audio_block& block, bool replacing) override;
    void parameter_changed(int index) override;

private:
    void sample_rate_changed() override;

    ramp_smoother<parameter_total> smoother_;  // one step per control block
    vocal_mm_filter filter_;
};

}  // namespace ko::vocal
