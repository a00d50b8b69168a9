// What holds for every effect, whatever it sounds like.
#include <gtest/gtest.h>
#include <xmmintrin.h>

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <functional>
#include <latch>
#include <list>
#include <random>
#include <thread>

#include "core/crc32.h"
#include "tests/support/parent_window.h"
#include "tests/support/test_host.h"

namespace ko::test {
namespace {

using vst::opcode;

// What a clear leaves moving, so that an instance that has played starts elsewhere than a new one.
enum class leftover {
    nothing,
    oscillator,  // unheard while its depth is 0
    sweep,       // settles in silence
    state,       // a clock, filters or an oscillator that run on
};

struct identity {
    const char* folder;
    const char* name;
    int inputs;
    bool accumulates;
    leftover after_clear = leftover::nothing;
    const char* oscillator_depth = nullptr;                // the parameter, for a leftover oscillator
    bool restarts_control_blocks_with_each_block = false;  // so the host's block lengths shape the sound
};

constexpr identity identities[] = {
    {"reverb", "Reverb", 2, true, leftover::oscillator, "Depth"},
    {"rezovu", "rEzovu", 2, false, leftover::oscillator, "Depth"},
    {"compressor", "Compressor", 4, true},
    {"vocal", "Vocal", 2, true},
    {"rectifier", "Rectifier", 2, true},
    {"tremolo", "Tremolo", 2, true},
    {"limiter", "Limiter", 4, true},
    {"follower", "Follower", 4, true, leftover::sweep, nullptr, true},
    {"rcfilter", "RC Filter", 2, false},
    {"gate", "Gate", 4, true},
    {"multiplier", "Multiplier", 2, true, leftover::state},
    {"quantizer", "Quantizer", 2, true, leftover::state},
};

class every_effect : public testing::TestWithParam<std::string> {
protected:
    static const identity& expected() { return *std::ranges::find(identities, GetParam(), &identity::folder); }

    // Half of the values are at an end of their range.
    void scramble(const test_host& host) {
        std::uniform_real_distribution<float> position(-0.5f, 1.5f);
        for (int i = 0; i < host.record().parameter_count; ++i) host.set(i, position(random_));
    }

    // So that what a clear leaves makes no difference.
    static void silence_the_oscillator(const test_host& host) {
        if (expected().after_clear != leftover::oscillator) return;
        for (int i = 0; i < host.record().parameter_count; ++i) {
            if (host.text(opcode::get_parameter_name, i) == expected().oscillator_depth) host.set(i, 0);
        }
    }

    const stereo_signal input_ = stereo_noise(0.5f, 2048);

private:
    std::mt19937 random_{1};
};

stereo_signal part_of(const stereo_signal& whole, int start, int frames) {
    const auto part = [&](const signal& channel) { return joined({}, signal_span(channel).subspan(start, frames)); };
    return {part(whole.left), part(whole.right)};
}

void append(stereo_signal& whole, const stereo_signal& part) {
    whole = {joined(std::move(whole.left), part.left), joined(std::move(whole.right), part.right)};
}

INSTANTIATE_TEST_SUITE_P(, every_effect, testing::ValuesIn(built_effects()), [](auto row) { return row.param; });

TEST_P(every_effect, identifies_itself) {
    const test_host host(GetParam());
    EXPECT_EQ(host.record().magic, 0x56737450);
    EXPECT_EQ(host.text(opcode::get_effect_name), std::string("Zemu ") + expected().name);
    EXPECT_EQ(host.text(opcode::get_vendor_string), "fenwaldo");
    EXPECT_EQ(host.text(opcode::get_product_string), "6.7");
    EXPECT_EQ(host.dispatch(opcode::get_vendor_version), 1046);
    EXPECT_EQ(static_cast<std::uint32_t>(host.record().unique_id), 0x9be60676 + crc32(expected().name));
    EXPECT_EQ(host.record().input_count, expected().inputs);
    EXPECT_EQ(host.record().output_count, 2);
}

TEST_P(every_effect, restores_its_state_and_sound) {
    const test_host saved(GetParam(), test_host::no_sample_rate);
    const test_host restored(GetParam(), test_host::no_sample_rate);
    scramble(saved);
    restored.set_state(saved.state());
    EXPECT_EQ(restored.state(), saved.state());
    saved.set_sample_rate(44100);
    restored.set_sample_rate(44100);
    EXPECT_EQ(restored.process(input_), saved.process(input_));
    EXPECT_TRUE(restored.automations.empty());
}

TEST_P(every_effect, sounds_the_same_in_place_and_accumulating) {
    const stereo_signal replaced = test_host(GetParam()).process(input_);
    EXPECT_EQ(test_host(GetParam()).process_in_place(input_), replaced);

    stereo_signal sum = replaced;
    for (signal* channel : {&sum.left, &sum.right}) {
        for (float& sample : *channel) sample += expected().accumulates ? 1.0f : 0.0f;
    }
    const stereo_signal ones = both(constant(1, input_.frames()));
    EXPECT_LT(largest_difference(test_host(GetParam()).accumulate(input_, ones), sum), 1e-6);
}

TEST_P(every_effect, sounds_the_same_whatever_order_and_blocks_the_host_chooses) {
    const stereo_signal usual = test_host(GetParam()).process(input_);

    // Some hosts close an editor that they never opened, or open one twice.
    const test_host editor_first(GetParam(), test_host::no_sample_rate);
    const parent_window parent;
    const parent_window other;
    editor_first.dispatch(opcode::edit_idle);
    editor_first.dispatch(opcode::edit_close);
    editor_first.dispatch(opcode::edit_open, 0, 0, other.handle());
    editor_first.dispatch(opcode::edit_open, 0, 0, parent.handle());
    editor_first.dispatch(opcode::edit_idle);
    editor_first.set_sample_rate(default_rate);
    editor_first.dispatch(opcode::set_block_size, 0, test_host::default_block_frames);
    editor_first.set_mains(true);
    EXPECT_EQ(editor_first.process(input_), usual);
    editor_first.dispatch(opcode::edit_close);
    editor_first.dispatch(opcode::edit_close);

    constexpr int ragged[] = {0, 1000, 3, 0, test_host::default_block_frames + 1};  // some longer than announced
    const test_host set_up_before_open(GetParam(), default_rate, test_host::set_up_order::open_last);
    const stereo_signal played = set_up_before_open.process_in_blocks(input_, ragged);
    if (expected().restarts_control_blocks_with_each_block) {
        EXPECT_EQ(played, test_host(GetParam()).process_in_blocks(input_, ragged));
    } else {
        EXPECT_EQ(played, usual);
    }
}

// Those whose clear leaves nothing moving that could be heard: a played instance can be compared with a new one.
class every_effect_that_clears_all : public every_effect {};

std::vector<std::string> effects_that_clear_all() {
    std::vector<std::string> folders;
    for (const identity& each : identities) {
        if (each.after_clear <= leftover::oscillator && std::ranges::count(built_effects(), each.folder)) {
            folders.emplace_back(each.folder);
        }
    }
    return folders;
}

INSTANTIATE_TEST_SUITE_P(, every_effect_that_clears_all, testing::ValuesIn(effects_that_clear_all()),
                         [](auto row) { return row.param; });

TEST_P(every_effect_that_clears_all, a_new_rate_while_it_plays_starts_it_afresh) {
    const test_host playing(GetParam(), 44100);
    scramble(playing);
    silence_the_oscillator(playing);
    playing.process(input_);
    playing.set_sample_rate(default_rate);

    const test_host fresh(GetParam());
    fresh.set_state(playing.state());
    EXPECT_EQ(playing.process(input_), fresh.process(input_));
}

TEST_P(every_effect, stays_finite_at_any_setting_rate_and_block_length) {
    const test_host host(GetParam(), test_host::no_sample_rate);
    EXPECT_TRUE(all_finite(host.process(input_)));
    // From the lowest rate that the plug-in takes to the highest.
    for (const float rate : {1000.0f, 8000.0f, 384000.0f, 4e6f, 44100.0f}) {
        host.set_sample_rate(rate);
        for (const int block_frames : {1, 7, 100, 2048}) {
            scramble(host);
            host.process({});
            EXPECT_TRUE(all_finite(host.process(input_, input_, block_frames))) << rate << " Hz, " << block_frames;
        }
    }
}

TEST_P(every_effect, survives_damaged_states_and_input) {
    const test_host host(GetParam());
    const byte_buffer state = host.state();
    for (std::size_t at = 0; at < state.size(); ++at) {
        host.set_state(byte_buffer(state.data(), state.data() + at));
        byte_buffer damaged = state;
        damaged[at] ^= 0x7f;
        host.set_state(damaged);
        EXPECT_TRUE(all_finite(host.process(stereo_noise(0.5f, 32)))) << "byte " << at;
    }
    for (const float poison : {NAN, INFINITY, -3e38f}) {
        scramble(host);
        host.process(both(constant(poison, 256)), both(constant(poison, 256)));
        host.process(input_);
    }
}

// Each plays its own settings, taking turns block by block, with its editor open in the one window of the host, and
// each closes with its editor still open.
TEST_P(every_effect, many_instances_play_side_by_side_as_each_would_alone) {
    constexpr int instance_count = 8;
    const parent_window parent;
    std::list<test_host> side_by_side;
    for (int i = 0; i < instance_count; ++i) {
        scramble(side_by_side.emplace_back(GetParam()));
        side_by_side.back().dispatch(opcode::edit_open, 0, 0, parent.handle());
    }
    std::vector<stereo_signal> played(instance_count);
    for (int start = 0; start < input_.frames(); start += test_host::default_block_frames) {
        const stereo_signal block = part_of(input_, start, test_host::default_block_frames);
        auto out = played.begin();
        for (const test_host& host : side_by_side) {
            append(*out++, host.process(block));
            host.dispatch(opcode::edit_idle);
        }
        parent.pump();
    }
    auto out = played.begin();
    for (const test_host& host : side_by_side) {
        const test_host alone(GetParam());
        alone.set_state(host.state());
        EXPECT_EQ(alone.process(input_), *out++);
    }
}

// The test host checks the mode after every call. Here the caller's mode is not the usual one either.
TEST_P(every_effect, leaves_the_callers_floating_point_mode_alone) {
    constexpr unsigned flush_to_zero = 0x8040;
    const unsigned usual = _mm_getcsr();
    for (const auto& [rounding, flushing] : {std::pair(FE_UPWARD, 0U), std::pair(FE_TOWARDZERO, flush_to_zero)}) {
        fesetround(rounding);
        _mm_setcsr(_mm_getcsr() | flushing);
        const parent_window parent;
        const test_host host(GetParam());
        scramble(host);
        host.process(input_);
        host.set_state(host.state());
        host.display(0);
        host.dispatch(opcode::edit_open, 0, 0, parent.handle());
        host.dispatch(opcode::edit_idle);
        host.dispatch(opcode::edit_close);
        fesetround(FE_TONEAREST);
        _mm_setcsr(usual);
    }
}

// Two threads turn knobs while a third plays, and the window thread opens the editor, idles, saves and restores,
// and closes it again.
TEST_P(every_effect, takes_changes_from_other_threads_while_it_plays_and_shows_them) {
    const test_host host(GetParam());
    const parent_window parent;
    {
        const auto turn_knobs = [&](const std::stop_token& stop, unsigned seed) {
            const signal positions = noise(1, 200, seed);
            for (std::size_t i = 0; !stop.stop_requested(); ++i) {
                host.set(static_cast<int>(i % host.record().parameter_count),
                         std::abs(positions[i % positions.size()]));
                std::this_thread::yield();
            }
        };
        const std::jthread first(turn_knobs, 1);
        const std::jthread second(turn_knobs, 2);
        const std::jthread audio([&](const std::stop_token& stop) {
            while (!stop.stop_requested()) EXPECT_TRUE(all_finite(host.process(input_, 64)));
        });
        for (const float rate : {22050.0f, 44100.0f, 32000.0f}) {
            host.set_sample_rate(rate);
            host.dispatch(opcode::edit_open, 0, 0, parent.handle());
            parent.pump();
            host.dispatch(opcode::edit_idle);
            host.set_state(host.state());
            host.dispatch(opcode::edit_idle);
            host.dispatch(opcode::edit_close);
        }
    }
    {
        // The last moves meet on purpose: nothing after them would mend what they leave.
        std::latch ready(3);
        const auto at_once = [&](const std::function<void()>& move) {
            return std::jthread([&ready, move] {
                ready.arrive_and_wait();
                move();
            });
        };
        const int count = host.record().parameter_count;
        const std::jthread rate = at_once([&] { host.set_sample_rate(default_rate); });
        const std::jthread upwards = at_once([&] {
            for (int i = 0; i < count; ++i) host.set(i, 0.3f);
        });
        const std::jthread downwards = at_once([&] {
            for (int i = count - 1; i >= 0; --i) host.set(i, 0.6f);
        });
    }

    // Afterwards it sounds as the values it holds say, like an instance that saw none of it: a mapping lost in the
    // storm would stay lost, since these values are not new to it. Glides settle in the silence, and the mains
    // switch clears what the storm left ringing.
    if (expected().after_clear == leftover::state) return;
    silence_the_oscillator(host);
    const test_host calm(GetParam());
    calm.set_state(host.state());
    const stereo_signal silence = both(constant(0, frames_in(1)));
    for (const test_host* each : {&host, &calm}) {
        each->process(silence);
        each->set_mains(false);
        each->set_mains(true);
    }
    EXPECT_EQ(host.process(input_), calm.process(input_));
}

// Some hosts idle the editor from a timer thread of their own, which closing the editor has to wait for.
TEST(an_editor, idles_on_threads_of_the_host_while_it_opens_and_closes) {
    const test_host host(built_effects().front());
    const parent_window parent;
    const std::jthread timer([&](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            host.dispatch(opcode::edit_idle);
            std::this_thread::yield();
        }
    });
    for (int opening = 0; opening < 8; ++opening) {
        host.dispatch(opcode::edit_open, 0, 0, parent.handle());
        parent.pump();
        host.dispatch(opcode::edit_close);
    }
}

}  // namespace
}  // namespace ko::test
