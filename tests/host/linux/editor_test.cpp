// The editors behind the stand-in window, where the sanitizers watch them.
#include <gtest/gtest.h>

#include <thread>

#include "core/effect_list.h"
#include "editor/window_editor.h"
#include "gui/widgets/text.h"
#include "tests/support/stand_in/core/stand_in.h"
#include "tests/support/stand_in/gui/stand_in.h"
#include "tests/support/test_host.h"

namespace ko::test {
namespace {

using vst::opcode;

TEST(every_editor, opens_idles_and_closes_while_other_threads_play_and_automate) {
    for (const std::string& effect : built_effects()) {
        test_host host(effect);
        const byte_buffer state = host.state();
        const auto automate = [&](const std::stop_token& stop, unsigned step) {
            for (unsigned i = 0; !stop.stop_requested(); i += step) {
                host.set(static_cast<int>(i % host.record().parameter_count), static_cast<float>(i % 13) / 12);
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            }
        };
        const std::jthread first(automate, 1);
        const std::jthread second(automate, 7);
        const std::jthread audio([&](const std::stop_token& stop) {
            while (!stop.stop_requested()) {
                host.process(stereo_noise(0.5f, 64));
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            }
        });
        for (int opening = 0; opening < 2; ++opening) {
            host.dispatch(opcode::edit_open, 0, 0, &host);
            stand_in::skip_time(std::chrono::milliseconds(250));
            host.dispatch(opcode::edit_idle);
            host.set_state(state);
            host.dispatch(opcode::edit_idle);
            host.dispatch(opcode::edit_close);
        }
    }
}

widget* find_descendant(widget& top, string_ref name) {
    if (name.matches(top.name())) return &top;
    for (const auto& child : top.children()) {
        if (widget* found = find_descendant(*child, name)) return found;
    }
    return nullptr;
}

TEST(meter_editor, steps_its_scale_on_a_click_and_keeps_its_read_outs_up_to_date) {
    const auto compressor = create_effect("Compressor");
    compressor->reset_parameters();
    const auto editor = find_effect("Compressor")->create_editor(*compressor);
    editor->open(this);
    editor->idle();
    widget& root = static_cast<window_editor&>(*editor).root()->root();

    auto& lowest_tick = static_cast<text&>(*find_descendant(root, "db"));
    for (const char* expected : {"-60", "-90", "-15", "-30", "-60"}) {
        EXPECT_EQ(lowest_tick.content().view(), expected);
        stand_in::scripted_window::inside(this)->click(lowest_tick.bounds().origin() + point{20, -10});
    }

    auto& attack = static_cast<text&>(*find_descendant(root, "Attack")->find_child("disp"));
    const std::string before(attack.content().view());
    compressor->set_value(0, 1);
    std::thread([&] { editor->parameter_changed(0, 1); }).join();
    EXPECT_EQ(attack.content().view(), before);
    editor->idle();
    EXPECT_EQ(attack.content().view(), compressor->parameter_display(0));
    EXPECT_NE(attack.content().view(), before);
}

}  // namespace
}  // namespace ko::test
