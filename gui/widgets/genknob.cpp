#include "gui/widgets/genknob.h"

#include "gui/cache/dial.h"
#include "gui/cache/renderers.h"

namespace ko {
namespace {

// `inner` and `outer` are fractions of the knob's radius.
void draw_knob_pointer(surface& target, const rect& bounds, float rotation, float inner, float outer, packed_color c) {
    const dial face(bounds);
    const float_point toward = dial::direction(rotation * dial::revolution);
    const auto at = [&](float reach, float offset) {
        return float_point{face.centre.x + toward.x * face.radius * reach + offset,
                           face.centre.y + toward.y * face.radius * reach + offset};
    };
    {
        const scoped_blend shadow(target, blend_mode::transparent, 0x80);
        target.draw_aa_line(at(inner, 1), at(outer, 1), 0);
    }
    target.draw_aa_line(at(inner, 0), at(outer, 0), c);
}

}  // namespace

genknob::genknob(const rect& area, callback changed, int control_id)
    : knob_strip(area, std::move(changed), control_id) {
    set_kind("genknob");
    strip_name.set("gear/7spline");
    strip_render = render_gear_strip;
    // The gear looks the same from notch to notch, so the strip holds only that much of a revolution.
    frame_count = static_cast<int>(static_cast<float>(area.width()) * 0.37037036f);
    frame_multiplier = gear_notches;
}

void genknob::paint(gui_window& window) {
    knob_strip::paint(window);
    if (pointer) draw_knob_pointer(window.surface(), bounds(), rotation(), 0.6f, 0.9f, pointer_color);
}

}  // namespace ko
