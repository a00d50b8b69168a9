/*
 * Checks that painting after a change draws and presents just what changed, yet ends with the
 * picture of a full repaint. patch counts its paints and starts with a translucent colour that it
 * blends, so an area drawn once too often can show in the pixels. painting reads what reached the
 * screen from the presented bitmap of the recording surface.
 */
#include "gui/painter.h"

#include <algorithm>
#include <random>

#include "tests/gui/root_fixture.h"
#include "tests/support/stand_in/gfx/stand_in.h"

namespace ko {
namespace {

struct patch : widget {
    using widget::widget;
    void paint(gui_window& window) override {
        ++paint_count;
        const scoped_blend blend(window.surface(), blend_mode::sourcealpha);
        if (!transparent) window.surface().fill_rect(window.surface().clip(), fill);
        window.surface().draw_rect(bounds().inclusive(), true, fill);
    }
    packed_color fill = 0x80ff8040;
    int paint_count = 0;
};

class painting : public root_fixture {
protected:
    stand_in::recording_surface& screen() { return *stand_in::recording_surface::of(user().native_handle()); }
    std::vector<packed_color> picture() {
        const auto shown = screen().presented.pixels();
        return {shown.begin(), shown.end()};
    }
};

TEST_F(painting, repainting_what_changed_leaves_the_picture_of_a_full_repaint) {
    // A fixed seed repeats the same 300 rounds in each run.
    std::mt19937 random(1);
    const auto below = [&](int limit) { return static_cast<int>(random() % limit); };
    std::vector<widget*> parents{&root()};
    std::vector<patch*> patches;

    for (int round = 0; round < 300; ++round) {
        // Round 0 adds the first patch, which the changes below need, since below(0) would divide
        // by zero.
        if (round % 10 == 0) {
            // Bounds may be empty or reach outside the parent.
            const rect bounds = rect::at({below(100) - 30, below(60) - 20}, {below(120), below(80)});
            patches.push_back(&parents[below(std::ssize(parents))]->add<patch>(bounds));
            patches.back()->transparent = below(2);
            parents.push_back(patches.back());
        }
        for (int change = below(4); change > 0; --change) {
            patch& item = *patches[below(std::ssize(patches))];
            switch (below(6)) {
                case 0: item.set_visible(below(4)); break;
                case 1: item.move_by({below(21) - 10, below(21) - 10}); break;
                case 2: item.set_layer(static_cast<paint_layer>(below(3))); break;
                // fill is a plain field, so the repaint has to be asked for here.
                default: item.fill = random(); item.set_dirty();
            }
        }
        gui->paint();
        const auto partial = picture();
        root().host()->set_full_redraw(true);
        gui->paint();
        ASSERT_TRUE(partial == picture()) << "round " << round;
    }
}

TEST_F(painting, only_what_changed_is_drawn_and_presented) {
    auto& back = root().add<patch>({-5, -5, 300, 300});
    auto& small = back.add<patch>({15, 15, 25, 20});
    auto& far = back.add<patch>({100, 50, 110, 60});
    gui->paint();
    gui->paint();
    EXPECT_EQ(back.paint_count, 1);
    EXPECT_EQ(screen().present_count, 1);

    // Blanked, so that the pixels that are not 0 afterwards are the ones the next paint presented:
    // small is 10 by 5.
    screen().presented.fill_rect(screen().bounds().inclusive(), 0);
    small.set_dirty();
    gui->paint();
    const auto shown = picture();
    EXPECT_EQ(std::count(shown.begin(), shown.end(), 0u), 240 * 120 - 10 * 5);
    EXPECT_EQ(far.paint_count, 1);

    // While transparent, small needed back drawn beneath it, hence the count of 2; once opaque it
    // adds no further paint of back.
    small.transparent = false;
    small.set_dirty();
    gui->paint();
    EXPECT_EQ(back.paint_count, 2);
}

TEST_F(painting, an_uncovered_window_is_restored_without_drawing) {
    auto& back = root().add<patch>(root().bounds());
    gui->paint();
    const auto before = picture();
    // Corners are inclusive here and exclusive in expose: both mean the same 10x10 pixels, which
    // come back from what was drawn before.
    screen().presented.fill_rect({10, 10, 19, 19}, 0);
    user().expose({10, 10, 20, 20});
    EXPECT_TRUE(picture() == before);
    EXPECT_EQ(back.paint_count, 1);
}

TEST(dirty_rects, those_that_touch_or_contain_each_other_are_merged) {
    // The first lies inside the second, and the last shares its edge at x = 10, so these three
    // become one. The third stays apart.
    std::vector<rect> rects{{2, 2, 4, 4}, {0, 0, 10, 10}, {50, 0, 60, 10}, {10, 0, 20, 10}};
    merge_dirty_rects(rects);
    EXPECT_EQ(rects, (std::vector<rect>{{0, 0, 20, 10}, {50, 0, 60, 10}}));
}

}  // namespace
}  // namespace ko
