#pragma once

#include "core/plugin_effect.h"

namespace ko {

// An effect whose editor shows a meter of output level and gain reduction.
class metered_effect : public plugin_effect {
public:
    // The indexes of status_value(). Each gives two linear values, left and right.
    enum meter_status {
        output_levels,
        current_gains,
        output_peaks,   // the highest levels of the last block
        extreme_gains,  // since the last reading: the Compressor's highest, the Limiter's lowest
    };

    // The share of its level that the meter has left after a quarter of a second of silence. Any thread.
    virtual void set_meter_decay_ratio(float ratio) = 0;

protected:
    using plugin_effect::plugin_effect;
};

}  // namespace ko
