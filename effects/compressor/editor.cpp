// The Compressor's editor, and its registration.
#include "core/effect_list.h"
#include "editor/meter_editor.h"
#include "effects/compressor/compressor.h"

namespace ko::compressor {
namespace {

// Seven columns by two rows: the two switches on the left share the first column, one above the
// other.
constexpr group_layout group = {"Compress",
                                {7, 2},
                                {switch_at(0, 0, side_chain, off_on), switch_at(0, 1, stereo_link, off_on),
                                 knob_at(1, 0, attack), knob_at(2, 0, release), knob_at(3, 0, threshold),
                                 knob_at(4, 0, mix), knob_at(5, 0, gain), switch_at(6, 0, mode, "A,B")}};
constexpr float db_per_led = 2;

class compressor_editor final : public meter_editor {
public:
    explicit compressor_editor(metered_effect& shown)
        : meter_editor(shown, color::from_hls(0.1f, 0.4f, 1), group, db_per_led) {}

private:
    void build_content() override {
        // Comes first, as it makes the controls that control_of() looks up.
        meter_editor::build_content();
        control_of(threshold).fine_divisor = 3;
        control_of(gain).fine_divisor = 3;
    }

    void show_parameter(int index, float normalized) override {
        meter_editor::show_parameter(index, normalized);
        // The mode changes what the stored knob positions mean: Attack at 0.5 is 188 ms in mode A
        // and 63 ms in mode B, so both times are shown anew.
        if (index != mode) return;
        // Each mode has its own times.
        show_stored_value(attack);
        show_stored_value(release);
    }
};

// Nothing here reads this name; initialising it is what registers the effect together with its
// editor.
[[maybe_unused]] const effect_entry& entry = register_effect<compressor_effect, compressor_editor>();

}  // namespace
}  // namespace ko::compressor
