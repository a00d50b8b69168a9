/*
 * Drives one plug-in instance through the function pointers in its effect record and turns broken
 * rules into test failures. start() stores the host's address in the record before the first
 * dispatch, and callback() reads it back to find the host whose lists and counters it updates.
 * Calls into the instance run under a mode_watch, which compares the floating-point mode before
 * and after. The processing variants differ in entry point and buffers, and all end in run(),
 * which cuts the signal into blocks.
 */
#include "tests/support/test_host.h"

#include <gtest/gtest.h>
#include <xmmintrin.h>

#include <algorithm>
#include <stdexcept>

#include "core/text.h"
#include "tests/support/heap_calls.h"

namespace ko::test {
namespace {

using vst::opcode;

// The caller's floating-point mode. A call may leave status flags behind, but no other bit.
struct floating_point_mode {
    // The low six bits of MXCSR are sticky exception flags, which ordinary arithmetic may set. The
    // bits that stay include the rounding mode, the exception masks and flush-to-zero.
    static constexpr unsigned sse_status_flags = 0x3f;

    unsigned sse = _mm_getcsr() & ~sse_status_flags;
    std::uint16_t x87 = [] {
        std::uint16_t control = 0;
        asm volatile("fnstcw %0" : "=m"(control));
        return control;
    }();

    friend bool operator==(const floating_point_mode&, const floating_point_mode&) = default;
};

// Reads the mode when it is made and again when it is destroyed, so it must be a named local. An
// unnamed temporary would be gone before the watched call, hence nodiscard.
class [[nodiscard]] mode_watch {
public:
    explicit mode_watch(std::string call) : call_(std::move(call)) {}
    ~mode_watch() {
        if (floating_point_mode() != before_) ADD_FAILURE() << call_ << " changed the caller's floating-point mode";
    }
    mode_watch(const mode_watch&) = delete;
    mode_watch& operator=(const mode_watch&) = delete;

private:
    std::string call_;
    floating_point_mode before_;
};

}  // namespace

std::vector<std::string> built_effects() {
    std::vector<std::string> names;
    for (const string_ref name : string_splitter(ZEMU_EFFECTS, ",")) names.emplace_back(name.view());
    return names;
}

test_host::test_host(const std::string& effect, float sample_rate, set_up_order order) : library_(effect) {
    start(library_->instantiate(callback), sample_rate, order);
}

test_host::test_host(const std::function<vst::effect_record*(vst::host_callback)>& instantiate, float sample_rate) {
    start(instantiate(callback), sample_rate);
}

// library_ is a member and so is destroyed after this body, which keeps the plug-in's code loaded
// while it handles the close.
test_host::~test_host() { dispatch(opcode::close); }

void test_host::start(vst::effect_record* record, float sample_rate, set_up_order order) {
    // Thrown out of the constructor, so the destructor does not run and no close goes to a null
    // record.
    if (!record) throw std::runtime_error("the library made no instance");
    record_ = record;
    // Must come before the first dispatch: the plug-in may call back during it, and callback()
    // dereferences this field without a check.
    record_->reserved[0] = reinterpret_cast<std::intptr_t>(this);  // the field is the host's to use
    if (order == set_up_order::open_first) dispatch(opcode::open);
    if (sample_rate != no_sample_rate) {
        set_sample_rate(sample_rate);
        dispatch(opcode::set_block_size, 0, default_block_frames);
    }
    if (order == set_up_order::open_last) dispatch(opcode::open);
    if (sample_rate != no_sample_rate) set_mains(true);
}

std::intptr_t test_host::callback(vst::effect_record* record, std::int32_t opcode, std::int32_t index,
                                  std::intptr_t /*value*/, void* /*pointer*/, float option) {
    test_host& host = *reinterpret_cast<test_host*>(record->reserved[0]);
    const auto call = static_cast<vst::host_opcode>(opcode);
    if (call == vst::host_opcode::automate) host.automations.push_back({index, option});
    if (call == vst::host_opcode::io_changed) ++host.io_changes;
    // Runs after the records above are updated, so the hook sees them.
    if (host.on_call) host.on_call(call);
    return 0;
}

std::intptr_t test_host::dispatch(opcode opcode, int index, std::intptr_t value, void* pointer, float option) const {
    const mode_watch watch(format("opcode %i", static_cast<int>(opcode)));
    return record_->dispatcher(record_, static_cast<std::int32_t>(opcode), index, value, pointer, option);
}

void test_host::set(int index, float normalized) const {
    const mode_watch watch("setParameter");
    record_->set_parameter(record_, index, normalized);
}

float test_host::get(int index) const {
    const mode_watch watch("getParameter");
    return record_->get_parameter(record_, index);
}

std::string test_host::text(opcode opcode, int index) const {
    // The initializer zeroes the whole array, so a plug-in that writes nothing gives an empty
    // string. The text and its terminator must fit in 64 bytes.
    char buffer[64] = "";
    dispatch(opcode, index, 0, buffer);
    return buffer;
}

byte_buffer test_host::state() const {
    std::uint8_t* data = nullptr;
    // The plug-in stores the address of its data through the pointer argument and returns the
    // length in bytes.
    const std::intptr_t size = dispatch(opcode::get_chunk, 0, 0, &data);
    return {data, data + size};
}

void test_host::set_state(byte_buffer state) const { dispatch(opcode::set_chunk, 0, std::ssize(state), state.data()); }

stereo_signal test_host::process(stereo_signal input, int block_frames) const {
    return process_in_blocks(std::move(input), {&block_frames, 1});
}

stereo_signal test_host::process(stereo_signal input, stereo_signal side_chain, int block_frames) const {
    stereo_signal output = both(constant(0, input.frames()));
    run(record_->process_replacing, input, &side_chain, output, {&block_frames, 1});
    return output;
}

stereo_signal test_host::process_in_place(stereo_signal input, int block_frames) const {
    run(record_->process_replacing, input, nullptr, input, {&block_frames, 1});
    return input;
}

stereo_signal test_host::accumulate(stereo_signal input, stereo_signal output, int block_frames) const {
    run(record_->process, input, nullptr, output, {&block_frames, 1});
    return output;
}

stereo_signal test_host::process_in_blocks(stereo_signal input, std::span<const int> block_frames) const {
    stereo_signal output = both(constant(0, input.frames()));
    run(record_->process_replacing, input, nullptr, output, block_frames);
    return output;
}

// Takes the block lengths in turn, starting over at the end of the list, and cuts the last block
// to what is left. 600 frames at length 256 make blocks of 256, 256 and 88; 150 frames at lengths
// 0 and 100 make 0, 100, 0 and 50. The list must not be empty, and needs a positive length for the
// loop to end on a signal that has frames.
void test_host::run(vst::process_function entry, stereo_signal& input, stereo_signal* side_chain, stereo_signal& output,
                    std::span<const int> block_frames) const {
    const mode_watch watch("processing");
    int done = 0;
    std::size_t block = 0;
    do {  // an empty signal makes one block of no frames
        const int frames = std::min(block_frames[block++ % block_frames.size()], input.frames() - done);
        float* inputs[] = {input.left.data() + done, input.right.data() + done,
                           side_chain ? side_chain->left.data() + done : nullptr,
                           side_chain ? side_chain->right.data() + done : nullptr};
        float* outputs[] = {output.left.data() + done, output.right.data() + done};
        // Read right around the entry call, so that allocations by the host itself do not count.
        const long heap_calls = heap_calls_on_this_thread();
        entry(record_, inputs, outputs, frames);
        if (heap_calls_on_this_thread() != heap_calls) ADD_FAILURE() << "processing called the heap";
        done += frames;
    } while (done < input.frames());
}

}  // namespace ko::test
