/*
 * Stands between the host-facing vst_adapter and one plugin_effect, which it owns. The overrides
 * translate between the host's normalized parameters and the effect's own units, or pass calls on.
 * The private host_link base is the way back, through which an effect that has loaded a state asks
 * for refresh_editor().
 */
#pragma once

#include <memory>

#include "core/effect_list.h"
#include "core/vst_adapter.h"

namespace ko {

// One instance in a host: an effect and its editor behind the VST 2 interface.
class plugin final : public vst_adapter, private host_link {
public:
    plugin(vst::host_callback host, const effect_entry& entry);
    ~plugin() override;

    // Clears at once and takes no lock. process() calls it while holding effect_busy_; another
    // caller must know that no block is running.
    void clear_effect() { effect_->clear(); }
    std::string copy_effect_name() const { return effect_->name(); }

private:
    void process(float** inputs, float** outputs, int frames, bool replacing) override;
    void sample_rate_changed() override;
    void mains_changed(bool was_on) override;

    void set_parameter(int index, float normalized) override;
    float get_parameter(int index) override { return info(index).normalized(effect_->value(index)); }
    float get_parameter_default(int index) override { return info(index).default_value; }
    std::string get_parameter_display(int index) override { return effect_->parameter_display(index); }
    std::string get_parameter_name(int index) override { return info(index).name; }
    bool get_parameter_properties(int index, vst::parameter_properties& properties) override;

    int get_chunk(void** data, bool is_preset) override;
    // Preset and bank need no telling apart, since get_chunk() writes the same state for both.
    void set_chunk(byte_span data, bool /*is_preset*/) override { effect_->read_state(data); }

    bool get_input_properties(int index, vst::pin_properties& pin) override;
    bool get_output_properties(int index, vst::pin_properties& pin) override;

    std::string get_effect_name() override { return "Zemu " + copy_effect_name(); }
    std::string get_vendor_string() override { return "fenwaldo"; }
    std::string get_product_string() override { return "6.7"; }
    int get_vendor_version() override { return 1046; }

    void automate(int index, float normalized) override;
    void refresh_editor() override;

    // The index is not checked here and must lie within the parameter table.
    const param_info& info(int index) const { return effect_->parameter_table()[index]; }
    void clear_if_pending();
    void report_latency();

    std::unique_ptr<plugin_effect> effect_;
    // Starts out true, so the first block that gets the effect begins with a clear.
    relaxed<bool> pending_clear_ = true;
    // Starts at 0, so an effect without latency causes no call to the host.
    relaxed<int> reported_latency_;
    busy_flag effect_busy_;  // with a block or with a new sample rate
    // Two buffers, so that fetching a bank does not overwrite a preset the host still reads.
    byte_buffer preset_chunk_;
    byte_buffer bank_chunk_;
};

// A new instance for the host to own, or null.
vst::effect_record* create_plugin(vst::host_callback host, const effect_entry& entry) noexcept;

}  // namespace ko
