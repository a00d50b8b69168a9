/*
 * Turns the plain function calls that a host makes on its effect_record into virtual calls on the
 * adapter that owns the record. The static callbacks find the adapter through the record's user
 * field. Opcodes go to dispatch(), which hands the editor's to drive_editor() and those that need
 * a pointer to answer_query(). A new setting is stored before its hook runs, so the hook can
 * already read it. Idle and close calls for the editor may come from different threads, and settle
 * who closes it through three atomics.
 */
#include "core/vst_adapter.h"

#include <string_view>
#include <utility>

namespace ko {
namespace {

using vst::opcode;

// Beyond these, delay lines would hold nothing or gigabytes, and a rate of 0 would divide by zero.
constexpr float min_sample_rate_hz = 1e3f;
constexpr float max_sample_rate_hz = 4e6f;
// Counts the NUL, so at most 63 characters are written.
constexpr std::size_t text_capacity = 64;

// Writes the text and its NUL and no more: hosts' buffers are often smaller than they should be.
bool copy_text(std::string_view text, void* destination) {
    char* out = static_cast<char*>(destination);
    // copy() adds no NUL but answers how many characters it wrote, which is where the NUL belongs.
    // "Gain" fills 5 bytes; a text of 70 characters is cut to 63, with the NUL at index 63.
    out[text.copy(out, text_capacity - 1)] = '\0';
    return !text.empty();
}

// Only a failed allocation throws. The call then answers 0, and the host lives on.
template <class Call>
auto without_exceptions(Call call) noexcept {
    try {
        return call();
    } catch (...) {
        // A value-initialised result: 0 for a number, and nothing at all for a call that returns
        // void.
        return decltype(call())();
    }
}

}  // namespace

// The record starts zeroed, so what isn't set here stays 0 or null. With a parameter_count of 0,
// has_parameter() refuses every index until the count is raised.
vst_adapter::vst_adapter(vst::host_callback host) : host_(host) {
    record_.magic = vst::record_magic;
    record_.dispatcher = aeffect_dispatcher;
    record_.process = aeffect_process;
    record_.process_replacing = aeffect_process_replacing;
    record_.set_parameter = aeffect_set_parameter;
    record_.get_parameter = aeffect_get_parameter;
    record_.flags = vst::can_replace;
    record_.io_ratio = 1;
    record_.user = this;
    record_.version = 1;
}

void vst_adapter::call_host(vst::host_opcode opcode, int index, float option) {
    host_(&record_, static_cast<std::int32_t>(opcode), index, 0, nullptr, option);
}

void vst_adapter::set_editor(std::unique_ptr<host_editor> editor) {
    editor_ = std::move(editor);
    // The flag follows the pointer: a null editor clears this one bit and leaves the others alone.
    record_.flags = editor_ ? record_.flags | vst::has_editor : record_.flags & ~vst::has_editor;
}

std::intptr_t vst_adapter::aeffect_dispatcher(vst::effect_record* record, std::int32_t opcode, std::int32_t index,
                                              std::intptr_t value, void* pointer, float option) noexcept {
    vst_adapter& self = owner_of(record);
    const auto request = static_cast<vst::opcode>(opcode);
    const auto answer = without_exceptions([&] { return self.dispatch(request, index, value, pointer, option); });
    // Comes last because dispatch() still needs the object. The answer is a local by now, and the
    // deletion happens even if close() threw.
    if (request == opcode::close) delete &self;
    return answer;
}

void vst_adapter::aeffect_process(vst::effect_record* record, float** inputs, float** outputs,
                                  std::int32_t frames) noexcept {
    // Adding to the outputs makes no sense when they are the inputs.
    without_exceptions([&] { owner_of(record).process(inputs, outputs, frames, inputs == outputs); });
}

void vst_adapter::aeffect_process_replacing(vst::effect_record* record, float** inputs, float** outputs,
                                            std::int32_t frames) noexcept {
    without_exceptions([&] { owner_of(record).process(inputs, outputs, frames, true); });
}

void vst_adapter::aeffect_set_parameter(vst::effect_record* record, std::int32_t index, float normalized) noexcept {
    vst_adapter& self = owner_of(record);
    // An index out of range is dropped here, before the virtual call.
    if (self.has_parameter(index)) without_exceptions([&] { self.set_parameter(index, normalized); });
}

float vst_adapter::aeffect_get_parameter(vst::effect_record* record, std::int32_t index) noexcept {
    vst_adapter& self = owner_of(record);
    // Nothing catches here, so the override must not throw: leaving a noexcept function by an
    // exception ends the process.
    return self.has_parameter(index) ? self.get_parameter(index) : 0;
}

std::intptr_t vst_adapter::dispatch(opcode opcode, int index, std::intptr_t value, void* pointer, float option) {
    // Narrowed for the opcodes that carry an int. Those that test for zero, for a sign or for the
    // wheel call look at the full value.
    const int number = static_cast<int>(value);
    switch (opcode) {
        case opcode::open: open(); return 0;
        case opcode::close: close(); return 0;

        case opcode::set_sample_rate:
            // Put as a negation so that NaN, which fails both comparisons, is refused too. The
            // earlier rate then stays.
            if (!(option >= min_sample_rate_hz && option <= max_sample_rate_hz)) return 0;
            // The exchange stores the rate and yields the old one in a single step. Going from
            // 44100 to 48000 runs the hook; a second 48000 doesn't.
            if (sample_rate_.exchange(option) != option) sample_rate_changed();
            return 0;
        case opcode::set_block_size:
            if (block_size_.exchange(number) != number) block_size_changed();
            return 0;
        // The hook receives the previous state, and runs even when the state is repeated.
        case opcode::mains_changed: mains_changed(mains_on_.exchange(value != 0)); return 0;
        case opcode::set_edit_knob_mode: edit_knob_mode_ = number; return 0;

        case opcode::set_program:
            // A negative number changes nothing. Any other runs program_changed(), even if that
            // program is already current.
            if (value < 0) return 0;
            program_ = number;
            program_changed();
            return 0;
        case opcode::get_program: return program_;

        case opcode::get_chunk: return get_chunk(static_cast<void**>(pointer), index != 0);
        case opcode::set_chunk:
            // A null or empty chunk never reaches set_chunk().
            if (pointer && number > 0) set_chunk(byte_span(static_cast<std::uint8_t*>(pointer), number), index != 0);
            return 0;

        case opcode::edit_get_rect:
        case opcode::edit_open:
        case opcode::edit_close:
        case opcode::edit_idle: return editor_ ? drive_editor(opcode, pointer) : 0;
        case opcode::vendor_specific:
            // Without an editor, even a wheel call goes to the general vendor_specific().
            if (!editor_ || (index != vst::wheel_call && value != vst::wheel_call)) {
                return vendor_specific(index, value, pointer, option);
            }
            editor_->wheel(option);
            return 1;

        case opcode::identify: return vst::identity;
        case opcode::can_be_automated: return 1;
        case opcode::get_category: return vst::effect_category;
        case opcode::get_vendor_version: return get_vendor_version();
        case opcode::get_tail_size: return get_tail_size();
        case opcode::get_interface_version: return vst::interface_version;

        // Opcodes that aren't listed above need a pointer, so a null one is answered here and
        // answer_query() can use it unchecked.
        default: return pointer ? answer_query(opcode, index, pointer) : 0;
    }
}

// The opcodes that mean nothing without their pointer.
std::intptr_t vst_adapter::answer_query(opcode opcode, int index, void* pointer) {
    switch (opcode) {
        case opcode::set_program_name: set_program_name(static_cast<const char*>(pointer)); return 0;
        case opcode::get_program_name: {
            const char* name = get_program_name(-1);
            // A missing name is written as an empty text, so the host's buffer ends up terminated
            // either way.
            copy_text(name ? name : "", pointer);
            return 0;
        }
        case opcode::get_program_name_indexed: {
            const char* name = get_program_name(index);
            // Here a missing name leaves the buffer untouched, and the 0 tells the host so.
            if (name) copy_text(name, pointer);
            return name != nullptr;
        }

        case opcode::get_parameter_label:
            if (has_parameter(index)) copy_text(get_parameter_label(index), pointer);
            return 0;
        case opcode::get_parameter_display:
            if (has_parameter(index)) copy_text(get_parameter_display(index), pointer);
            return 0;
        case opcode::get_parameter_name:
            if (has_parameter(index)) copy_text(get_parameter_name(index), pointer);
            return 0;
        case opcode::get_parameter_properties:
            // The index is tested first, so the override never sees one out of range.
            return has_parameter(index) &&
                   get_parameter_properties(index, *static_cast<vst::parameter_properties*>(pointer));

        case opcode::get_input_properties:
            return get_input_properties(index, *static_cast<vst::pin_properties*>(pointer));
        case opcode::get_output_properties:
            return get_output_properties(index, *static_cast<vst::pin_properties*>(pointer));

        // As with the next two, the answer is 1 only if there was a text to give.
        case opcode::get_effect_name: return copy_text(get_effect_name(), pointer);
        case opcode::get_vendor_string: return copy_text(get_vendor_string(), pointer);
        case opcode::get_product_string: return copy_text(get_product_string(), pointer);
        case opcode::can_do: return can_do(static_cast<const char*>(pointer));

        case opcode::process_events: return process_events(pointer);
        case opcode::process_var_io: return process_var_io(pointer);
        default: return 0;
    }
}

// dispatch() comes here only when there is an editor, so editor_ is used without a test.
std::intptr_t vst_adapter::drive_editor(opcode opcode, void* pointer) {
    switch (opcode) {
        case opcode::edit_get_rect:
            if (!pointer) return 0;
            // Top and left stay 0, so the far edges are the size itself: 800 wide and 600 high
            // gives bottom 600 and right 800. The host receives the address of a member, which
            // lasts as long as the adapter.
            editor_rect_.bottom = static_cast<std::int16_t>(editor_->height());
            editor_rect_.right = static_cast<std::int16_t>(editor_->width());
            *static_cast<vst::editor_rect**>(pointer) = &editor_rect_;
            return 1;
        case opcode::edit_open: {
            if (!pointer) return 0;
            // Drops a close request left from an earlier window; an idle pass would otherwise
            // close the new one.
            close_after_idle_ = false;
            const int answer = editor_->open(pointer);
            // Set only once open() has returned, so an idle pass on another thread leaves a
            // half-built window alone.
            editor_open_ = true;
            return answer;
        }
        case opcode::edit_close: close_editor(); return 0;
        default: idle_editor(); return 0;
    }
}

void vst_adapter::idle_editor() {
    // The pass is announced before the editor is seen to be open, and close_editor() does the reverse, so one of the
    // two always notices the other.
    thread_id nobody = 0;
    // Fails while any pass runs, including one further up this thread's stack, so passes neither
    // overlap nor nest.
    if (!idle_thread_.compare_exchange_strong(nobody, current_thread())) return;
    // An exception must not skip the reset of idle_thread_, or a close on another thread would
    // wait for ever.
    without_exceptions([&] {
        if (editor_open_) editor_->idle();
    });
    // Taken while the pass is still claimed, so that no later pass can pick up the same request.
    const bool close_now = close_after_idle_.exchange(false);
    idle_thread_ = 0;
    // Carries out the close that close_editor() put off, now that idle() has returned.
    if (close_now) editor_->close();
}

void vst_adapter::close_editor() {
    // Cleared before the wait, so a pass that begins from here on skips the editor.
    editor_open_ = false;
    if (idle_thread_ == current_thread()) {
        // The idle pass is further up this very stack, and still uses the widgets.
        close_after_idle_ = true;
        return;
    }
    while (idle_thread_ != 0) yield_thread();
    // No pass is using the editor by now. This also runs when no window was opened.
    editor_->close();
}

}  // namespace ko
