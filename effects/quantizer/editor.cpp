// The Quantizer's editor, and its registration.
#include "core/effect_list.h"
#include "editor/skin_editor.h"
#include "effects/quantizer/quantizer.h"

namespace ko::quantizer {
namespace {

// The constructor fits the editor to this table and build_content adds the same one, so both
// follow a change here. The switch text holds a label for each of the two positions, parted by a
// comma.
constexpr group_layout groups[] = {
    {"S & H", {2, 1}, {knob_at(0, 0, rate), knob_at(1, 0, jitter)}},
    {"Bit Reduction", {3, 1}, {knob_at(0, 0, bits), knob_at(1, 0, dither), switch_at(2, 0, zero, "2sc,+/-")}},
};

class quantizer_editor final : public skin_editor {
public:
    explicit quantizer_editor(plugin_effect& shown) : skin_editor(shown, color::from_hls(0.5f, 0.4f, 0.75f)) {
        fit_groups(groups);
    }

private:
    void build_content() override { add_groups(groups); }
};

// Initialising the reference does the registering; nothing here reads it afterwards.
[[maybe_unused]] const effect_entry& entry = register_effect<quantizer_effect, quantizer_editor>();

}  // namespace
}  // namespace ko::quantizer
