#include <cmath>
#include <initializer_list>

#include "gui/cache/canvas.h"
#include "gui/cache/renderers.h"

namespace ko {
namespace {

// Builds the frames of an LED in layers, each drawn on a sheet of its own and then blended in.
class led_painter {
public:
    explicit led_painter(bitmap& frames)
        : side_(frames.width()), frames_(frames), layer_({side_ + 2 * margin, side_ + 2 * margin}) {}

    void draw_gem(color tint) {
        const float unit = static_cast<float>(side_) / (side_ % 2 ? 17.0f : 16.0f);

        draw_disc(0.2f * unit, 2.1f * unit + 0.7f, {0, 0, 0, 0.4f});
        merge_layer(blend_mode::sourcealpha, {led_entry::unlit, led_entry::lit});

        draw_disc(0, 2.1f * unit, tint.adjust_hls(0, 0.1f, 1));
        merge_layer(blend_mode::add, {led_entry::unlit});

        draw_disc(0, 2.1f * unit, tint.adjust_hls(0, 0.8f, 1));
        merge_layer(blend_mode::sourcealpha, {led_entry::lit});

        draw_disc(0, 1.25f * unit, {0, 0, 0, 1});
        {
            const scoped_blend on_the_core(layer_, blend_mode::destalpha);
            draw_disc(-1.5f * unit, 1.5f * unit, {0.1f, 0.1f, 0.1f, 0});
        }
        merge_layer(blend_mode::add, {led_entry::unlit, led_entry::lit});
    }

    void draw_halo(color tint) {
        const float step = 2 / static_cast<float>(side_);
        const auto coordinate = [step](int index) { return (step * 0.5f - 1) + static_cast<float>(index) * step; };
        for (int row = 0; row < side_; ++row) {
            for (int column = 0; column < side_; ++column) {
                const float x = coordinate(column);
                const float y = coordinate(row);
                const float distance = std::sqrt(x * x + y * y);
                const float strength = 1 - distance / (distance + 0.2f) * 1.2f;
                if (strength > 0) layer_.emit(column + margin, row + margin, pack_color(tint * strength));
            }
        }
        merge_layer(blend_mode::normal, {led_entry::halo});
    }

private:
    static constexpr int margin = 2;

    // `offset` is to the right of and below the centre.
    void draw_disc(float offset, float radius, color fill) {
        const float centre = static_cast<float>(layer_.width() - 1) * 0.5f + offset;
        layer_.draw_circle(centre, centre, radius, true, pack_color(fill));
    }

    void merge_layer(blend_mode mode, std::initializer_list<led_entry::frame> targets) {
        const scoped_blend blend(frames_, mode);
        for (const int frame : targets)
            frames_.blit(rect::at({0, frame * side_}, {side_, side_}), layer_.pixels(), layer_.size(),
                         {margin, margin});
        layer_.clear();
    }

    int side_;
    canvas frames_;
    canvas layer_;
};

}  // namespace

void render_led(cache_entry& entry) {
    if (!entry.pixels.allocate(entry.size.x, entry.size.x * led_entry::frame_count())) return;
    color tint(static_cast<led_entry&>(entry).color);
    tint.a = 1;

    led_painter painter(entry.pixels);
    painter.draw_gem(tint);
    painter.draw_halo(tint);
}

}  // namespace ko
