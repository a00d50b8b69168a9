// The Follower's editor, and its registration.
#include "core/effect_list.h"
#include "editor/skin_editor.h"
#include "effects/follower/follower.h"

namespace ko::follower {
namespace {

// A row of 0.5 puts a knob midway between the two rows, as with Saturation and Hold.
constexpr group_layout groups[] = {
    {"Filter", {2, 2}, {knob_at(0, 0, cutoff), knob_at(0, 1, q), knob_at(1, 0.5, saturation)}},
    {"Envelope",
     {4, 2},
     {knob_at(0, 0, attack), knob_at(1, 0.5, hold), knob_at(0, 1, release), knob_at(2, 0, depth),
      switch_at(2, 1, scale), switch_at(3, 0, keytrack, off_on), switch_at(3, 1, side_chain, off_on)}},
};

class follower_editor final : public skin_editor {
public:
    explicit follower_editor(plugin_effect& shown) : skin_editor(shown, color::from_hls(0.4f, 0.2f, 1)) {
        // Takes the same table that build_content() adds later, so that the fitted size suits the
        // groups shown.
        fit_groups(groups);
    }

private:
    void build_content() override { add_groups(groups); }
};

// Registers the effect with its editor when it is initialised.
[[maybe_unused]] const effect_entry& entry = register_effect<follower_effect, follower_editor>();

}  // namespace
}  // namespace ko::follower
