/*
 * Puts a plugin_effect behind the calls that a VST 2 host makes. The constructor builds the
 * effect, fills in the record that the host reads, and creates the editor last. From then on audio
 * comes through process(), while parameter changes from the host and from automate() meet in
 * set_parameter(). effect_busy_ keeps a block and a change of sample rate apart.
 */
#include "core/plugin.h"

#include <algorithm>
#include <cstdio>

#include "core/crc32.h"
#include "core/denormal_guard.h"

namespace ko {
namespace {

// Hosts count pins from 0 and the labels from 1, so input 0 reads "in 1". The sum is done in long
// long, which keeps it from overflowing.
bool describe_pin(const char* direction, int index, vst::pin_properties& pin) {
    std::snprintf(pin.label, sizeof pin.label, "%s %lli", direction, index + 1LL);
    pin.flags = vst::pin_properties::is_active | vst::pin_properties::is_stereo | vst::pin_properties::uses_speaker;
    pin.arrangement = vst::pin_properties::stereo_arrangement;
    return true;
}

}  // namespace

plugin::plugin(vst::host_callback host, const effect_entry& entry) : vst_adapter(host), effect_(entry.factory()) {
    effect_->set_host(this);
    effect_->reset_parameters();

    record().program_count = 1;
    record().parameter_count = effect_->parameter_count();
    record().input_count = effect_->input_count();
    record().output_count = effect::output_count();
    // The id follows from the effect's name, so renaming an effect gives it another id.
    record().unique_id = static_cast<std::int32_t>(crc32("zemu") + crc32(effect_->name()));  // songs refer to it
    record().flags |= vst::has_chunks;

    // A library whose file name contains "nogui" gets no editor, which is why editor() is tested
    // for null before each use.
    if (module_file_name().find("nogui") == std::string::npos) set_editor(entry.create_editor(*effect_));
}

// The editor points to the effect, so it goes first.
plugin::~plugin() { set_editor(nullptr); }

void plugin::process(float** inputs, float** outputs, int frames, bool replacing) {
    const denormal_guard guard;
    report_latency();  // before the effect is busy: the host may answer with a new sample rate

    const audio_block block{inputs, outputs, std::max(frames, 0)};
    // The audio thread does not wait for a change of sample rate to finish. A pending clear stays
    // pending through such a block.
    if (!effect_busy_.try_acquire()) return pass_through(block, replacing);
    const scoped_lock busy(effect_busy_, already_held{});

    // The first call drops old sound before the block, the second takes up a request that came in
    // while the block ran.
    clear_if_pending();
    effect_->process(block, replacing);
    clear_if_pending();
}

void plugin::clear_if_pending() {
    // The plain read spares the usual block an atomic exchange, and the exchange lets one request
    // clear only once.
    if (pending_clear_ && pending_clear_.exchange(false)) clear_effect();
}

void plugin::report_latency() {
    const int latency = effect_->latency_frames();
    // If two threads find the same change from 0 to 64, the first exchange returns 0 and goes on
    // to tell the host; the second returns 64 and stops here.
    if (latency == reported_latency_ || latency == reported_latency_.exchange(latency)) return;
    std::atomic_ref(record().initial_delay).store(latency, std::memory_order_relaxed);
    call_host(vst::host_opcode::io_changed);
}

// Some hosts change the rate without stopping the audio, and the effect is about to replace its delay lines.
void plugin::sample_rate_changed() {
    // Waits for a running block to end. The flag cannot be taken twice by one thread, so getting
    // here from inside a busy block would spin forever.
    const scoped_lock busy(effect_busy_);
    effect_->restart_at(sample_rate());
}

void plugin::mains_changed(bool was_on) {
    report_latency();
    // Only going from on to off asks for a clear, and the next block that gets the effect carries
    // it out.
    if (was_on && !mains_on()) pending_clear_ = true;
}

void plugin::set_parameter(int index, float normalized) {
    const float position = normalized > 0 ? std::min(normalized, 1.0f) : 0;  // NaN becomes 0
    effect_->set_value(index, info(index).from_normalized(position));
    if (editor()) editor()->parameter_changed(index, position);
}

bool plugin::get_parameter_properties(int index, vst::parameter_properties& properties) {
    properties.flags = info(index).integer ? vst::parameter_properties::uses_integer_range : 0;
    properties.min_integer = static_cast<std::int32_t>(info(index).min);
    properties.max_integer = static_cast<std::int32_t>(info(index).max);
    return true;
}

// With a null `data` the host learns just the size, and the kept buffers are left alone.
int plugin::get_chunk(void** data, bool is_preset) {
    const byte_buffer state = effect_->write_state();
    if (data) {
        // Copied, not moved: the buffer keeps its address, which a host may still hold from the last call.
        byte_buffer& kept = is_preset ? preset_chunk_ : bank_chunk_;
        kept = state;
        *data = kept.data();
    }
    return static_cast<int>(state.size());
}

bool plugin::get_input_properties(int index, vst::pin_properties& pin) { return describe_pin("in", index, pin); }

bool plugin::get_output_properties(int index, vst::pin_properties& pin) { return describe_pin("out", index, pin); }

void plugin::automate(int index, float normalized) {
    if (!effect_->has_parameter(index)) return;
    // Effect and editor are up to date before the host hears of the change. set_parameter() itself
    // does not call the host, so the host's own changes are not echoed.
    set_parameter(index, normalized);
    call_host(vst::host_opcode::automate, index, normalized);
}

void plugin::refresh_editor() {
    if (!editor()) return;
    for (int i = 0; i < effect_->parameter_count(); ++i) editor()->parameter_changed(i, get_parameter(i));
}

// No exception may reach the host, so a constructor that throws ends in null, as does a missing
// callback.
vst::effect_record* create_plugin(vst::host_callback host, const effect_entry& entry) noexcept {
    try {
        return host ? &(new plugin(host, entry))->record() : nullptr;
    } catch (...) {
        return nullptr;
    }
}

}  // namespace ko
