/*
 * Checks the grid arithmetic of skin_metrics and how read_metrics fills it from config text.
 * read_text parses the text into a tree and passes on the error message, which is empty on
 * success. Keys are read in a fixed order, reading ends at the first error, and a refused value
 * leaves its field as it was.
 */
#include "editor/skin_metrics.h"

#include <gtest/gtest.h>

#include "config/config_text.h"

namespace ko {
namespace {

std::string read_text(skin_metrics& metrics, std::string_view text) {
    config_node root;
    parse_config_text(root, text);
    return read_metrics(metrics, root);
}

TEST(skin_metrics, lays_out_the_grid) {
    EXPECT_EQ(skin_metrics().group_size(3, 1), (point{168, 88}));
    EXPECT_EQ(skin_metrics().cell_position(1.5f, 0.5f), (point{90, 52}));
    // Without the title a group is 20 lower, and the scale applies last: (168, 88 - 20) * 2 =
    // (336, 136).
    EXPECT_EQ((skin_metrics{.title_shown = false, .gui_scale = 2}.group_size(3, 1)), (point{336, 136}));
    // Halves round away from zero: 4.5 becomes 5 and -4.5 becomes -5.
    EXPECT_EQ(skin_metrics{.gui_scale = 1.5f}.scale(point{3, -3}), (point{5, -5}));
}

TEST(skin_metrics, reads_every_key) {
    skin_metrics metrics;
    EXPECT_EQ(read_text(metrics,
                        "gui scale = 8; header { height = 1; padding = (2, 3); logo { offset = (-4, 5); } }"
                        "widget { size = (6, 7); spacing = (8, 9); }"
                        "group { margin = (10, 11); padding = (1, 2, 3, 4); title { offset = 5; spacing = -6; } }"),
              "");
    // The initialiser follows the order of the fields; true and the two values of 12 have no key
    // in the text above.
    EXPECT_EQ(metrics,
              (skin_metrics{1, {2, 3}, {-4, 5}, true, 12, 5, -6, {1, 2, 3, 4}, {10, 11}, {6, 7}, 12, {8, 9}, 8}));
}

TEST(skin_metrics, stops_at_the_first_error) {
    skin_metrics metrics;
    // The header is read before the widget although it comes later in the text, so the widget size
    // is not stored, while the height read before the bad padding is.
    EXPECT_EQ(read_text(metrics, "widget { size = (9, 9); } header { height = 20; padding = (1, -1); }"),
              "Not a valid point. (1, -1)\nMust be positive or zero.:header.padding");
    EXPECT_EQ(metrics, skin_metrics{.header_height = 20});
}

TEST(skin_metrics, a_value_that_makes_no_usable_window_keeps_its_default) {
    // Besides values that are not finite, these are sizes that are too large or too small; a scale
    // of 8 is accepted above, 40 is not.
    const std::pair<const char*, const char*> cases[] = {
        {"guiscale=inf;", ":guiscale"},
        {"guiscale=nan;", ":guiscale"},
        {"guiscale=0.001;", ":guiscale"},
        {"guiscale=40;", ":guiscale"},
        {"header{height=32700;}", ":header.height"},
        {"header{logo{offset=(-2147483648,0);}}", ":header.logo.offset"},
        {"widget{size=(2147483647,40);}", ":widget.size"},
        {"group{margin=(3000,3000);}", ":group.margin"},
        {"group{title{spacing=-100;}}", ":group.title.spacing"},
    };
    for (const auto& [text, key] : cases) {
        skin_metrics metrics;
        EXPECT_TRUE(read_text(metrics, text).ends_with(key)) << text;
        EXPECT_EQ(metrics, skin_metrics()) << text;
    }
}

}  // namespace
}  // namespace ko
