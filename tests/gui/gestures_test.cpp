#include <vector>

#include "gui/widgets/knob.h"
#include "gui/widgets/region.h"
#include "gui/widgets/slider.h"
#include "tests/gui/root_fixture.h"
#include "tests/support/stand_in/core/stand_in.h"

namespace ko {
namespace {

using gestures = root_fixture;
constexpr rect square{0, 0, 40, 40};
constexpr point centre{20, 20};

// The drag goes 50 pixels up, and its 70 sideways do not count. At 100 pixels for the whole range
// it adds 0.5 to 0.2; shift or the right button makes that 0.05, both together 0.005.
TEST_F(gestures, shift_and_the_right_button_each_slow_a_knob_tenfold) {
    auto& dial = add_control<knob>(square);
    const struct {
        bool shift;
        button which;
        float value;
    } cases[] = {{false, button::left, 0.7f},
                 {true, button::left, 0.25f},
                 {false, button::right, 0.25f},
                 {true, button::right, 0.205f}};
    for (const auto& c : cases) {
        dial.set_value(0.2f);
        user().shift_held = c.shift;
        user().drag(centre, {90, -30}, c.which);
        EXPECT_FLOAT_EQ(dial.value(), c.value);
        EXPECT_FALSE(user().captured());
    }
    EXPECT_EQ(notifications, 4);
}

TEST_F(gestures, shift_in_the_middle_of_a_drag_makes_no_jump) {
    auto& dial = add_control<knob>(square);
    dial.style = knob::drag_style::horizontal;
    user().press(centre);
    user().move_to({70, 20});
    user().shift_held = true;
    // The mouse stays put here, so the 0.5 gained so far must hold. The 10 pixels that follow add
    // 0.01 at the slow rate, while rescaling the whole drag would give 0.06.
    user().move_to({70, 20});
    user().move_to({80, 20});
    EXPECT_FLOAT_EQ(dial.value(), 0.51f);
}

TEST_F(gestures, a_circular_knob_points_at_the_mouse) {
    auto& dial = add_control<knob>(square);
    dial.style = knob::drag_style::circular;
    user().drag(centre, {60, 20});
    EXPECT_NEAR(dial.value(), 0.7778f, 1e-4);
    // A quarter turn back, from right of the centre to above it, is worth 0.2778; the right button
    // passes on an eighth of it.
    user().drag({40, 20}, {20, 0}, button::right);
    EXPECT_NEAR(dial.value(), 0.7778f - 0.2778f / 8, 1e-4);
}

TEST_F(gestures, three_gestures_reset_a_knob_and_start_no_drag) {
    auto& dial = add_control<knob>(square);
    dial.set_default(0.75f);
    const auto expect_reset = [&](button which) {
        // Twenty pixels up would add 0.2 if the press had begun a drag.
        user().move_to({20, 0});
        user().release(which);
        EXPECT_EQ(dial.value(), 0.75f);
        EXPECT_EQ(std::exchange(notifications, 0), 1);
        dial.set_value(0);
    };
    user().press(centre, button::middle);
    expect_reset(button::middle);
    user().double_click(centre);
    expect_reset(button::left);
    user().ctrl_held = true;
    user().press(centre);
    expect_reset(button::left);
}

TEST_F(gestures, the_wheel_steps_the_control_under_the_mouse) {
    auto& dial = add_control<knob>(square, 1);
    user().move_to(centre);
    // The knob is already at the top, so nothing changes and no callback runs. Steps down are
    // 1/16, or 1/64 with shift.
    user().turn_wheel(1);
    EXPECT_EQ(notifications, 0);
    user().turn_wheel(-1);
    user().shift_held = true;
    EXPECT_EQ(user().turn_wheel(-1), event_handled);
    EXPECT_EQ(dial.value(), 1 - 0.0625f - 0.015625f);
    EXPECT_EQ(gui->captured_widget(), nullptr);
}

TEST_F(gestures, an_eased_knob_closes_in_and_comes_to_rest) {
    auto& dial = add_control<knob>(square, 1);
    dial.eased = true;
    const auto next_frame = [&] {
        stand_in::skip_time(std::chrono::microseconds(33333));
        // Cleared first, so that the flag afterwards tells whether update asked for a repaint.
        dial.set_dirty(false);
        dial.update();
    };
    next_frame();
    EXPECT_FLOAT_EQ(dial.shown_position(), dial.frame_ratio() < 3 ? dial.frame_ratio() / 3 : 1);
    // The knob must land on exactly 1 and stop asking for repaints, not merely draw closer.
    for (int frame = 0; frame < 25; ++frame) next_frame();
    EXPECT_EQ(dial.shown_position(), 1);
    EXPECT_FALSE(dial.dirty());
}

TEST_F(gestures, a_slider_follows_the_mouse) {
    auto& fader = add_control<slider>({10, 0, 122, 20});
    user().click({60, 5});
    EXPECT_EQ(fader.value(), 0.5f);
    EXPECT_EQ(notifications, 1);
    user().drag({20, 5}, {120, 5}, button::right);
    EXPECT_FLOAT_EQ(fader.value(), 0.51f);
    user().click({60, 5}, button::middle);
    EXPECT_EQ(fader.value(), 0);

    auto& selector = add_control<slider>({0, 40, 200, 60});
    selector.set_range(0, 3);
    selector.set_integer(true);
    // Four whole values share 200 pixels, 50 each: 75 falls in the second part and 151 in the
    // fourth. Rounding 151 / 200 * 3 would give 2.
    user().click({75, 50});
    EXPECT_EQ(selector.value(), 1);
    user().drag({75, 50}, {151, 50});
    EXPECT_EQ(selector.value(), 3);
}

TEST_F(gestures, a_region_drags_clicks_and_toggles) {
    auto& area = add_control<region>(square);
    area.click_step = false;
    user().drag(centre, {20, -30});
    EXPECT_FLOAT_EQ(area.value(), 0.5f);
    // Eighty pixels down take off 0.1, an eighth of what the left button would.
    user().drag(centre, {20, 100}, button::right);
    EXPECT_FLOAT_EQ(area.value(), 0.4f);

    area.mode = region_mode::click;
    notifications = 0;
    user().click(centre);
    user().click(centre);
    EXPECT_EQ(notifications, 2);

    area.mode = region_mode::toggle;
    // x = 41 is just outside, so the release toggles nothing; the edge itself, 40, still counts.
    user().drag(centre, {41, 40});
    EXPECT_FLOAT_EQ(area.value(), 0.4f);
    user().drag(centre, {40, 40});
    EXPECT_EQ(area.value(), 1);
    user().click(centre);
    EXPECT_EQ(area.value(), 0);
}

TEST_F(gestures, a_region_reports_the_events_it_was_asked_for) {
    auto& area = add_control<region>(square);
    std::vector<region_event> events;
    area.on_change = [&](control&) { events.push_back(area.event()); };
    area.mode = region_mode::notify;
    // Activation is not asked for and a repeated key is not reported, so three events remain.
    area.input.keys = area.notify_on_press = area.notify_on_key = area.notify_on_deactivate = true;
    user().press(centre);
    user().send_key(window_event::key_down, key_escape);
    user().send_key(window_event::key_repeat, key_escape);
    user().release();
    EXPECT_EQ(events, (std::vector{region_event::press, region_event::key, region_event::deactivation}));
    EXPECT_EQ(area.key(), key_escape);
}

}  // namespace
}  // namespace ko
