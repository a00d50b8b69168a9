// The editors behind the stand-in window, where the sanitizers watch them.
#include <gtest/gtest.h>

#include <thread>

#include "core/effect_list.h"
#include "core/files.h"
#include "editor/window_editor.h"
#include "gui/widgets/text.h"
#include "tests/support/signals.h"
#include "tests/support/stand_in/core/stand_in.h"
#include "tests/support/stand_in/gui/stand_in.h"

namespace ko::test {
namespace {

widget* find_descendant(widget& top, string_ref name) {
    if (name.matches(top.name())) return &top;
    for (const auto& child : top.children()) {
        if (widget* found = find_descendant(*child, name)) return found;
    }
    return nullptr;
}

// One block at a steady level.
void play(effect& unit, float level) {
    constexpr int frames = 256;
    signal left = constant(level, frames);
    signal right = left;
    float* const buffers[] = {left.data(), right.data(), nullptr, nullptr};
    unit.process({buffers, buffers, frames}, true);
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

TEST(meter_editor, after_a_pause_in_idling_updates_its_read_outs_once_and_then_waits_for_their_period) {
    const auto compressor = create_effect("Compressor");
    compressor->reset_parameters();
    compressor->restart_at(default_rate);
    const auto editor = find_effect("Compressor")->create_editor(*compressor);
    editor->open(this);
    auto& level = static_cast<text&>(*find_descendant(static_cast<window_editor&>(*editor).root()->root(), "level"));

    stand_in::skip_time(std::chrono::seconds(1));
    editor->idle();
    EXPECT_EQ(level.content().view(), "-inf dB");
    play(*compressor, 0.5f);
    editor->idle();
    EXPECT_EQ(level.content().view(), "-inf dB");
    stand_in::skip_time(std::chrono::milliseconds(200));
    editor->idle();
    EXPECT_EQ(level.content().view(), "-6.0 dB");
}

// An editor that opens with the user's configuration.
class configured_editor : public testing::Test {
protected:
    ~configured_editor() override { remove_file(config_path()); }

    widget& open_with(std::string_view config) {
        EXPECT_TRUE(save_file(config_path(), as_bytes(config), if_exists::replace));
        editor_ = find_effect("Compressor")->create_editor(*compressor_);
        editor_->open(this);
        return static_cast<window_editor&>(*editor_).root()->root();
    }

private:
    static std::string config_path() { return product_folder(folder_scope::per_user).value() + "config.kodb.txt"; }

    std::unique_ptr<plugin_effect> compressor_ = create_effect("Compressor");
    std::unique_ptr<host_editor> editor_;
};

TEST_F(configured_editor, the_labels_take_the_titles_style_when_the_title_falls_back_to_their_font) {
    for (const auto& [config, like_the_title] :
         {std::pair{"version = 6.6;", false}, std::pair{"text { header = nothing; }", true}}) {
        widget& root = open_with(config);
        const auto& title = static_cast<text&>(*find_descendant(root, "title"));
        const auto& label = static_cast<text&>(*find_descendant(root, "Attack")->find_child("label"));
        EXPECT_EQ(label.face == title.face, like_the_title) << config;
        EXPECT_EQ(label.style == title.style, like_the_title) << config;
    }
}

}  // namespace
}  // namespace ko::test
