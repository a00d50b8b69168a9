/*
 * Picks a unit by size, then prints the scaled number with fewer decimals the larger it is.
 */
#include "dsp/value_text.h"

#include "core/text.h"

namespace ko {
namespace {

std::string with_unit(float number, const char* unit) {
    // Chosen before rounding: 12.34 shows as 12.3, but 9.999 as 10.00.
    const int decimals = number >= 100 ? 0 : number >= 10 ? 1 : 2;
    return format("%.*f %s", decimals, number, unit);
}

}  // namespace

std::string format_time(float seconds, const char* off_text) {
    if (seconds >= 1) return with_unit(seconds, "s");
    if (seconds >= 0.001f) return with_unit(seconds * 1000, "ms");
    if (seconds > 0) return with_unit(seconds * 1e6f, "us");
    return off_text ? off_text : "Off";
}

std::string format_frequency(float hz) {
    if (hz >= 1e12f) return with_unit(hz * 1e-12f, "THz");
    if (hz >= 1e9f) return with_unit(hz * 1e-9f, "GHz");
    if (hz >= 1e6f) return with_unit(hz * 1e-6f, "MHz");
    if (hz >= 1000) return with_unit(hz * 0.001f, "kHz");
    return with_unit(hz, "Hz");
}

std::string format_frequency_or_period(float hz, const char* off_text) {
    // 0.5 Hz shows as 2.00 s. Zero and negative rates pass on 0, which avoids the division and
    // yields the off text.
    return hz >= 1 ? format_frequency(hz) : format_time(hz > 0 ? 1 / hz : 0, off_text);
}

}  // namespace ko
