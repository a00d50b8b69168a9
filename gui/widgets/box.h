#pragma once

#include <array>

#include "gui/widget.h"
#include "gui/widgets/blend_list.h"

namespace ko {

// Each is followed by what a skin calls its values.
enum class box_shape { rectangle, rounded_rectangle };
inline constexpr const char* box_shape_names = "rectangle,rounded_rectangle,rounded=1,";

enum class box_shading { none, flat, tl_gradient, top_gradient, invert_tl_gradient, user_gradient };
inline constexpr const char* box_shading_names = "none,flat,tl_gradient,top_gradient,invert_tl_gradient,user_gradient,";

enum class box_bevel { none, bevel };
inline constexpr const char* box_bevel_names = "none,bevel,";

// Corners come in the order top left, top right, bottom left, bottom right.
struct box_style {
    bool fill_shown = true;
    color fill_color{0.5f, 0.5f, 0.5f, 1};
    box_shape shape = box_shape::rectangle;
    box_shading shading = box_shading::flat;
    box_bevel bevel = box_bevel::none;
    std::array<packed_color, 4> user_gradient{0xffff0000, 0xff00ff00, 0xff0000ff, 0xff000000};
    bool border_shown = false;
    color border_color{0.8f, 0.8f, 0.8f, 1};
    box_shape border_shape = box_shape::rectangle;
    std::array<float, 4> corner_sizes{8, 8, 8, 8};  // in pixels; below 1, a fraction of half the shorter side
};

// A panel.
class box : public widget {
public:
    explicit box(const rect& area);

    void paint(gui_window& window) override;

    box_style style;
    blend_list blend_steps;
};

}  // namespace ko
