// The Rectifier's editor, and its registration.
#include "core/effect_list.h"
#include "editor/simple_editor.h"
#include "effects/rectifier/rectifier.h"

namespace ko::rectifier {
namespace {

class rectifier_editor final : public simple_editor {
public:
    explicit rectifier_editor(plugin_effect& shown) : simple_editor(shown, color::from_hls(0.62f, 0.33f, 1)) {}

private:
    // The generic layout comes first, because the labels are attached to controls that must
    // already exist.
    void build_content() override {
        build_generic_layout();
        // Polarity is labelled by sign, while oversample uses the shared pair of off and on.
        add_switch_labels(control_of(polarity), "-,+");
        add_switch_labels(control_of(oversample), off_on);
    }
};

// Initialising this reference registers the effect together with its editor; nothing here reads it
// later.
[[maybe_unused]] const effect_entry& entry = register_effect<rectifier_effect, rectifier_editor>();

}  // namespace
}  // namespace ko::rectifier
