/*
 * Checks how load_image turns a name without an extension into pixels: first from an entry in the
 * resource tree, then from a TGA file in the cache folder on disk. Further tests check that names
 * cannot lead out of that folder, and how nearest_size_match picks among heights. The fixture's
 * picture has an alpha of 0x40, which shows whether a path keeps alpha or makes the image opaque.
 */
#include "gfx/image_lookup.h"

#include <gtest/gtest.h>

#include "config/resource_tree.h"
#include "core/files.h"
#include "gfx/codecs/tga.h"
#include "tests/support/stand_in/core/stand_in.h"

namespace ko {
namespace {

class image_lookup_test : public testing::Test {
protected:
    void SetUp() override {
        // Keeps an image cached by one test from being found by the next.
        stand_in::empty_known_folders();
        picture.or_pixels(0x40102030);
    }

    static resource_node& add(resource_node& directory, const char* name, byte_span data = {}) {
        return directory.append_child() = {.name = name, .data = data};
    }

    // Its first pixel.
    std::optional<packed_color> load(std::string_view name, bool try_disk = true) const {
        bitmap image;
        return load_image(root, name, image, try_disk) ? std::optional(image.pixels()[0]) : std::nullopt;
    }

    resource_node root;
    bitmap picture{3, 2};
};

TEST_F(image_lookup_test, takes_the_first_extension_and_makes_all_but_tga_opaque) {
    const byte_buffer tga = tga_encode_rle(picture, true);
    resource_node& icons = add(add(root, "image"), "icon");
    add(icons, "logo.png");
    EXPECT_EQ(load("image/icon/logo"), std::nullopt);
    for (const char* file : {"1x1.bmp", "1x1.jpg"}) {
        add(icons, file).path = ZEMU_TESTS_FOLDER "gfx/fixtures/";
        EXPECT_EQ(alpha_of(load("image/icon/1x1").value()), 255);
    }
    // Added last and still taken, so the order of extensions decides, not that of the entries. The
    // path to the directory has to match as well, and a dot inside the name itself makes the
    // lookup fail.
    add(icons, "1x1.tga", tga);
    EXPECT_EQ(load("image/icon/1x1"), 0x40102030u);
    EXPECT_EQ(load("image/1x1"), std::nullopt);
    add(root, "a.b.tga", tga);
    EXPECT_EQ(load("a.b"), std::nullopt);
}

TEST_F(image_lookup_test, falls_back_on_whole_cache_files_only_without_an_entry) {
    save_cached_image("led/gen,ff0000", picture);
    EXPECT_EQ(load("led/gen,ff0000"), 0x40102030u);
    EXPECT_EQ(load("led/gen,ff0000", false), std::nullopt);

    const std::string folder = *product_folder(folder_scope::all_users) + "6\\bitmap cache\\led\\";
    const file_blob file(folder + "gen,ff0000.tga");
    // One byte short, so the file must be refused rather than shown in part.
    ASSERT_TRUE(save_file(folder + "half.tga", file.bytes().first(file.size() - 1), if_exists::keep));
    EXPECT_EQ(load("led/half"), std::nullopt);

    // An entry that cannot be decoded still counts as found, and hides the good cache file of the
    // same name.
    add(add(root, "led"), "gen,ff0000.gif");
    EXPECT_EQ(load("led/gen,ff0000"), std::nullopt);
}

TEST_F(image_lookup_test, never_leaves_the_cache_folder) {
    const std::string folder = *cache_folder();
    // Puts a real file just above the cache folder, so that a name that got out would find
    // something to load.
    ASSERT_TRUE(picture.save_tga_rle(folder + "..\\outside.tga", true));
    // Windows drops trailing spaces from a path component and reserves device names such as CON
    // and COM1, even with an extension.
    for (const char* name : {"../outside", "..\\outside", "a/../../outside", ".. /outside", "c:x", "a/CON", "com1.x"}) {
        save_cached_image(name, picture);
        EXPECT_EQ(load(name), std::nullopt) << name;
    }
    EXPECT_TRUE(read_folder(folder, "*").empty());
}

TEST(nearest_size_match, accepts_only_a_nearer_height_that_fits) {
    const named_height wanted = {"logo", 30};
    // Holds the smallest difference so far. 31 is taller than the wanted 30 and does not fit; 22
    // lowers it to 8, and a second 22 is no nearer. An empty wanted name matches any, so 29 brings
    // it to 1.
    int best = 9000;
    EXPECT_FALSE(nearest_size_match(best, {"logo", 31}, wanted));
    EXPECT_FALSE(nearest_size_match(best, {"other", 30}, wanted));
    EXPECT_TRUE(nearest_size_match(best, {"logo", 22}, wanted));
    EXPECT_FALSE(nearest_size_match(best, {"logo", 22}, wanted));
    EXPECT_TRUE(nearest_size_match(best, {"other", 29}, {{}, 30}));
    EXPECT_EQ(best, 1);
}

}  // namespace
}  // namespace ko
