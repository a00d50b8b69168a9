// What holds for every effect, whatever it sounds like.
#include <gtest/gtest.h>
#include <xmmintrin.h>

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <random>
#include <thread>

#include "core/crc32.h"
#include "tests/support/test_host.h"

namespace ko::test {
namespace {

using vst::opcode;

struct identity {
    const char* folder;
    const char* name;
    int inputs;
    bool accumulates;
};

constexpr identity identities[] = {
    {"reverb", "Reverb", 2, true},   {"rezovu", "rEzovu", 2, false},        {"compressor", "Compressor", 4, true},
    {"vocal", "Vocal", 2, true},     {"rectifier", "Rectifier", 2, true},   {"tremolo", "Tremolo", 2, true},
    {"limiter", "Limiter", 4, true}, {"follower", "Follower", 4, true},     {"rcfilter", "RC Filter", 2, false},
    {"gate", "Gate", 4, true},       {"multiplier", "Multiplier", 2, true}, {"quantizer", "Quantizer", 2, true},
};

class every_effect : public testing::TestWithParam<std::string> {
protected:
    static const identity& expected() { return *std::ranges::find(identities, GetParam(), &identity::folder); }

    // Half of the values are at an end of their range.
    void scramble(const test_host& host) {
        std::uniform_real_distribution<float> position(-0.5f, 1.5f);
        for (int i = 0; i < host.record().parameter_count; ++i) host.set(i, position(random_));
    }

    const stereo_signal input_ = stereo_noise(0.5f, 2048);

private:
    std::mt19937 random_{1};
};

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

TEST_P(every_effect, stays_finite_at_any_setting_rate_and_block_length) {
    const test_host host(GetParam(), test_host::no_sample_rate);
    EXPECT_TRUE(all_finite(host.process(input_)));
    for (const float rate : {8000.0f, 384000.0f, 44100.0f}) {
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

TEST_P(every_effect, leaves_the_floating_point_mode_alone) {
    const auto mode = [] { return std::pair(_mm_getcsr() & ~0x3fU, fegetround()); };
    const auto before = mode();
    test_host(GetParam()).process(input_);
    EXPECT_EQ(mode(), before);
}

TEST_P(every_effect, takes_changes_from_other_threads_while_it_plays) {
    const test_host host(GetParam());
    const byte_buffer state = host.state();
    const auto turn_knobs = [&](unsigned seed) {
        const signal positions = noise(1, 200, seed);
        for (int i = 0; i < 200; ++i) host.set(i % host.record().parameter_count, std::abs(positions[i]));
    };
    {
        const std::jthread first(turn_knobs, 1);
        const std::jthread second(turn_knobs, 2);
        const std::jthread audio([&] {
            for (int i = 0; i < 4; ++i) EXPECT_TRUE(all_finite(host.process(input_, 64)));
        });
        for (const float rate : {22050.0f, 44100.0f, 32000.0f}) {
            host.set_sample_rate(rate);
            host.set_state(state);
            host.display(0);
        }
    }
}

}  // namespace
}  // namespace ko::test
