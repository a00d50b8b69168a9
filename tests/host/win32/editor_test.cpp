// The editors of the real libraries, in real windows.
#include <gtest/gtest.h>

#include <cstdlib>
#include <list>
#include <set>
#include <thread>

#include "core/files.h"
#include "core/text.h"
#include "core/win32/wide_text.h"
#include "tests/support/win32/editor_window.h"
#include "tests/support/win32/library_path.h"

namespace ko::test {
namespace {

// Loads each built library through a test host, opens its editor in a real window and judges it
// from outside, by window size, automations, pixels and loaded modules. The configuration is
// written before the host is created in every test that sets a scale. Mouse drags must come back
// as automations, while values set by the host must change the picture without coming back.
// Pictures are compared with earlier ones from the same window, not with stored files.
constexpr int knob_frame_ms = 60;  // long enough for a knob to be animated

std::string config_path() { return product_folder(folder_scope::per_user).value() + "config.kodb.txt"; }

void write_config(int gui_scale) {
    const std::string text = format(
        "gui scale = %i; knob { color = var(background.color); } switch { color = var(background.color); }", gui_scale);
    save_file(config_path(), as_bytes(text), if_exists::replace);
}

class every_editor : public testing::TestWithParam<std::string> {
protected:
    void SetUp() override { write_config(1); }
    void TearDown() override { remove_file(config_path()); }
};

INSTANTIATE_TEST_SUITE_P(, every_editor, testing::ValuesIn(built_effects()), [](auto row) { return row.param; });

TEST_P(every_editor, opens_at_its_size_and_opens_again_at_the_default_scale) {
    const test_host small(GetParam(), test_host::no_sample_rate);
    point small_size;
    // Both windows belong to one host, so the second pass shows that closing an editor leaves the
    // effect able to open it again.
    for (int opening = 0; opening < 2; ++opening) {
        const editor_window window(small);
        small_size = window.actual_size();
        EXPECT_EQ(small_size, window.announced_size());
    }

    remove_file(config_path());
    const test_host first_run(GetParam());
    // Checked before a window is opened: creating the host is enough to write the file.
    EXPECT_TRUE(file_exists(config_path()));
    // The default scale is twice the one used above, so an editor of 300 by 200 there must measure
    // 600 by 400 here.
    EXPECT_EQ(editor_window(first_run).actual_size(), small_size + small_size);
}

TEST_P(every_editor, the_mouse_reaches_every_control) {
    const test_host host(GetParam());
    const editor_window window(host);
    // Each grid point is dragged both up to the right and down to the left, so a control that
    // already stands at one end can still move the other way. From (20, 40) the drags end at (50,
    // 10) and (-10, 70), the latter outside the window.
    for (int y = 40; y < window.announced_size().y; y += 13) {
        for (int x = 20; x < window.announced_size().x; x += 26) {
            window.drag({x, y}, {x + 30, y - 30});
            window.drag({x, y}, {x - 30, y + 30});
        }
    }
    std::set<int> reached;
    for (const auto& automation : host.automations) reached.insert(automation.index);
    const int without_control = GetParam() == "limiter" ? 1 : 0;
    // An assertion that ends the test, because the next line reads the last automation and needs
    // one to exist.
    ASSERT_EQ(std::ssize(reached), host.record().parameter_count - without_control);
    EXPECT_NEAR(host.get(host.automations.back().index), host.automations.back().normalized, 1e-6);
}

TEST_P(every_editor, shows_values_from_the_host_and_does_not_echo_them) {
    const test_host host(GetParam());
    const editor_window window(host);
    const byte_buffer defaults = host.state();
    window.play({}, knob_frame_ms);
    const auto at_first = window.pixels();

    // Goes to the end farther from the present value, 0.3 to 1 and 0.5 to 0, so the control moves
    // by at least half its range. The set comes from a thread other than the window's.
    std::thread([&] { host.set(0, host.get(0) < 0.5f ? 1.0f : 0.0f); }).join();
    window.play({}, knob_frame_ms);
    const auto moved = window.pixels();
    EXPECT_TRUE(moved != at_first);

    host.set_state(defaults);
    window.play({}, knob_frame_ms);
    EXPECT_TRUE(window.pixels() != moved);
    // Covers both ways in, the single parameter and the whole state.
    EXPECT_TRUE(host.automations.empty());
}

// Also keeps a picture of each, where ZEMU_PICTURES names a folder.
TEST_P(every_editor, lights_follow_the_audio) {
    const std::set<std::string> with_lights = {"reverb", "rezovu", "compressor", "limiter", "gate"};
    const char* folder = std::getenv("ZEMU_PICTURES");
    // Without a folder for pictures, scale 1 is enough; with one, scale 2 is tested and saved as
    // well.
    for (int gui_scale = 1; gui_scale <= (folder ? 2 : 1); ++gui_scale) {
        write_config(gui_scale);
        const test_host host(GetParam());
        const editor_window window(host);
        const auto silent = window.pixels();
        window.play(stereo_noise(0.9f, 2048), 300);
        const auto playing = window.pixels();
        // Works in both directions: effects outside the set must look exactly the same after the
        // noise as before it.
        EXPECT_EQ(playing != silent, with_lights.contains(GetParam()));
        if (!folder) continue;

        byte_buffer picture;
        byte_writer out(picture);
        out.bytes(as_bytes(format("P6 %i %i 255\n", window.announced_size().x, window.announced_size().y)));
        for (const std::uint32_t pixel : playing) {
            // Binary PPM wants red, green and blue bytes in that order, so 0xff8040 is written as
            // ff, 80, 40.
            for (const int shift : {16, 8, 0}) out.u8(static_cast<std::uint8_t>(pixel >> shift));
        }
        save_file(format("%s/%s_%i.ppm", folder, GetParam().c_str(), gui_scale), picture, if_exists::replace);
    }
}

TEST(limiter_editor, a_click_on_the_meter_steps_through_four_scales) {
    write_config(1);
    const test_host host("limiter");
    const editor_window window(host);
    const point meter{window.announced_size().x / 2, 135};
    const auto tick_labels_after_a_click = [&] {
        window.drag(meter, meter);
        window.idle();
        // Only their white pixels: the background is dithered.
        std::vector<bool> white;
        // Counts as white when every channel is at least 0xe0: 0xe8f0ff passes, 0xdfffff does not.
        for (const std::uint32_t pixel : window.pixels()) white.push_back((pixel & 0xe0e0e0) == 0xe0e0e0);
        return white;
    };
    const auto first = tick_labels_after_a_click();
    // The reference was itself taken after a click, so clicks 1 to 3 must differ from it and the
    // fourth must match.
    for (int click = 1; click <= 4; ++click) EXPECT_EQ(tick_labels_after_a_click() == first, click == 4) << click;
    remove_file(config_path());
}

TEST(all_editors, share_a_process_and_are_unloaded_while_open) {
    HWND frame = CreateWindowW(L"STATIC", L"", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr, nullptr, nullptr);
    // The second round loads the libraries again after they were all unloaded, under the same
    // parent window.
    for (int load = 0; load < 2; ++load) {
        std::list<test_host> hosts;
        for (const std::string& effect : built_effects()) {
            hosts.emplace_back(effect).dispatch(vst::opcode::edit_open, 0, 0, frame);
            hosts.back().dispatch(vst::opcode::edit_idle);
        }
        EXPECT_NE(GetWindow(frame, GW_CHILD), nullptr);
        // The editors are still open here, and the test sends no close itself. Destroying the
        // hosts must remove the child windows and release every module.
        hosts.clear();
        EXPECT_EQ(GetWindow(frame, GW_CHILD), nullptr);
        for (const std::string& effect : built_effects()) {
            EXPECT_EQ(GetModuleHandleW(to_wide(library_path(effect)).c_str()), nullptr) << effect << " stays loaded";
        }
    }
    DestroyWindow(frame);
}

TEST(nogui_library, has_no_editor) {
    const std::string copy = product_folder(folder_scope::per_user).value() + "zemu_nogui.dll";
    ASSERT_TRUE(save_file(copy, file_blob(library_path("gate")).bytes(), if_exists::replace));
    HMODULE library = LoadLibraryW(to_wide(copy).c_str());
    const auto entry = reinterpret_cast<void (*)()>(GetProcAddress(library, "VSTPluginMain"));
    // The temporary host is destroyed at the end of this statement, before FreeLibrary takes away
    // the code it calls. The file is removed last, since Windows does not delete a library that is
    // still loaded.
    EXPECT_EQ(test_host(reinterpret_cast<vst::entry_function>(entry)).record().flags & vst::has_editor, 0);
    FreeLibrary(library);
    remove_file(copy);
}

}  // namespace
}  // namespace ko::test
