// RC Filter: one to four equal one-poles in a row, as a high-pass or a low-pass.
#pragma once

#include <array>

#include "core/plugin_effect.h"
#include "dsp/tpt_one_pole.h"

namespace ko::rcfilter {

enum parameter { frequency, mode };

constexpr int max_stages = 4;
constexpr int mode_count = 2 * max_stages;

using cascade = std::array<tpt_one_pole, max_stages>;

class rc_filter_effect final : public plugin_effect {
public:
    static constexpr const char* title = "RC Filter";

    rc_filter_effect();

    void reset() override;
    void clear() override { cascades_ = {}; }
    // Overwrites the outputs even when asked to add to them.
    void process(const audio_block& block, bool replacing) override;
    void parameter_changed(int index) override;
    std::string parameter_display(int index) const override;

private:
    int mode_index() const { return step(mode) & (mode_count - 1); }

    relaxed<float> cutoff_hz_;
    relaxed<int> mode_;
    std::array<cascade, mode_count> cascades_;  // each mode resumes where it last stopped
};

}  // namespace ko::rcfilter
