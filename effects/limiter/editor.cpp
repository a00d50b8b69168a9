// The Limiter's editor, and its registration.
#include "core/effect_list.h"
#include "editor/meter_editor.h"
#include "effects/limiter/limiter.h"

namespace ko::limiter {
namespace {

// LTC-comp is left to the host's own controls.
constexpr group_layout group = {
    "Limit",
    {8, 2},
    {switch_at(0, 0, side_chain, off_on), switch_at(0, 1, stereo_link, off_on), knob_at(1, 0, attack),
     knob_at(2, 0, hold), knob_at(3, 0, release), knob_at(4, 0, threshold), knob_at(5, 0, ratio), knob_at(6, 0, gain),
     knob_at(7, 0, lookahead)}};
// meter_editor takes this as its scale, so two LEDs span 1 dB.
constexpr float db_per_led = 0.5f;

class limiter_editor final : public meter_editor {
public:
    explicit limiter_editor(metered_effect& shown)
        : meter_editor(shown, color::from_hls(0.6f, 0.5f, 0.2f), group, db_per_led) {}

private:
    void build_content() override {
        // The base class creates the controls, so it must run before control_of looks one up.
        meter_editor::build_content();
        control_of(threshold).fine_divisor = 3;
    }
};

// Static initialisation registers the effect together with this editor. Nothing here reads the
// reference, hence the attribute.
[[maybe_unused]] const effect_entry& entry = register_effect<limiter_effect, limiter_editor>();

}  // namespace
}  // namespace ko::limiter
