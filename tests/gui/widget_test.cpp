/*
 * Checks widgets and controls without a window: placement and lookup in a tree, animation timing,
 * and the way a control stores, reports and passes on its value. Children are given bounds
 * relative to their parent but report absolute ones. skip_time moves the clock, so no test has to
 * wait.
 */
#include "gui/widget.h"

#include <gtest/gtest.h>

#include <cmath>

#include "gui/control.h"
#include "tests/support/stand_in/core/stand_in.h"

namespace ko {
namespace {

TEST(widget, a_child_is_placed_within_its_parent_and_brings_its_descendants) {
    container parent({100, 50, 300, 150});
    auto branch = std::make_unique<container>(rect{10, 10, 20, 20});
    // The leaf starts at x = 10 + 5; adding branch to a parent at x = 100 moves both, which gives
    // 115.
    const auto& leaf = branch->add<container>({5, 5, 400, 6});
    branch->add<container>({-900, -900, -900, 0});

    EXPECT_EQ(parent.add_child(std::move(branch)).bounds(), (rect{110, 60, 120, 70}));
    EXPECT_EQ(leaf.bounds(), (rect{115, 65, 510, 66}));
    parent.move_by({-100, 0});
    // The leaf sticks out to 410 and widens the result; the empty child at -900 does not.
    EXPECT_EQ(widget_bounds(parent), (rect{0, 50, 410, 150}));
}

TEST(widget, the_oldest_child_of_a_name_is_found_by_its_own_case_rule) {
    container parent({});
    auto& first = parent.add<container>({});
    auto& second = parent.add<container>({});
    first.set_name("db");
    second.set_name({"db", letter_case::ignored});

    // Both names match here and the older child wins, while DB fits just the one that ignores
    // case.
    EXPECT_EQ(parent.find_child("db"), &first);
    EXPECT_EQ(parent.find_child("DB"), &second);
    EXPECT_EQ(parent.find_child("d"), nullptr);
}

TEST(widget, an_animation_that_fell_behind_is_due_once_and_then_a_whole_period_later) {
    container paced({});
    paced.restart_animation(200'000);
    EXPECT_FALSE(paced.animation_due());
    stand_in::skip_time(std::chrono::seconds(1));
    EXPECT_TRUE(paced.animation_due());
    EXPECT_NEAR(paced.frame_ratio(), 5, 0.01);
    // The missed periods are dropped and the next one counts from here: not yet due after 199 ms,
    // due after 201.
    EXPECT_FALSE(paced.animation_due());
    stand_in::skip_time(std::chrono::milliseconds(199));
    EXPECT_FALSE(paced.animation_due());
    stand_in::skip_time(std::chrono::milliseconds(2));
    EXPECT_TRUE(paced.animation_due());
}

TEST(control, values_are_clamped_and_then_made_whole) {
    const struct {
        bool clamps, integer, half_up;
        float given, kept;
    } cases[] = {
        {true, false, true, 4.5f, 4}, {false, false, true, 4.5f, 4.5f}, {true, false, true, NAN, -1},
        {true, true, true, 2.5f, 3},  {true, true, true, 2.49f, 2},     {true, true, true, -0.5f, 0},
        {true, true, false, 2.9f, 2}, {true, true, false, -0.5f, -1},
    };
    // Rounding half up acts as floor(x + 0.5), so -0.5 gives 0; without it the value is floored,
    // to -1. NaN ends at the lower limit.
    for (const auto& c : cases) {
        control tested({});
        tested.set_range(-1, 4);
        tested.clamps = c.clamps;
        tested.integer = c.integer;
        tested.rounds_half_up = c.half_up;
        tested.set_value(c.given);
        EXPECT_EQ(tested.value(), c.kept) << c.given;
    }
}

TEST(control, only_a_change_makes_it_dirty_and_only_notify_calls_back) {
    int calls = 0;
    control tested({}, [&](control&) { ++calls; });
    tested.set_value(0);
    EXPECT_TRUE(tested.dirty());
    EXPECT_EQ(calls, 0);
    tested.notify();
    EXPECT_EQ(calls, 1);

    tested.set_dirty(false);
    // The same value again leaves the flag alone and keeps notify silent, since it was already
    // reported.
    tested.set_value(0);
    tested.notify();
    EXPECT_FALSE(tested.dirty());
    EXPECT_EQ(calls, 1);
}

TEST(control, settings_and_values_flow_down_a_chain_of_links_while_it_lasts) {
    control first({});
    control last({});
    {
        control middle({});
        first.link(middle);
        middle.link(last);
        first.set_range(0, 4);
        first.set_integer(true);
        first.set_default(3);
        first.set_normalized(0.5f);
    }
    // middle is gone and the chain with it, so last keeps 2, half of the range 0 to 4.
    first.set_value(1);
    EXPECT_EQ(last.value(), 2);
    EXPECT_EQ(last.default_value, 3);
    EXPECT_EQ(last.wheel_step, 1);

    // The listener takes over the value of the control that notifies, here 1, without a link.
    first.on_change = last.listener();
    first.notify();
    EXPECT_EQ(last.value(), 1);
}

}  // namespace
}  // namespace ko
