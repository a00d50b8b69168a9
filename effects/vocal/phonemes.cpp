/*
 * Holds five vowels as sets of five formants and blends linearly between the two neighbours of a
 * position. peak() builds the table's entries from bandwidths and decibels, so the blend works on
 * q and on linear gain.
 */
#include "effects/vocal/phonemes.h"

#include <algorithm>

#include "core/curves.h"

namespace ko::vocal {
namespace {

// 650 Hz over 80 Hz gives a q of 8.1, and -6 dB a gain of about 0.5.
formant peak(float frequency_hz, float bandwidth_hz, float level_db) {
    return {frequency_hz, frequency_hz / bandwidth_hz, db_to_gain(level_db)};
}

const phoneme phoneme_table[] = {
    {peak(650, 80, 0), peak(1080, 90, -6), peak(2650, 90, -7), peak(2900, 130, -8), peak(3250, 140, -22)},
    {peak(400, 70, 0), peak(1700, 80, -6), peak(2600, 90, -12), peak(3200, 120, -14), peak(3580, 120, -20)},
    {peak(290, 40, 0), peak(1870, 80, -18), peak(2800, 90, -12), peak(3250, 120, -20), peak(3540, 120, -30)},
    {peak(400, 40, 0), peak(800, 80, -10), peak(2600, 90, -12), peak(2800, 120, -12), peak(3000, 120, -26)},
    {peak(350, 120, 0), peak(600, 60, -10), peak(2000, 150, -30), peak(2700, 120, -18), peak(3300, 120, -24)},
};

}  // namespace

phoneme phoneme_interpolate(float position) {
    // Stops just short of the last entry, so that there is always a next one.
    const float place = (position > 0 ? std::min(position, 1.0f) : 0) * 4 * 0.999f;
    // Position 0.5 gives 1.998, so entry 1 and a fraction of 0.998; position 1 gives 3.996, so
    // entry 3.
    const int entry = static_cast<int>(place);
    const float fraction = place - static_cast<float>(entry);
    const auto blend = [fraction](float a, float b) { return (b - a) * fraction + a; };

    phoneme result;
    std::ranges::transform(phoneme_table[entry], phoneme_table[entry + 1], result.begin(), [&](formant a, formant b) {
        return formant{blend(a.frequency_hz, b.frequency_hz), blend(a.q, b.q), blend(a.gain, b.gain)};
    });
    return result;
}

}  // namespace ko::vocal
