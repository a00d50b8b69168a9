// Tremolo: an LFO whose shape morphs from bump to pulse scales each channel.
#pragma once

#include "core/plugin_effect.h"

namespace ko::tremolo {

enum parameter { rate, depth, width, shape };

class tremolo_effect final : public plugin_effect {
public:
    static constexpr const char* title = "Tremolo";

    tremolo_effect();

    void reset() override { shape_factor_ = 1; }
    void clear() override { phase_ = 0; }
    void process(const audio_block& block, bool replacing) override;
    void parameter_changed(int index) override;
    std::string parameter_display(int index) const override;

private:
    relaxed<float> shape_factor_;
    float phase_ = 0;  // of the left channel, in cycles
};

}  // namespace ko::tremolo
