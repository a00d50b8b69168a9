// Read-outs of physical values, with a fitting unit and about three significant digits.
#pragma once

#include <string>

namespace ko {

// From "us" to "s". A time that is not above zero shows as `off_text`, or as "Off" without one.
std::string format_time(float seconds, const char* off_text = nullptr);

// From "Hz" to "THz".
std::string format_frequency(float hz);

// Below 1 Hz this shows the period.
std::string format_frequency_or_period(float hz, const char* off_text = nullptr);

}  // namespace ko
