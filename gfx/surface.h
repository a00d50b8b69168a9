// The target of all drawing. A surface belongs to one thread at a time, and surfaces share nothing that changes.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "core/geometry.h"
#include "gfx/blend.h"
#include "gfx/color.h"

namespace ko {

struct font;

struct float_point {
    float x = 0;
    float y = 0;
};

struct float_rect {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

enum outcode : unsigned { outside_below = 1, outside_above = 2, outside_right = 4, outside_left = 8 };
unsigned line_outcode(float_point p, const float_rect& area);

// Moves the ends of a segment into `area`, and may exchange them. False when none of it lies inside.
bool clip_line(float_point& from, float_point& to, const float_rect& area);

struct corner_radii {
    int top_left = 0;
    int top_right = 0;
    int bottom_left = 0;
    int bottom_right = 0;
};

// Primitives draw between begin_draw() and end_draw(), inside the clip, through the stack of blend stages.
// Rectangles include their right and bottom edges unless they are called `bounds`.
class surface {
public:
    surface(const surface&) = delete;
    surface& operator=(const surface&) = delete;
    virtual ~surface() = default;

    // At another size the pixels are lost and the clip is the whole surface.
    virtual void resize(point size) = 0;
    virtual void present() {}

    // True when drawing is REFUSED. Both calls empty the stack.
    virtual bool begin_draw();
    void end_draw();

    const rect& bounds() const { return bounds_; }
    point size() const { return bounds_.size(); }
    int width() const { return bounds_.right; }
    int height() const { return bounds_.bottom; }

    const rect& clip() const { return clip_; }
    void set_clip(const rect& area) { clip_ = intersection(area, bounds_.inclusive()); }

    // Null stands for the default font.
    const font* current_font() const { return font_; }
    void set_font(const font* face) { font_ = face; }

    // Whether antialiasing takes its coverage through the gamma curve, as it does at first.
    bool gamma_coverage() const { return gamma_coverage_; }
    void set_gamma_coverage(bool on) { gamma_coverage_ = on; }

    // The memory itself, top row first, at any time and past the clip and the stack.
    std::span<packed_color> pixels() { return pixels_; }
    std::span<const packed_color> pixels() const { return pixels_; }
    packed_color read_pixel(int x, int y) const { return pixels_[index_of(x, y)]; }
    void fill_rect(const rect& area, packed_color c);

    // The stage pushed last runs first.
    void push_blend_mode(blend_mode mode, std::uint32_t param = 0, std::uint32_t param2 = 0,
                         const std::uint8_t* table = nullptr) {
        push_stage({blend_function(mode), param, param2, table});
    }
    void push_stage(const blend_node& node) { stack_.push_back(node); }
    void pop_stage();

    void emit(int x, int y, packed_color c) { emit_row(x, y, {&c, 1}); }
    // From (x, y) to the right; far quicker than pixel by pixel.
    void emit_row(int x, int y, std::span<const packed_color> colors);

    void draw_hline(int x0, int y, int x1, packed_color c) { draw_rect({x0, y, x1, y}, true, c); }
    void draw_vline(int x, int y0, int y1, packed_color c) { draw_rect({x, y0, x, y1}, true, c); }
    void draw_rect(const rect& area, bool filled, packed_color c);
    void draw_rect_edges(const rect& area, packed_color left, packed_color top, packed_color right,
                         packed_color bottom);
    void draw_gradient_rect(const rect& area, bool has_alpha, packed_color top_left, packed_color top_right,
                            packed_color bottom_left, packed_color bottom_right, bool dither);
    void draw_round_rect(const rect& area, bool filled, corner_radii radii, packed_color c);

    // A negative width or height in `source_size` mirrors that axis. What lies outside the source is not drawn.
    void blit(const rect& area, std::span<const packed_color> source, point source_size, point source_origin = {});

    // `origin` is the top left corner. Without a `face`, the current font is used; a `length` of 0 draws the whole
    // text.
    void draw_text(point origin, std::string_view text, packed_color c, const font* face = nullptr, int length = 0);

    void plot_coverage(int x, int y, packed_color c, int coverage);  // 0..255
    void plot_subpixel(float x, float y, packed_color c);
    void draw_circle(float centre_x, float centre_y, float radius, bool filled, packed_color c);
    void draw_aa_line(float_point from, float_point to, packed_color c);

    // Filters repeat the surface's outermost pixels where they need a neighbour beyond them.
    void emboss(const rect& area, float upper_left_strength, float lower_right_strength);
    void blur3x3(const rect& bounds, float centre_weight);

protected:
    surface() = default;

    // Ends any drawing. Without memory for all of `size`, nothing can be drawn.
    void attach(point size, std::span<packed_color> memory);

private:
    std::size_t index_of(int x, int y) const { return static_cast<std::size_t>(y) * width() + x; }
    rect visible_part(const rect& area) const { return drawing_ ? intersection(area, clip_) : rect{0, 0, -1, -1}; }
    void draw_corner(const rect& square, point centre, int radius, bool filled, packed_color c);
    void blend_run(point start, std::span<const packed_color> colors);

    rect bounds_;
    rect clip_ = bounds_.inclusive();
    std::span<packed_color> pixels_;
    std::vector<blend_node> stack_;
    const font* font_ = nullptr;
    bool drawing_ = false;
    bool gamma_coverage_ = true;
};

// Keeps a stage on a surface's stack while it lives.
class scoped_blend {
public:
    scoped_blend(surface& target, blend_mode mode, std::uint32_t param = 0) : target_(target) {
        target.push_blend_mode(mode, param);
    }
    scoped_blend(const scoped_blend&) = delete;
    scoped_blend& operator=(const scoped_blend&) = delete;
    ~scoped_blend() { target_.pop_stage(); }

private:
    surface& target_;
};

struct kernel3x3 {
    std::array<float, 9> weights{};  // row by row
    float scale = 1;
    float bias = 0;  // not for alpha
};

// Convolves the pixels as they were before the call. `buffer` is work space, which grows as needed.
void sharpen3x3(surface& target, const rect& bounds, const kernel3x3& kernel, std::vector<packed_color>& buffer);

}  // namespace ko
