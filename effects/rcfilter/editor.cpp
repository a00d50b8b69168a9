// The RC Filter's editor, and its registration.
#include "core/effect_list.h"
#include "editor/simple_editor.h"
#include "effects/rcfilter/rcfilter.h"

namespace ko::rcfilter {
namespace {

// Mode is a knob here although it takes whole steps; the read-out shows the label of the chosen
// one.
constexpr group_layout group = {"RC", {2, 1}, {knob_at(0, 0, frequency), knob_at(1, 0, mode)}};

class rc_filter_editor final : public simple_editor {
public:
    explicit rc_filter_editor(plugin_effect& shown) : simple_editor(shown, color::from_hls(0.66f, 0.5f, 0.5f)) {}

private:
    void build_content() override {
        // Only the origin of the centred rectangle is passed on, since the group carries its own
        // size.
        add_group(group, centered(group_size(group.size), content().bounds().size()).origin());
        add_read_out(frequency);
        add_read_out(mode);
    }
};

// Pairs the effect with its editor as a side effect of initialising the reference.
[[maybe_unused]] const effect_entry& entry = register_effect<rc_filter_effect, rc_filter_editor>();

}  // namespace
}  // namespace ko::rcfilter
