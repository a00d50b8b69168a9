// The base classes of everything that processes audio.
//
// Threads. The plug-in sees to it that, for one effect:
//  - parameter_changed() runs on any thread and alongside process(), but never twice at once. What it hands to
//    process() is `relaxed`, or goes through a `ramp_smoother`;
//  - sample_rate_changed() runs alongside neither, and clear() never alongside process();
//  - status_value() and parameter_display() run on any thread at any time.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "core/lock.h"
#include "core/relaxed.h"

namespace ko {

// Which step a stepped parameter plays when the host leaves it between two, as a hand-drawn automation lane does.
// Each effect has always read its switches by its own threshold; the text and the editor show the same step.
enum class step_rule : std::uint8_t {
    down,           // the whole part
    nearest,        // halves up
    on_above_half,  // a switch
    on_above_zero,  // a switch that anything but 0 turns on
};

// Values are stored in the parameter's own range. The host sees them normalised to 0..1.
struct param_info {
    const char* name = "";
    float min = 0;
    float max = 1;
    bool integer = false;
    step_rule steps = step_rule::down;  // of an integer parameter
    float default_value = 0;

    constexpr float normalized(float value) const { return (value - min) / (max - min); }
    constexpr float from_normalized(float position) const { return min + position * (max - min); }

    // The step that a stored value plays, in the parameter's own units.
    constexpr int step(float value) const {
        switch (steps) {
            case step_rule::nearest: return static_cast<int>(value + 0.5f);
            case step_rule::on_above_half: return value > 0.5f ? 1 : 0;
            case step_rule::on_above_zero: return value > 0 ? 1 : 0;
            case step_rule::down: break;
        }
        return static_cast<int>(value);
    }
};

// A group runs up to the first parameter of the next. Editors lay out their own groups, and nothing reads the flag.
struct param_group {
    const char* name;
    unsigned flag;
    int first_parameter;
};

constexpr int stereo = 2;  // channels

// An output may be the same buffer as its input. A side-chain input may be null.
struct audio_block {
    const float* const* inputs;
    float* const* outputs;
    int frames;

    // What the detector of a channel listens to.
    const float* detector_input(int channel, bool side_chain) const {
        return side_chain && inputs[stereo + channel] ? inputs[stereo + channel] : inputs[channel];
    }
};

// For an effect that cannot run yet.
void pass_through(const audio_block& block, bool replacing);

// The way back from an effect and its editor to the host.
class host_link {
public:
    // Stores a value that the user changed in the editor, and tells the host.
    virtual void automate(int index, float normalized) = 0;
    // Sends every parameter to the editor.
    virtual void refresh_editor() = 0;

protected:
    ~host_link() = default;
};

// The rates that a processing unit runs at.
class effect_base {
public:
    static constexpr float tuning_hz = 440;  // MIDI note 69

    effect_base() = default;
    virtual ~effect_base() = default;
    effect_base(const effect_base&) = delete;
    effect_base& operator=(const effect_base&) = delete;

    void set_sample_rate(float rate_hz);
    // The number of frames between two calls of effect::update().
    void set_block_length(int frames);

    float sample_rate() const { return sample_rate_; }  // 0 until the host has set one
    float sample_period() const { return sample_period_; }
    float half_omega_factor() const;                                // pi / sample rate
    float omega_factor() const { return half_omega_factor() * 2; }  // radians per sample at 1 Hz
    int block_length() const { return block_length_; }
    float block_period() const { return block_period_; }
    float control_rate() const { return block_period_ * sample_rate_; }

    static float note_0_frequency();
    static float note_60_frequency();

protected:
    virtual void sample_rate_changed() {}
    virtual void control_rate_changed() {}

    // For an effect whose parameters rebuild storage that processing reads.
    lock& buffer_lock() const { return *lock_; }

private:
    relaxed<float> sample_rate_;
    relaxed<float> sample_period_;
    int block_length_ = 0;
    float block_period_ = 0;
    std::unique_ptr<lock> lock_ = create_lock();
};

// A processing unit with parameters: the effect of a library, or a filter inside one.
class effect : public effect_base {
public:
    static constexpr int max_parameters = 32;

    const char* name() const { return name_; }
    int input_count() const { return input_count_; }
    static constexpr int output_count() { return stereo; }
    int latency_frames() const { return latency_frames_; }

    std::span<const param_info> parameter_table() const { return parameters_; }
    std::span<const param_group> group_table() const { return groups_; }
    int parameter_count() const { return static_cast<int>(parameters_.size()); }
    bool has_parameter(int index) const { return index >= 0 && index < parameter_count(); }
    float value(int index) const { return values_[index]; }
    // What a stepped parameter plays, wherever between its steps the host left it.
    int step(int index) const { return parameters_[index].step(value(index)); }
    bool is_on(int index) const { return step(index) != 0; }

    // Stores a value without mapping it, for an owner that drives this unit from its own process().
    void store_value(int index, float value) { values_[index] = value; }

    // Stores a value and, if it is new, has parameter_changed() map it. Any thread; never waits.
    void set_value(int index, float value);

    // Stores every default, and only then maps each.
    void reset_parameters();

    // set_sample_rate() and clear(), kept apart from parameter changes on other threads.
    void restart_at(float rate_hz);

    host_link* host() const { return host_; }
    void set_host(host_link* host) { host_ = host; }

    // Returns the mapped values to those of a new object. The plug-in itself never asks for this.
    virtual void reset() {}
    // Silences delay lines and filters.
    virtual void clear() = 0;
    // Refreshes the coefficients of an inner unit; its owner calls this once per block_length() frames.
    virtual void update() {}
    // Writes the outputs when `replacing`, else adds to them.
    virtual void process(const audio_block& block, bool replacing) = 0;
    // Maps value(index) onto the processing state.
    virtual void parameter_changed(int /*index*/) {}
    // Readings for the editor's meters and LEDs. An unknown index writes nothing.
    virtual void status_value(int /*index*/, std::span<float> /*out*/) {}
    virtual std::string parameter_display(int index) const;

protected:
    effect(const char* name, std::span<const param_info> parameters, std::span<const param_group> groups = {});

    void set_parameter_table(std::span<const param_info> parameters);
    void add_side_chain() { input_count_ = 2 * stereo; }
    void set_latency(int frames) { latency_frames_ = frames; }

private:
    void map_changed_values();

    const char* name_;
    std::span<const param_info> parameters_;
    std::span<const param_group> groups_;
    int input_count_ = stereo;
    relaxed<int> latency_frames_;
    host_link* host_ = nullptr;

    std::array<relaxed<float>, max_parameters> values_;
    std::atomic<std::uint32_t> unmapped_ = 0;  // one bit per parameter
    busy_flag mapping_;
};

}  // namespace ko
