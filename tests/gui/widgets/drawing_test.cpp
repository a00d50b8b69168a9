/*
 * Paints widgets into a recording surface and checks the pixels that were presented. The fixture
 * covers the whole root with a box in a backdrop colour, so that what a widget inks or spares can
 * be told apart from it. Tests add widgets to that box, change them and read pixels through a
 * helper that paints before it returns, so the picture already holds the changes. Time is faked:
 * the tests move the clock on themselves where a knob's animation has to advance. Film strips are
 * registered as resources under the names that the widgets ask for.
 */
#include <cmath>
#include <random>

#include "gfx/fonts/font_list.h"
#include "gui/gui_root.h"
#include "gui/widgets/genknob.h"
#include "gui/widgets/image.h"
#include "gui/widgets/led.h"
#include "gui/widgets/slider_basic.h"
#include "gui/widgets/slider_strip.h"
#include "tests/gui/cache/cache_fixture.h"
#include "tests/support/pictures.h"
#include "tests/support/stand_in/core/stand_in.h"
#include "tests/support/stand_in/gfx/stand_in.h"

namespace ko::test {
namespace {

constexpr packed_color red = 0xffff0000;
constexpr packed_color green = 0xff00ff00;
constexpr packed_color blue = 0xff0000ff;
constexpr packed_color backdrop = 0xff305070;

// The largest difference in red, green or blue.
int distance(packed_color a, packed_color b) {
    // Alpha is left out, so an expected colour may be written as 0x999999 and still match an
    // opaque pixel.
    return std::max(
        {std::abs(red_of(a) - red_of(b)), std::abs(green_of(a) - green_of(b)), std::abs(blue_of(a) - blue_of(b))});
}

class drawn_widgets : public cache_fixture {
protected:
    drawn_widgets() { panel.style.fill_color = color(backdrop); }

    // Paints first, so no test has to. The reference is to a surface that the next paint changes:
    // a picture to be compared with a later one has to go through copy_of.
    const surface& picture() {
        gui.paint();
        return static_cast<stand_in::recording_surface&>(gui.window()->surface()).presented;
    }
    // Three steps per channel leave room for rounding and dither.
    bool shows(point at, packed_color expected) { return distance(picture().read_pixel(at.x, at.y), expected) <= 3; }

    // Inclusive, around all that differs from the backdrop.
    rect inked_area() {
        const surface& shown = picture();
        // Starts inside out, so that the first inked pixel sets all four sides. If nothing was
        // inked it is returned like this, with right and bottom at -1.
        rect area{shown.width(), shown.height(), -1, -1};
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                if (distance(shown.read_pixel(x, y), backdrop) > 0) area = enclosing(area, {x, y, x, y});
        return area;
    }

    // And let an animation frame pass, at which the knob takes its value.
    static void turn(knob& dial, float value) {
        dial.set_value(value);
        stand_in::skip_time(std::chrono::microseconds(33333));
    }

    // Has to stay above panel, whose initializer adds a box to its root.
    gui_root gui{{0, 0, 420, 240}, this};
    box& panel = gui.root().add<box>({0, 0, 420, 240});
};

TEST_F(drawn_widgets, a_rounded_box_spares_its_corners_and_draws_through_its_blend_steps) {
    box& rounded = panel.add<box>({10, 10, 50, 40});
    rounded.style.shape = box_shape::rounded_rectangle;
    rounded.style.shading = box_shading::top_gradient;
    box& halved = panel.add<box>({60, 10, 90, 40});
    halved.style.bevel = box_bevel::bevel;
    // 127 of 255 is about half: the grey 0x80 that an untouched box shows becomes 0x40.
    halved.blend_steps.append(blend_step{blend_mode::scale, {127}});
    // A plain box drawn after the halved one. It has to show the full 0x80, so the blend steps of
    // one box must not carry over to the next.
    panel.add<box>({100, 10, 110, 20});

    // Right and bottom of a box are exclusive: the last pixel of {10, 10, 50, 40} is (49, 39).
    EXPECT_TRUE(shows({10, 10}, backdrop) && shows({49, 39}, backdrop));
    EXPECT_TRUE(shows({30, 10}, 0x999999) && shows({30, 39}, 0x4c4c4c));
    EXPECT_TRUE(shows({75, 25}, 0x404040) && shows({60, 25}, 0x383838) && shows({89, 25}, 0x080808));
    EXPECT_TRUE(shows({100, 10}, 0x808080));
}

TEST_F(drawn_widgets, a_text_is_aligned_and_changes_colour_at_an_escape) {
    text& label = panel.add<text>({100, 20, 200, 60}, "HH");
    // A shadow would count as ink and widen the measured area.
    label.own_style.shadow_shown = false;
    const auto placed = [&](alignment rule) {
        label.own_style.horizontal = label.own_style.vertical = rule;
        // Writing to the style does not go through a setter, so the repaint has to be asked for.
        label.set_dirty();
        return inked_area();
    };
    const font& face = default_font();
    // The room that is left in the 100 by 40 label. Aligning to the end moves the ink by all of
    // it, centring by half, rounded down.
    const point slack{100 - face.string_width("HH"), 40 - (face.line_height() - face.descent) - 1};
    const rect start = placed(alignment::start);
    EXPECT_EQ(placed(alignment::centre), start.moved({slack.x / 2, slack.y / 2}));
    EXPECT_EQ(placed(alignment::end), start.moved(slack));

    placed(alignment::start);
    const auto is_red = [](packed_color c) { return red_of(c) > 2 * blue_of(c); };
    // The escape is \f and three colour bytes. Here the text ends after two, which must neither
    // ink anything nor move the letters; the next text has all three and one more H, which turns
    // red.
    label.set_text("HH\f\xff\x01");
    EXPECT_EQ(inked_area(), start);
    label.set_text("HH\f\xff\x01\x01H");
    EXPECT_GT(inked_area().right, start.right);
    EXPECT_TRUE(std::ranges::any_of(picture().pixels(), is_red));
}

TEST(text_widget, passes_the_whole_text_to_linked_texts_and_ignores_a_repeat) {
    text label({}), follower({});
    control other({});
    label.link(follower);
    // A plain control among the linked ones: it cannot take a text, and passing one on has to cope
    // with that.
    label.link(other);
    label.set_text("abcdef", 3);
    EXPECT_EQ(label.content().view(), "abc");
    EXPECT_EQ(follower.content().view(), "abcdef");

    label.set_dirty(false);
    // Compared with the three characters that the label kept, not with the six it was given, so
    // this is a repeat.
    label.set_text("abc");
    EXPECT_FALSE(label.dirty());
}

TEST_F(drawn_widgets, an_image_is_tiled_up_to_its_bounds) {
    // Two frames of 7x2 make a tile 7 wide and 4 high: two red rows, then two green ones.
    add_resource("image/stripes", film_strip({7, 2}, {red, green}));
    panel.add<image>({10, 10, 30, 19}, "stripes").tile = true;
    panel.add<image>({50, 10, 90, 50}, "missing").tile = true;
    EXPECT_EQ(inked_area(), (rect{10, 10, 29, 18}));
    // Row 17 is 7 below the top, and 7 % 4 = 3 is green; row 18 starts the third tile in red,
    // which the bounds cut after one row. Across, the third tile loses its last column, as 20 is
    // less than 3 * 7.
    EXPECT_TRUE(shows({29, 17}, green) && shows({29, 18}, red));
}

TEST_F(drawn_widgets, an_led_lights_up_and_glows_above_half_brightness) {
    // Colour and size are part of the name, so it has to agree with the LED's bounds and set_color
    // below. The frames are the dark LED, the lit one and the glow.
    add_resource("led/gen,FF0000,8x8", film_strip({8, 8}, {0xff000000, red, 0x00000040}));
    led& light = panel.add<led>({0, 0, 8, 8});
    light.set_color(color(red));
    // Blue comes from the glow frame alone: none at 0.5, then 0x30, and at full value 0x80, twice
    // the 0x40 in the frame. Red is already at 0x9f at half value, so brightness does not follow
    // the value in a straight line.
    for (const auto& [value, expected] : {std::pair{0.0f, 0}, {0.5f, 0x9f0000}, {0.75f, 0xd70030}, {1.0f, 0xff0080}}) {
        light.set_value(value);
        EXPECT_TRUE(shows({4, 4}, expected)) << value;
    }
    // The picture was just painted and the colour is the same, so nothing may become dirty.
    light.set_color(color(red));
    EXPECT_FALSE(light.dirty());
}

TEST_F(drawn_widgets, a_strip_knob_fades_between_frames_and_never_leaves_its_strip) {
    add_resource("knob_strip/rgb,0,3,2,8x8", film_strip({8, 8}, {red, green, blue}));
    knob_strip& dial = panel.add<knob_strip>({0, 0, 8, 8});
    dial.strip_name.set("rgb");
    dial.frame_count = 3;
    dial.frame_multiplier = 2;
    dial.gap = 0;
    // The multiplier runs through the three frames twice, as positions 0 to 5. Position 2.5 is
    // halfway between blue (2) and red again (3), hence 0x80007f; 4 is 4 - 3 = 1, green. Past 5
    // there is nothing to fade to, so 5.5 stays blue and does not wrap to red.
    for (const auto& [position, expected] : {std::pair{0.0f, red}, {2.5f, 0x80007fu}, {4.0f, green}, {5.5f, blue}}) {
        turn(dial, position / 5.5f);
        EXPECT_TRUE(shows({4, 4}, expected)) << position;
    }
    for (const float gap : {-3.0f, 7.0f, 1e30f, INFINITY, NAN}) {
        dial.gap = gap;
        dial.set_dirty();
        EXPECT_FALSE(shows({4, 4}, backdrop)) << gap;
    }
}

TEST_F(drawn_widgets, a_strip_switch_shows_the_frame_of_its_value_as_far_as_the_file_has_it) {
    // Two frames, 4 wide, under a name that promises three of 8x8: the switch has to do with what
    // is there.
    add_resource("slider_strip/short,FF,3,8x8", film_strip({4, 8}, {red, green}));
    slider_strip& toggle = panel.add<slider_strip>({0, 0, 8, 8});
    toggle.strip_name.set("short");
    toggle.strip_color = blue;
    toggle.set_range(1, 3);
    // Lets -9 through as a value, so that choosing the frame has to stop at the first one by
    // itself.
    toggle.clamps = false;
    // The frame is the value less the minimum, cut and not rounded: 2.9 gives frame 1, green. 3
    // gives frame 2, which the strip lacks, so the backdrop stays.
    for (const auto& [value, expected] : {std::pair{1.0f, red}, {2.9f, green}, {3.0f, backdrop}, {-9.0f, red}}) {
        toggle.set_value(value);
        EXPECT_TRUE(shows({3, 4}, expected) && shows({4, 4}, backdrop)) << value;
    }
}

TEST_F(drawn_widgets, a_generated_knob_points_at_its_value) {
    genknob& dial = panel.add<genknob>({0, 0, 79, 79});
    const auto lit = [&](int x, int y) { return green_of(picture().read_pixel(x, y)) > 200; };
    turn(dial, 0.5f);
    EXPECT_TRUE(lit(39, 16) && !lit(16, 39));
    // The pointer sweeps 0.9 of a turn, centred on the top. It starts 0.05 of a turn past the
    // bottom, and left is at 0.25, so pointing left takes 0.2 of the 0.9.
    turn(dial, 0.2f / 0.9f);
    EXPECT_TRUE(lit(16, 39) && !lit(39, 16));
    EXPECT_TRUE(shows({0, 0}, backdrop) && shows({78, 78}, backdrop));
    EXPECT_EQ(knob_strip_cache().entries().at(0)->key(), "knob_strip/gear/7spline,0,29,7,79x79");
}

// A host may idle far more often than a knob's animation runs.
TEST_F(drawn_widgets, a_knob_at_rest_shows_a_new_value_at_the_next_paint_and_stays_there) {
    genknob& dial = panel.add<genknob>({0, 0, 79, 79});
    // 10 ms is shorter than the 33 ms of an animation frame, so several paints fall within one.
    const auto idle = [&] {
        stand_in::skip_time(std::chrono::milliseconds(10));
        return copy_of(picture().pixels());
    };
    for (int pass = 0; pass < 10; ++pass) idle();
    dial.set_value(1);
    const auto shown = idle();
    EXPECT_EQ(dial.shown_position(), 1);
    for (int pass = 0; pass < 10; ++pass) {
        // Without this an unchanged knob need not be redrawn, and a wrong position would go
        // unseen.
        panel.set_dirty();
        ASSERT_TRUE(idle() == shown) << pass;
    }
}

TEST_F(drawn_widgets, widgets_of_the_smallest_sizes_can_be_painted) {
    for (const point size : {point{0, 0}, {1, 1}, {2, 9}, {3, 3}, {9, 1}}) {
        const rect area = rect::at({5, 5}, size);
        panel.add<genknob>(area);
        // An empty range: the position of the value within it must not come from a division by
        // zero.
        panel.add<slider_basic>(area).set_range(0, 0);
        panel.add<led>(area, "led red").set_value(1);
        box& rounded = panel.add<box>(area);
        rounded.style.shape = box_shape::rounded_rectangle;
        rounded.style.corner_sizes = {1e30f, NAN, -1, 0.5f};
    }
    const rect inked = inked_area();
    // The largest width and height are 9, so the last pixel is 5 + 9 - 1 = 13. Enclosing leaves
    // that rectangle as it is only if no ink lies outside it.
    EXPECT_EQ(enclosing(inked, {5, 5, 13, 13}), (rect{5, 5, 13, 13}));
}

TEST_F(drawn_widgets, repainting_what_is_dirty_gives_the_picture_of_a_full_repaint) {
    std::vector<control*> controls;
    for (int i = 0; i < 4; ++i) {
        box& group = panel.add<box>(rect::at({8 + i * 102, 8}, {98, 224}));
        group.style = {.fill_color = {0.3f + 0.1f * i, 0.45f, 0.4f, 1},
                       .shape = box_shape(i % 2),
                       .shading = box_shading(i + 1),
                       .bevel = box_bevel(i == 2),
                       .border_shown = i < 2,
                       .border_shape = box_shape(i % 2)};
        genknob& dial = group.add<genknob>({10, 28, 88, 106});
        dial.strip_color = group.style.fill_color;
        slider_basic& toggle = group.add<slider_basic>({17, 120, 81, 152});
        toggle.set_integer(i > 0);
        toggle.label.set_text("Off On");
        // The second LED lies over the knob's pointer, so that parts of it are repainted.
        controls.insert(controls.end(), {&dial, &toggle, &group.add<text>({0, 4, 98, 28}, "Level"),
                                         &group.add<led>({32, 170, 65, 203}, i % 2 ? "led red" : "led green"),
                                         &group.add<led>({30, 16, 63, 49}, "led amber")});
    }
    // The five controls of one group share a value.
    for (std::size_t i = 0; i < controls.size(); ++i) {
        // Controls were added five to a group, so 0 to 19 become groups 0 to 3 with the values 0,
        // 1/3, 2/3 and 1.
        const std::size_t group = i / 5;
        controls[i]->set_value(static_cast<float>(group) / 3);
    }
    save_picture("widgets", picture());

    // Default seed: the steps are the same in each run, so a failing step number can be
    // reproduced.
    std::minstd_rand random;
    for (int step = 0; step < 60; ++step) {
        control& chosen = *controls[random() % controls.size()];
        if (auto* label = dynamic_cast<text*>(&chosen)) label->set_text(std::to_string(step));
        chosen.set_value(static_cast<float>(random() % 100) / 99);
        stand_in::skip_time(std::chrono::microseconds(33333));  // a knob takes its value at the next frame
        chosen.set_hovered(random() % 4 == 0);
        // Copied before the panel is made dirty, as the full repaint goes to the same surface.
        const auto partial = copy_of(picture().pixels());
        panel.set_dirty();
        constexpr int dither = 2;
        ASSERT_TRUE(std::ranges::equal(partial, picture().pixels(), [](packed_color a, packed_color b) {
            return distance(a, b) <= dither;
        })) << step;
    }
}

}  // namespace
}  // namespace ko::test
