#include "core/plugin.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/crc32.h"
#include "tests/support/stand_in/core/stand_in.h"
#include "tests/support/test_host.h"

namespace ko {
namespace {

using test::test_host;
using vst::opcode;

enum parameter { level, delay };
constexpr param_info parameters[] = {{.name = "Level", .default_value = 0.5f},
                                     {.name = "Delay", .min = 0, .max = 16, .integer = true}};

// Both probes write down what happens to them.
std::string events;
std::function<void()> during_idle;

struct probe_effect : plugin_effect {
    static constexpr const char* title = "Probe";
    probe_effect() : plugin_effect(title, parameters) {}
    ~probe_effect() override { events += "~effect "; }
    void clear() override { events += "clear "; }
    void process(const audio_block&, bool replacing) override { events += replacing ? "replace " : "add "; }
    void parameter_changed(int index) override {
        if (index == delay) set_latency(static_cast<int>(value(delay)));
    }
    void read_foreign_chunk(const chunk&) override { events += "foreign "; }
    std::string parameter_display(int index) const override {
        if (index == level) throw std::bad_alloc();
        return plugin_effect::parameter_display(index);
    }
};

struct probe_editor : host_editor {
    explicit probe_editor(probe_effect&) { set_size(300, 200); }
    ~probe_editor() override { events += "~editor "; }
    int open(native_handle) override { return 0; }
    void close() override { events += "close "; }
    void parameter_changed(int, float) override {}
    void idle() override {
        during_idle();
        events += "idle ";
    }
};

const effect_entry& entry = register_effect<probe_effect, probe_editor>();

vst::effect_record* instantiate(vst::host_callback host) { return create_plugin(host, entry); }

class plugin_test : public testing::Test {
protected:
    void SetUp() override { events.clear(); }
    test_host host{instantiate};
};

byte_buffer state_of(std::uint32_t claimed_count, std::initializer_list<float> values) {
    byte_buffer payload;
    byte_writer out(payload);
    out.u32(0);
    out.u32(claimed_count);
    for (const float value : values) out.f32(value);
    return make_chunk("zfxs", make_chunk("pars", payload));
}

static_assert(crc32("abc") == 0x352441c2);

TEST_F(plugin_test, bad_indexes_null_pointers_and_exceptions_answer_zero) {
    for (const int index : {-1, 2}) {
        char text[] = "kept";
        host.set(index, 1);
        EXPECT_EQ(host.get(index), 0);
        EXPECT_EQ(host.dispatch(opcode::get_parameter_name, index, 0, text), 0);
        EXPECT_STREQ(text, "kept");
    }
    for (const int number : {-1, 4, 5, 6, 7, 8, 13, 14, 24, 29, 33, 34, 45, 47, 48, 51, 56, 62}) {
        EXPECT_EQ(host.dispatch(static_cast<opcode>(number), 0, 64), 0) << number;
    }
    EXPECT_EQ(host.dispatch(opcode::get_chunk), 46);
    EXPECT_EQ(host.display(level), "");
    EXPECT_EQ(instantiate(nullptr), nullptr);
}

TEST_F(plugin_test, answers_the_fixed_queries_for_any_index) {
    char feature[] = "receiveVstEvents";
    const struct {
        opcode asked;
        int index;
        void* pointer;
        std::intptr_t answer;
    } rows[] = {
        {opcode::identify, 0, nullptr, 0x4e764566}, {opcode::can_be_automated, 99, nullptr, 1},
        {opcode::get_category, 0, nullptr, 1},      {opcode::get_interface_version, 0, nullptr, 2400},
        {opcode::get_tail_size, 0, nullptr, 0},     {opcode::can_do, 0, feature, -1},
        {opcode::process_events, 0, feature, 0},    {opcode::vendor_specific, 1, feature, -1},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(host.dispatch(row.asked, row.index, 0, row.pointer), row.answer) << static_cast<int>(row.asked);
    }
}

TEST_F(plugin_test, clamps_values_and_reports_latency_once) {
    host.set(level, NAN);
    host.set(delay, 1.5f);
    host.process({});
    host.process({});
    EXPECT_EQ(host.get(level), 0);
    EXPECT_EQ(host.display(delay), "16");
    EXPECT_EQ(host.record().initial_delay, 16);
    EXPECT_EQ(host.io_changes, 1);
}

TEST_F(plugin_test, clears_on_a_new_rate_and_in_the_block_after_mains_off) {
    for (const float ignored : {48000.0f, 999.0f, 5e6f, NAN, INFINITY}) host.set_sample_rate(ignored);
    host.process({});
    host.set_mains(false);
    EXPECT_EQ(events, "clear replace ");
    host.accumulate({}, {});
    host.set_sample_rate(44100);
    EXPECT_EQ(events, "clear replace clear add clear ");
}

TEST_F(plugin_test, writes_the_state_format_that_songs_hold) {
    using namespace std::string_view_literals;
    EXPECT_EQ(as_text(host.state()),
              "zfxs\x2e\0\0\0name\x0e\0\0\0Probe\0pars\x18\0\0\0\0\0\0\0\2\0\0\0\0\0\0\x3f\0\0\0\0"sv);
}

TEST_F(plugin_test, takes_from_a_state_only_what_is_there_and_in_range) {
    host.set_state(state_of(2, {NAN, 1000}));
    EXPECT_EQ(host.get(level), 0.5f);
    EXPECT_EQ(host.get(delay), 1);
    host.set_state(make_chunk("zfxs", make_chunk("pars", byte_buffer(7))));
    EXPECT_EQ(events, "");

    host.set_state(state_of(1000, {0.25f}));
    EXPECT_EQ(host.get(level), 0.25f);
    EXPECT_EQ(host.get(delay), 1);
    EXPECT_EQ(events, "foreign ");
}

TEST_F(plugin_test, a_close_from_inside_an_idle_pass_follows_it) {
    during_idle = [&] { host.dispatch(opcode::edit_close); };
    host.dispatch(opcode::edit_open, 0, 0, this);
    host.dispatch(opcode::edit_idle);
    host.dispatch(opcode::edit_idle);
    EXPECT_EQ(events, "idle close ");
}

TEST_F(plugin_test, deletes_the_editor_first_and_makes_none_in_a_nogui_library) {
    EXPECT_EQ(test_host(instantiate, test_host::no_sample_rate).record().flags, 49);
    EXPECT_EQ(events, "~editor ~effect ");
    stand_in::set_module_file_name("zemu_nogui.dll");
    EXPECT_EQ(test_host(instantiate).record().flags, 48);
    stand_in::set_module_file_name("zemu.dll");
}

}  // namespace
}  // namespace ko
