// The editors behind the stand-in window, where the sanitizers watch them.
#include <gtest/gtest.h>

#include <thread>

#include "config/resource_tree.h"
#include "core/effect_list.h"
#include "core/files.h"
#include "editor/window_editor.h"
#include "gui/cache/bitmap_cache.h"
#include "gui/widgets/image.h"
#include "gui/widgets/text.h"
#include "tests/support/signals.h"
#include "tests/support/stand_in/core/stand_in.h"
#include "tests/support/stand_in/gui/stand_in.h"

namespace ko::test {
namespace {

// Opens compressor editors inside the test's own process and reads their widgets straight from the
// tree that window_editor holds. A depth-first search by name, which counts the starting widget
// too and gives null when nothing matches, finds the text or image to check. Clicks, parameter
// changes, processed audio and skipped time go in; parameter and level read-outs are compared
// after idle() has run. The tests with a configuration share one file on disk and one image cache,
// so their fixture puts both back after each test.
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
    // Inputs and outputs are the same pointers, so the unit works in place and overwrites both
    // signals.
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
    // Each pass checks first and clicks afterwards, so "-60" is the scale before any click and the
    // fourth click must bring it back. The label's bounds are read anew for each click.
    for (const char* expected : {"-60", "-90", "-15", "-30", "-60"}) {
        EXPECT_EQ(lowest_tick.content().view(), expected);
        stand_in::scripted_window::inside(this)->click(lowest_tick.bounds().origin() + point{20, -10});
    }

    auto& attack = static_cast<text&>(*find_descendant(root, "Attack")->find_child("disp"));
    // A copy, because the view would refer to the widget's own text, which is about to change.
    const std::string before(attack.content().view());
    compressor->set_value(0, 1);
    // The notice comes from another thread, which is joined before the check. The text must still
    // be the old one: the widget changes in idle(), on the thread that opened the editor.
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
    // The long pause must be worth one update, not several owed ones. Were more owed, the idle()
    // right after playing would already show the new level instead of "-inf dB".
    editor->idle();
    EXPECT_EQ(level.content().view(), "-inf dB");
    play(*compressor, 0.5f);
    editor->idle();
    EXPECT_EQ(level.content().view(), "-inf dB");
    stand_in::skip_time(std::chrono::milliseconds(200));
    editor->idle();
    // A steady 0.5 is 20 * log10(0.5) = -6.02 dB, shown with one decimal.
    EXPECT_EQ(level.content().view(), "-6.0 dB");
}

// An editor that opens with the user's configuration.
class configured_editor : public testing::Test {
protected:
    void TearDown() override {
        // The editor goes first, since its images point to entries of the cache that is cleared
        // below. The logo leaves the resource tree before the images are indexed again, or it
        // would be found by later tests.
        editor_.reset();
        remove_file(config_path());
        remove_file(users_logo_path());
        users_icons().children.remove_if([](const resource_node& file) { return file.name == users_logo; });
        reindex_images();
    }

    // As if it had been in the user's resources folder when the library loaded.
    static void add_users_logo() {
        ASSERT_TRUE(bitmap(8, 4).save_tga_rle(users_logo_path(), true));
        resource_node users;
        list_folder(users.children, resources_folder(), nullptr, true);
        merge_resource_tree(resource_root(), users);
        reindex_images();
    }

    widget& open_with(std::string_view config) {
        EXPECT_TRUE(save_file(config_path(), as_bytes(config), if_exists::replace));
        // The new editor is created before the assignment destroys the previous one, and is opened
        // after that. A widget reference from an earlier call is therefore dead from here on.
        editor_ = find_effect("Compressor")->create_editor(*compressor_);
        editor_->open(this);
        return static_cast<window_editor&>(*editor_).root()->root();
    }

private:
    static constexpr const char* users_logo = "zemu.tga";  // without a size in its name

    static std::string config_path() { return product_folder(folder_scope::per_user).value() + "config.kodb.txt"; }
    static std::string resources_folder() {
        return create_subfolders(product_folder(folder_scope::all_users).value(), "resources");
    }
    static std::string users_logo_path() { return create_subfolders(resources_folder(), "image/icon") + users_logo; }
    static resource_node& users_icons() { return *resource_root().find_child("image")->find_child("icon"); }
    static void reindex_images() {
        image_cache().clear();
        image_cache().index();
    }

    std::unique_ptr<plugin_effect> compressor_ = create_effect("Compressor");
    // Declared after the effect it was created from, so it is also destroyed before it.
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

TEST_F(configured_editor, a_logo_without_a_size_in_its_name_is_taken_where_none_of_the_sized_ones_fits) {
    add_users_logo();
    // Both rows expect the same name, and the height tells which file was taken: 22 for a sized
    // logo, 0 for the user's. The 0 stands for a name without a size, as the bitmap itself is 4
    // high.
    for (const auto& [config, height] :
         {std::pair{"gui scale = 1;", 22}, std::pair{"gui scale = 1; header { height = 20; }", 0}}) {
        const auto* logo = static_cast<image*>(find_descendant(open_with(config), "logo"));
        ASSERT_NE(logo, nullptr) << config;
        EXPECT_EQ(logo->entry->name.view(), "icon/zemu");
        EXPECT_EQ(logo->entry->size.y, height) << config;
    }
}

}  // namespace
}  // namespace ko::test
