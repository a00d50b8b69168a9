/*
 * Formats times and frequencies and compares the texts with a table.
 */
#include "dsp/value_text.h"

#include <gtest/gtest.h>

#include <cmath>

namespace ko {
namespace {

TEST(value_text, shows_three_digits_in_a_fitting_unit) {
    // The unit is chosen before rounding: 0.9999 s is below 1 s, so it turns into 999.9 ms and
    // then rounds to 1000 ms. NAN, zero and negative values give the fallback word. A frequency of
    // 0.5 Hz is shown as its period, 1 / 0.5 = 2.00 s.
    const std::pair<std::string, const char*> cases[] = {
        {format_time(1.5f), "1.50 s"},
        {format_time(0.9999f), "1000 ms"},
        {format_time(0.05f), "50.0 ms"},
        {format_time(0.0005f), "500 us"},
        {format_time(NAN), "Off"},
        {format_time(-1, "None"), "None"},
        {format_frequency(0.1f), "0.10 Hz"},
        {format_frequency(1000), "1.00 kHz"},
        {format_frequency(2e7f), "20.0 MHz"},
        {format_frequency(3e11f), "300 GHz"},
        {format_frequency(4e12f), "4.00 THz"},
        {format_frequency_or_period(1), "1.00 Hz"},
        {format_frequency_or_period(0.5f), "2.00 s"},
        {format_frequency_or_period(0, "Still"), "Still"},
    };
    for (const auto& [shown, expected] : cases) EXPECT_EQ(shown, expected);
}

}  // namespace
}  // namespace ko
