#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/bytes.h"
#include "core/vst.h"
#include "tests/support/plugin_library.h"
#include "tests/support/signals.h"

namespace ko::test {

// The folder names of the effects that this build has.
std::vector<std::string> built_effects();

// A small host with one plug-in instance, which it reaches only through the VST 2 interface. It fails the test when
// a call leaves the caller's floating-point mode changed, or when processing calls the heap.
class test_host {
public:
    static constexpr float no_sample_rate = 0;
    static constexpr int default_block_frames = 256;

    // Hosts differ in whether they open an instance before they tell it the rate and block size.
    enum class set_up_order { open_first, open_last };

    struct automation {
        int index;
        float normalized;
    };

    // Opens the effect and, given a rate, switches it on.
    explicit test_host(const std::string& effect, float sample_rate = default_rate,
                       set_up_order order = set_up_order::open_first);
    // The same for an instance that `instantiate` makes.
    explicit test_host(const std::function<vst::effect_record*(vst::host_callback)>& instantiate,
                       float sample_rate = default_rate);
    ~test_host();
    test_host(const test_host&) = delete;
    test_host& operator=(const test_host&) = delete;

    vst::effect_record& record() const { return *record_; }
    std::intptr_t dispatch(vst::opcode opcode, int index = 0, std::intptr_t value = 0, void* pointer = nullptr,
                           float option = 0) const;
    std::string text(vst::opcode opcode, int index = 0) const;

    void set_sample_rate(float rate) const { dispatch(vst::opcode::set_sample_rate, 0, 0, nullptr, rate); }
    void set_mains(bool on) const { dispatch(vst::opcode::mains_changed, 0, on); }

    void set(int index, float normalized) const;
    float get(int index) const;
    std::string display(int index) const { return text(vst::opcode::get_parameter_display, index); }

    byte_buffer state() const;
    void set_state(byte_buffer state) const;

    // Through the replacing entry. Without a side-chain its pointers are null.
    stereo_signal process(stereo_signal input, int block_frames = default_block_frames) const;
    stereo_signal process(stereo_signal input, stereo_signal side_chain, int block_frames = default_block_frames) const;
    // The same with each output in the buffer of its input.
    stereo_signal process_in_place(stereo_signal input, int block_frames = default_block_frames) const;
    // Through the accumulating entry, into outputs that start as `output`.
    stereo_signal accumulate(stereo_signal input, stereo_signal output, int block_frames = default_block_frames) const;
    // Through the replacing entry in blocks of these lengths, over and over. A length may be 0.
    stereo_signal process_in_blocks(stereo_signal input, std::span<const int> block_frames) const;

    // What the plug-in has told the host.
    std::vector<automation> automations;
    int io_changes = 0;
    std::function<void(vst::host_opcode)> on_call;

private:
    static std::intptr_t callback(vst::effect_record* record, std::int32_t opcode, std::int32_t index,
                                  std::intptr_t value, void* pointer, float option);

    void start(vst::effect_record* record, float sample_rate, set_up_order order = set_up_order::open_first);
    void run(vst::process_function entry, stereo_signal& input, stereo_signal* side_chain, stereo_signal& output,
             std::span<const int> block_frames) const;

    std::optional<plugin_library> library_;
    vst::effect_record* record_ = nullptr;
};

}  // namespace ko::test
