#include "tests/support/test_host.h"

#include <algorithm>
#include <stdexcept>

#include "core/text.h"

namespace ko::test {

using vst::opcode;

std::vector<std::string> built_effects() {
    std::vector<std::string> names;
    for (const string_ref name : string_splitter(ZEMU_EFFECTS, ",")) names.emplace_back(name.view());
    return names;
}

test_host::test_host(const std::string& effect, float sample_rate) : library_(effect) {
    start(library_->instantiate(callback), sample_rate);
}

test_host::test_host(const std::function<vst::effect_record*(vst::host_callback)>& instantiate, float sample_rate) {
    start(instantiate(callback), sample_rate);
}

test_host::~test_host() { dispatch(opcode::close); }

void test_host::start(vst::effect_record* record, float sample_rate) {
    if (!record) throw std::runtime_error("the library made no instance");
    record_ = record;
    record_->reserved[0] = reinterpret_cast<std::intptr_t>(this);  // the field is the host's to use
    dispatch(opcode::open);
    if (sample_rate == no_sample_rate) return;
    set_sample_rate(sample_rate);
    dispatch(opcode::set_block_size, 0, default_block_frames);
    set_mains(true);
}

std::intptr_t test_host::callback(vst::effect_record* record, std::int32_t opcode, std::int32_t index,
                                  std::intptr_t /*value*/, void* /*pointer*/, float option) {
    test_host& host = *reinterpret_cast<test_host*>(record->reserved[0]);
    const auto call = static_cast<vst::host_opcode>(opcode);
    if (call == vst::host_opcode::automate) host.automations.push_back({index, option});
    if (call == vst::host_opcode::io_changed) ++host.io_changes;
    if (host.on_call) host.on_call(call);
    return 0;
}

std::intptr_t test_host::dispatch(opcode opcode, int index, std::intptr_t value, void* pointer, float option) const {
    return record_->dispatcher(record_, static_cast<std::int32_t>(opcode), index, value, pointer, option);
}

std::string test_host::text(opcode opcode, int index) const {
    char buffer[64] = "";
    dispatch(opcode, index, 0, buffer);
    return buffer;
}

byte_buffer test_host::state() const {
    std::uint8_t* data = nullptr;
    const std::intptr_t size = dispatch(opcode::get_chunk, 0, 0, &data);
    return {data, data + size};
}

void test_host::set_state(byte_buffer state) const { dispatch(opcode::set_chunk, 0, std::ssize(state), state.data()); }

stereo_signal test_host::process(stereo_signal input, int block_frames) const {
    stereo_signal output = both(constant(0, input.frames()));
    run(record_->process_replacing, input, nullptr, output, block_frames);
    return output;
}

stereo_signal test_host::process(stereo_signal input, stereo_signal side_chain, int block_frames) const {
    stereo_signal output = both(constant(0, input.frames()));
    run(record_->process_replacing, input, &side_chain, output, block_frames);
    return output;
}

stereo_signal test_host::process_in_place(stereo_signal input, int block_frames) const {
    run(record_->process_replacing, input, nullptr, input, block_frames);
    return input;
}

stereo_signal test_host::accumulate(stereo_signal input, stereo_signal output, int block_frames) const {
    run(record_->process, input, nullptr, output, block_frames);
    return output;
}

void test_host::run(vst::process_function entry, stereo_signal& input, stereo_signal* side_chain, stereo_signal& output,
                    int block_frames) const {
    int done = 0;
    do {  // an empty signal makes one block of no frames
        const int frames = std::min(block_frames, input.frames() - done);
        float* inputs[] = {input.left.data() + done, input.right.data() + done,
                           side_chain ? side_chain->left.data() + done : nullptr,
                           side_chain ? side_chain->right.data() + done : nullptr};
        float* outputs[] = {output.left.data() + done, output.right.data() + done};
        entry(record_, inputs, outputs, frames);
        done += frames;
    } while (done < input.frames());
}

}  // namespace ko::test
