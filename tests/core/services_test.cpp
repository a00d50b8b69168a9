/*
 * Checks string splitting, the null and empty states of a string, case-blind comparison and a
 * polled timer, whose clock the test moves with stand_in::skip_time instead of sleeping.
 */
#include <gtest/gtest.h>

#include "core/interval_timer.h"
#include "core/text.h"
#include "tests/support/stand_in/core/stand_in.h"

namespace ko {
namespace {

TEST(text, splits_without_empty_tokens_and_keeps_the_case_rule) {
    // Brackets and commas both separate, so the empty stretches yield no token, but the blank in "
    // b" is kept.
    const string_splitter splitter({"(a,, b)", letter_case::ignored}, "(),");
    ASSERT_EQ(splitter.size(), 2U);
    EXPECT_TRUE(splitter.token(0).matches("A"));
    EXPECT_EQ(splitter.token(1).view(), " b");
    EXPECT_EQ(string_splitter(",", ",").size(), 0U);
}

TEST(text, tells_null_from_empty_and_prefixes_from_equals) {
    string text("knob");
    // This view has length zero but a non-null pointer, so the string becomes empty and not null.
    text.set(text.view().substr(4));
    EXPECT_TRUE(text.empty() && !text.is_null());
    text.set({});
    EXPECT_TRUE(text.is_null());
    EXPECT_FALSE(equals_nocase("Knob", "Knobs"));
    EXPECT_TRUE(equals_nocase_n("kn", "KNOB", 4) && equals_nocase_n("knobs", "KNOB", 4));
    EXPECT_FALSE(equals_nocase_n("kx", "KNOB", 4));
}

TEST(interval_timer, catches_up_one_period_per_poll) {
    interval_timer timer;
    timer.start(60'000'000);
    EXPECT_FALSE(timer.poll());
    stand_in::skip_time(std::chrono::minutes(2));
    // Two minutes hold two periods of 60 seconds, and one poll uses up one of them.
    EXPECT_TRUE(timer.poll() && timer.poll());
    EXPECT_FALSE(timer.poll());
}

}  // namespace
}  // namespace ko
