/*
 * Checks which widget gets a mouse or wheel event, who holds the mouse afterwards, and what
 * happens when a callback throws or destroys the GUI. The window's hold on the mouse and the
 * widget captured by gui are separate states, so the tests look at both. Callbacks run inside the
 * call that sends the input, which is why they can end the GUI in the middle of a gesture.
 */
#include <stdexcept>

#include "gui/widgets/knob.h"
#include "gui/widgets/region.h"
#include "gui/widgets/slider.h"
#include "tests/gui/root_fixture.h"

namespace ko {
namespace {

using routing = root_fixture;
constexpr rect area{0, 0, 100, 40};
constexpr point inside{50, 20};

struct fixed_answer : control {
    fixed_answer(const rect& bounds, press_result result) : control(bounds), answer(result) {
        // Without this a press would pass the widget by.
        input.left_button = true;
    }
    press_result mouse_down(gui_window&, point) override { return answer; }
    press_result answer;
};

TEST_F(routing, a_widgets_answer_decides_who_keeps_the_mouse) {
    auto& first = root().add<fixed_answer>(area, press_result::refused);
    auto& second = root().add<fixed_answer>(area, press_result::taken);
    const struct {
        press_result answer;
        int result;
        const widget* captured;
        bool window_holds_mouse;
    } cases[] = {
        {press_result::refused, event_ignored, nullptr, false},
        {press_result::captured, event_handled, &first, true},
        {press_result::taken, event_handled, &first, false},
        {press_result::passed_on, event_handled, &second, false},
        {press_result::taken_once, event_handled, nullptr, true},
    };
    // first is asked before second. A refusal ends the search, or second would have taken the
    // press; passed_on lets it go on. taken captures the widget without the window holding the
    // mouse, and taken_once does the reverse.
    for (const auto& c : cases) {
        first.answer = c.answer;
        // The right and bottom edges still belong to the widget.
        EXPECT_EQ(user().press({area.right, area.bottom}), c.result);
        EXPECT_EQ(gui->captured_widget(), c.captured);
        EXPECT_EQ(user().captured(), c.window_holds_mouse);
        user().release();
        EXPECT_EQ(gui->captured_widget(), nullptr);
        EXPECT_FALSE(user().captured());
    }
}

TEST_F(routing, a_press_skips_the_widgets_that_cannot_take_it) {
    add_control<knob>(area).set_layer(paint_layer::overlay);
    add_control<knob>(area).input.enabled = false;
    add_control<knob>(area).input.left_button = false;
    auto& hidden = root().add<container>(area);
    hidden.add<knob>(area);
    hidden.set_visible(false);
    auto& picky = add_control<region>(area);
    // This widget comes last, so the double click must get past the others, which lie over the
    // same area.
    picky.input.needs_double_click = true;

    EXPECT_EQ(user().press(inside), event_ignored);
    user().release();
    user().double_click(inside);
    EXPECT_EQ(gui->captured_widget(), &picky);
}

TEST_F(routing, hovering_highlights_and_holds_the_mouse_until_it_leaves) {
    auto& dial = add_control<knob>(area);
    dial.input.tracks_hover = true;
    user().move_to(inside);
    EXPECT_TRUE(dial.hovered() && user().captured());
    // Painting clears the dirty flag, so the check below sees the change made by leaving.
    gui->paint();
    user().move_to({200, 100});
    EXPECT_TRUE(dial.dirty());
    EXPECT_FALSE(dial.hovered() || user().captured());
}

TEST_F(routing, a_drag_ends_when_another_window_takes_the_mouse) {
    add_control<knob>(area);
    user().press(inside);
    user().lose_capture();
    // Twenty pixels up would turn the knob if the drag were still on.
    user().move_to({50, 0});
    EXPECT_EQ(notifications, 0);
}

TEST_F(routing, input_is_ignored_inside_a_callback_and_heard_again_after_one_that_throws) {
    auto& dial = add_control<knob>(area);
    dial.on_change = [&](control&) {
        EXPECT_EQ(user().turn_wheel(1), event_ignored);
        if (++notifications == 1) throw std::runtime_error("failed");
    };
    // The value is stored before the callback runs, so the step that threw counts too: 2 * 0.0625
    // = 0.125.
    EXPECT_THROW(user().turn_wheel(1), std::runtime_error);
    user().turn_wheel(1);
    EXPECT_EQ(dial.value(), 0.125f);
}

TEST_F(routing, a_callback_may_close_the_editor_or_clear_the_tree) {
    const std::function<void()> gestures[] = {
        [&] { user().click(inside); },
        [&] {
            user().drag({0, 0}, inside);
        },
        [&] { user().turn_wheel(1); },
        [&] { gui->wheel(1); },
    };
    for (const bool closes : {true, false}) {
        for (const auto& gesture : gestures) {
            gui.emplace(area, this);
            auto& fader = add_control<slider>(area);
            fader.input.tracks_hover = true;
            // Either way the slider is destroyed while its own callback runs, so the code that
            // called it must not touch it again.
            fader.on_change = [&](control&) { closes ? gui.reset() : root().clear_children(); };
            gesture();
            EXPECT_EQ(stand_in::scripted_window::inside(this) == nullptr, closes);
            if (gui) gui->paint();
        }
    }
}

TEST_F(routing, nothing_calls_back_after_the_editor_has_closed) {
    auto& spot = add_control<region>(area);
    spot.mode = region_mode::notify;
    spot.notify_on_activate = spot.notify_on_press = true;
    spot.on_change = [&](control&) {
        ++notifications;
        // Activation and press are both asked for, but the first report closes the editor, so a
        // second must not come. The reset stands last because it destroys this lambda too.
        gui.reset();
    };
    user().click(inside);
    EXPECT_EQ(notifications, 1);
}

}  // namespace
}  // namespace ko
