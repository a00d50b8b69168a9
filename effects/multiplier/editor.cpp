// The Multiplier's editor, and its registration.
#include "core/effect_list.h"
#include "editor/skin_editor.h"
#include "effects/multiplier/multiplier.h"

namespace ko::multiplier {
namespace {

// The constructor sizes the window from this table and build_content fills it from the same one,
// so a control added here needs no other change. The half row centres the width knob beside the
// two on its left.
constexpr group_layout groups[] = {
    {"Modulation", {2, 2}, {knob_at(0, 0, rate), knob_at(0, 1, mod), knob_at(1, 0.5, width)}},
    {"Multiplier",
     {2, 2},
     {knob_at(0, 0, depth), knob_at(0, 1, pre_tone), switch_at(1, 1, mode, "A,B,C"), knob_at(1, 0, phase)}},
    {"Output",
     {2, 2},
     {knob_at(0, 0, mix), knob_at(0, 1, gain), knob_at(1, 0, tone), switch_at(1, 1, oversample, off_on)}},
};

class multiplier_editor final : public skin_editor {
public:
    explicit multiplier_editor(plugin_effect& shown) : skin_editor(shown, color::from_hls(0.05f, 0.5f, 0.75f)) {
        fit_groups(groups);
    }

private:
    void build_content() override { add_groups(groups); }
};

// Registers the effect and its editor as a pair, during static initialisation.
[[maybe_unused]] const effect_entry& entry = register_effect<multiplier_effect, multiplier_editor>();

}  // namespace
}  // namespace ko::multiplier
