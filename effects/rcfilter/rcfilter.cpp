/*
 * Filters stereo blocks through a row of one-pole stages chosen from a table of ready-made loops.
 * Parameter changes store a cutoff in hertz and a table index, and process combines these with the
 * sample rate at each block. Every mode has a cascade of its own, so a switch does not hand one
 * response the state of another.
 */
#include "effects/rcfilter/rcfilter.h"

#include "core/curves.h"
#include "dsp/value_text.h"

namespace ko::rcfilter {
namespace {

constexpr param_info parameters[] = {
    {.name = "Frequency"},
    {.name = "Mode", .max = mode_count - 1, .integer = true},
};

// 0.1 Hz at 0 and 26 kHz at 1; the cube leaves most of the travel to low frequencies, with 0.5 at
// about 3250 Hz.
float cutoff_hz(float knob) { return knob * knob * knob * 25999.9f + 0.1f; }

enum response { high_pass, low_pass };

// Response and stage count are template arguments, so the choice between them costs nothing per
// sample.
template <response Response, int Stages>
void run(cascade& stored, tpt_one_pole::tuning tuned, const audio_block& block) {
    cascade stages = stored;
    const float* const in[] = {block.inputs[0], block.inputs[1]};
    float* const out[] = {block.outputs[0], block.outputs[1]};
    for (int i = 0; i < block.frames; ++i) {
        // Both inputs are read before either output is written, so the buffers may be shared.
        float4 x(in[0][i], in[1][i]);
#pragma GCC unroll 4  // keeps the stages in registers
        for (int n = 0; n < Stages; ++n)
            x = Response == high_pass ? stages[n].high_pass(x, tuned) : stages[n].low_pass(x, tuned);
        out[0][i] = x[0];
        out[1][i] = x[1];
    }
    // A sample that is not a finite number would stay in the stages, and in the output, until the next clear.
    for (tpt_one_pole& stage : stages) stage.clear(!finite(stage.state()));
    stored = stages;
}

// Rows follow the mode number: four high-passes, then four low-passes, with one to four stages
// each. Mode 6 is thus the low-pass of three stages, at 6 dB per octave each.
constexpr struct {
    const char* label;
    void (*run)(cascade&, tpt_one_pole::tuning, const audio_block&);
} modes[mode_count] = {
    {"H 6", run<high_pass, 1>}, {"H 12", run<high_pass, 2>}, {"H 18", run<high_pass, 3>}, {"H 24", run<high_pass, 4>},
    {"L 6", run<low_pass, 1>},  {"L 12", run<low_pass, 2>},  {"L 18", run<low_pass, 3>},  {"L 24", run<low_pass, 4>},
};

}  // namespace

rc_filter_effect::rc_filter_effect() : plugin_effect(title, parameters) {}

// Leaves the cascades alone; clear empties those.
void rc_filter_effect::reset() {
    cutoff_hz_ = 0;
    mode_ = 0;
}

void rc_filter_effect::parameter_changed(int index) {
    if (index == frequency) cutoff_hz_ = cutoff_hz(value(frequency));
    if (index == mode) mode_ = mode_index();
}

std::string rc_filter_effect::parameter_display(int index) const {
    switch (index) {
        case frequency: return format_frequency(cutoff_hz(value(frequency)));
        case mode: return modes[mode_index()].label;
        default: return plugin_effect::parameter_display(index);
    }
}

void rc_filter_effect::process(const audio_block& block, bool /*replacing*/) {
    if (sample_rate() == 0) return pass_through(block, true);  // no cutoff to tune until the host gives a rate

    // Read once, so that the loop and the cascade belong to the same mode even if the parameter
    // changes meanwhile.
    const int chosen = mode_;
    modes[chosen].run(cascades_[chosen], tpt_one_pole::tuning(pi * cutoff_hz_ * (1 / sample_rate())), block);
}

}  // namespace ko::rcfilter
