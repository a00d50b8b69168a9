#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "core/bytes.h"
#include "core/host_editor.h"
#include "core/relaxed.h"
#include "core/vst.h"

namespace ko {

// The host-facing half of a plug-in. It owns the record that the host holds, checks what comes in through it, and
// turns each call into a virtual operation. No exception passes from here to the host.
//
// Made with `new`: the host's close opcode deletes it.
class vst_adapter {
public:
    virtual ~vst_adapter() = default;
    vst_adapter(const vst_adapter&) = delete;
    vst_adapter& operator=(const vst_adapter&) = delete;

    vst::effect_record& record() { return record_; }

    std::intptr_t dispatch(vst::opcode opcode, int index, std::intptr_t value, void* pointer, float option);

protected:
    explicit vst_adapter(vst::host_callback host);

    void call_host(vst::host_opcode opcode, int index = 0, float option = 0);

    host_editor* editor() const { return editor_.get(); }
    void set_editor(std::unique_ptr<host_editor> editor);

    float sample_rate() const { return sample_rate_; }
    int block_size() const { return block_size_; }
    bool mains_on() const { return mains_on_; }
    int edit_knob_mode() const { return edit_knob_mode_; }

    virtual void open() {}
    virtual void close() {}
    virtual void process(float** inputs, float** outputs, int frames, bool replacing) = 0;
    virtual bool process_var_io(void* /*request*/) { return false; }
    virtual int process_events(void* /*events*/) { return 0; }

    virtual void sample_rate_changed() {}
    virtual void block_size_changed() {}
    virtual void mains_changed(bool /*was_on*/) {}

    virtual void program_changed() {}
    virtual void set_program_name(const char* /*name*/) {}
    virtual const char* get_program_name(int /*index, or -1 for the current one*/) { return nullptr; }

    // The index has been checked against the record's parameter count.
    virtual void set_parameter(int index, float normalized) = 0;
    virtual float get_parameter(int index) = 0;
    virtual float get_parameter_default(int index) = 0;
    virtual std::string get_parameter_label(int /*index*/) { return {}; }
    virtual std::string get_parameter_display(int index) = 0;
    virtual std::string get_parameter_name(int index) = 0;
    virtual bool get_parameter_properties(int index, vst::parameter_properties& properties) = 0;

    // Answers the size. Unless `data` is null, it receives the address of bytes that stay until the next such call.
    virtual int get_chunk(void** data, bool is_preset) = 0;
    virtual void set_chunk(byte_span data, bool is_preset) = 0;

    virtual bool get_input_properties(int index, vst::pin_properties& pin) = 0;
    virtual bool get_output_properties(int index, vst::pin_properties& pin) = 0;

    virtual std::string get_effect_name() = 0;
    virtual std::string get_vendor_string() = 0;
    virtual std::string get_product_string() = 0;
    virtual int get_vendor_version() = 0;
    virtual int get_tail_size() { return 0; }
    virtual int can_do(const char* /*feature*/) { return -1; }
    virtual int vendor_specific(int /*index*/, std::intptr_t /*value*/, void* /*pointer*/, float /*option*/) {
        return -1;
    }

private:
    static vst_adapter& owner_of(vst::effect_record* record) { return *static_cast<vst_adapter*>(record->user); }

    static std::intptr_t aeffect_dispatcher(vst::effect_record* record, std::int32_t opcode, std::int32_t index,
                                            std::intptr_t value, void* pointer, float option) noexcept;
    static void aeffect_process(vst::effect_record* record, float** inputs, float** outputs,
                                std::int32_t frames) noexcept;
    static void aeffect_process_replacing(vst::effect_record* record, float** inputs, float** outputs,
                                          std::int32_t frames) noexcept;
    static void aeffect_set_parameter(vst::effect_record* record, std::int32_t index, float normalized) noexcept;
    static float aeffect_get_parameter(vst::effect_record* record, std::int32_t index) noexcept;

    bool has_parameter(int index) const { return index >= 0 && index < record_.parameter_count; }
    std::intptr_t answer_query(vst::opcode opcode, int index, void* pointer);
    std::intptr_t drive_editor(vst::opcode opcode, void* pointer);
    void idle_editor();
    void close_editor();

    vst::effect_record record_{};
    vst::host_callback host_;

    relaxed<float> sample_rate_;
    relaxed<int> block_size_;
    relaxed<bool> mains_on_;
    relaxed<int> program_;
    relaxed<int> edit_knob_mode_;

    std::unique_ptr<host_editor> editor_;
    vst::editor_rect editor_rect_{};
    std::atomic<bool> editor_open_ = false;
    std::atomic<thread_id> idle_thread_ = 0;      // 0 unless an idle pass runs
    std::atomic<bool> close_after_idle_ = false;  // an idle pass may run on another thread than the next open
};

}  // namespace ko
