/*
 * Holds the rates and parameter values of a processing unit and passes their changes on to its
 * virtual methods. set_value() stores the value, then marks its bit in `unmapped_`, and whichever
 * thread holds `mapping_` hands it to parameter_changed(). restart_at() holds the same flag, so no
 * such mapping runs while rates change and filters are cleared.
 */
#include "core/effect.h"

#include <bit>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "core/curves.h"
#include "core/text.h"

namespace ko {

void pass_through(const audio_block& block, bool replacing) {
    for (int channel = 0; channel < stereo; ++channel) {
        const float* in = block.inputs[channel];
        float* out = block.outputs[channel];
        for (int i = 0; i < block.frames; ++i) out[i] = replacing ? in[i] : out[i] + in[i];
    }
}

void effect_base::set_sample_rate(float rate_hz) {
    // A NaN equals nothing, so without the second test it would be stored and count as a change
    // each time.
    if (rate_hz == sample_rate() || std::isnan(rate_hz)) return;
    sample_rate_ = rate_hz;
    sample_period_ = 1 / rate_hz;
    sample_rate_changed();
    control_rate_changed();
}

void effect_base::set_block_length(int frames) {
    if (frames == block_length_ || frames < 1) return;
    block_length_ = frames;
    block_period_ = 1 / static_cast<float>(frames);
    // Without a sample rate the control rate would be 0. set_sample_rate() makes this call once
    // there is one.
    if (sample_rate() != 0) control_rate_changed();
}

float effect_base::half_omega_factor() const { return sample_period() * pi; }

// 69 semitones below 440 Hz, about 8.18 Hz.
float effect_base::note_0_frequency() { return std::pow(semitone_ratio(), -69.0f) * tuning_hz; }

float effect_base::note_60_frequency() { return std::pow(semitone_ratio(), 60.0f) * note_0_frequency(); }

effect::effect(const char* name, std::span<const param_info> parameters, std::span<const param_group> groups)
    : name_(name), groups_(groups) {
    set_parameter_table(parameters);
}

void effect::set_parameter_table(std::span<const param_info> parameters) {
    if (parameters.size() > max_parameters) throw std::length_error("too many parameters");
    // No parameter has this default, so whatever is set first counts as a change.
    if (parameters.size() != parameters_.size()) values_.fill(std::numeric_limits<float>::min());
    parameters_ = parameters;
}

void effect::set_value(int index, float value) {
    if (values_[index].exchange(value) == value) return;
    // Set after the value is stored, so a thread that sees the bit finds this value or a newer
    // one.
    unmapped_ |= 1U << index;
    map_changed_values();
}

// A mapping may read several parameters, so two at once could leave the older result standing. A thread that finds
// another one mapping leaves its bit for that one to pick up.
void effect::map_changed_values() {
    // The bits are tested again after each release of the flag, which catches one set by a thread
    // that found the flag taken.
    while (unmapped_ != 0 && mapping_.try_acquire()) {
        const scoped_lock mapping(mapping_, already_held{});
        const int index = std::countr_zero(unmapped_.load());
        // Another thread may have cleared the last bit since the loop's test. Counting the zeros
        // of 0 gives 32, which is max_parameters.
        if (index == max_parameters) continue;
        // Cleared before the mapping, so a change that arrives during parameter_changed() sets it
        // again and gets mapped too.
        unmapped_ &= ~(1U << index);
        parameter_changed(index);
    }
}

void effect::reset_parameters() {
    for (int i = 0; i < parameter_count(); ++i) store_value(i, parameters_[i].default_value);
    // A separate loop, so a mapping that reads several parameters finds only defaults.
    for (int i = 0; i < parameter_count(); ++i) parameter_changed(i);
}

void effect::restart_at(float rate_hz) {
    {
        const scoped_lock mapping(mapping_);
        set_sample_rate(rate_hz);
        clear();
    }
    // Picks up changes that came while the flag was held. It must follow the scope, as the flag
    // cannot be acquired inside it.
    map_changed_values();
}

std::string effect::parameter_display(int index) const {
    const param_info& info = parameters_[index];
    // Shows the stored value itself as a percentage, rounded down: 0.756 gives "75%".
    if (!info.integer) return format("%i%%", static_cast<int>(std::floor(value(index) * 100)));

    if (info.min == 0 && info.max == 1) return is_on(index) ? "On" : "Off";
    return format("%i", step(index));
}

}  // namespace ko
