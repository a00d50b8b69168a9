#pragma once

#include "dsp/float4.h"

namespace ko::limiter {

// Finds the gain that brings each channel's peaks down to the threshold. A hold runs from 1 down to 0.
struct gain_computer {
    struct settings {
        float4 threshold;
        float4 level_coef;
        float4 attack_coef;
        float4 release_coef;
        float4 lookahead_hold_step;
        float4 hold_step;
    };

    float4 level;
    float4 gain = 1.0f;
    float4 lookahead_hold;  // lasts until the latest lowest target has left the look-ahead delay
    float4 pending_min;     // that target
    float4 hold;

    void step(float4 magnitude, const settings& with) {
        // Asked this way round, a level that is not a number gives way to the next sample. An infinite input would
        // otherwise leave it NaN, and the limiter open, until the next clear.
        level = select(magnitude <= level, level + (magnitude + 1e-10f - level) * with.level_coef, magnitude);
        const float4 target = min(with.threshold / level, 1.0f);

        const mask4 attacking = (gain > target) | (lookahead_hold > 0.0f);
        const float4 released = min(gain + (target - gain) * select(hold > 0.0f, 0.0f, with.release_coef), target);
        hold = max(hold - with.hold_step, 0.0f);
        if (!any(attacking)) {
            gain = released;
            pending_min = 1.0f;
            return;
        }

        const float4 lowest = min(target, pending_min);
        const float4 attacked = max(gain + (lowest - 1.0f + 1.0f - gain) * with.attack_coef, lowest);
        const float4 next_lookahead_hold =
            select(target > pending_min, lookahead_hold - with.lookahead_hold_step, 1.0f);
        gain = select(attacking, attacked, released);
        lookahead_hold = select(attacking, next_lookahead_hold, lookahead_hold);
        pending_min = select(attacking, lowest, 1.0f);
        hold = select(attacking, 1.0f, hold);
    }

    // Linked channels use the left lane alone. The right one takes over its gain, and otherwise waits as it was.
    void link_right_to_left(const gain_computer& before) {
        const auto with_right_of = [](float4 now, float4 earlier) { return float4(now[0], earlier[1]); };
        level = with_right_of(level, before.level);
        lookahead_hold = with_right_of(lookahead_hold, before.lookahead_hold);
        pending_min = with_right_of(pending_min, before.pending_min);
        hold = with_right_of(hold, before.hold);
        gain = gain[0];
    }
};

}  // namespace ko::limiter
