// What a user's configuration and resource files do to an editor. Each picture loads the library anew.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/files.h"
#include "tests/support/win32/editor_window.h"

namespace ko::test {
namespace {

// Red 0xd0, green 0x20, blue 0xa0, without alpha. The tests find their own images in an editor's
// picture by this colour.
constexpr std::uint32_t marker = 0xd020a0;

// The 12 bytes listed and the three 16-bit fields after them make up the 18-byte TGA header; the
// second field of the list, 2, means uncompressed true colour.
byte_buffer plain_tga(int width, int height) {
    byte_buffer file{0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    byte_writer out(file);
    out.u16(width);
    out.u16(height);
    out.u16(0x2820);  // 32 bits a pixel, top row first
    for (int i = 0; i < width * height; ++i) out.u32(0xff000000 | marker);
    return file;
}

class users_skin : public testing::Test {
protected:
    void TearDown() override {
        for (const std::string& path : written_) remove_file(path);
    }

    void write(folder_scope scope, std::string_view folder, const std::string& name, byte_span contents) {
        // The path is noted before the save, so TearDown also removes a file whose save failed
        // halfway. The name is joined on directly, so the folder has to end in a separator.
        written_.push_back(create_subfolders(product_folder(scope).value(), folder) + name);
        // A failed ASSERT leaves only this function; the test goes on with the failure recorded.
        ASSERT_TRUE(save_file(written_.back(), contents, if_exists::replace));
    }

    // The configuration must be on disk before the host loads the library. Each call replaces the
    // one before, while resource files written earlier stay in place.
    std::vector<std::uint32_t> picture_with(std::string_view config) {
        write(folder_scope::per_user, "", "config.kodb.txt", as_bytes(config));
        const test_host host("quantizer");
        return editor_window(host).pixels();
    }

private:
    std::vector<std::string> written_;
};

TEST_F(users_skin, colours_images_and_film_strips_take_effect) {
    write(folder_scope::all_users, "resources/image", "wood.tga", plain_tga(16, 16));
    // 40 by 160 pixels hold four frames of 40x40, and the slider's 32 by 32 hold two of 32x16, as
    // the names say.
    write(folder_scope::all_users, "resources/knob_strip", "flat,808080,4,1,40x40.tga", plain_tga(40, 160));
    write(folder_scope::all_users, "resources/slider_strip", "flat,808080,2,32x16.tga", plain_tga(32, 32));
    const auto count = [&](const char* config, std::uint32_t wanted) {
        return std::ranges::count_if(picture_with(config), [&](std::uint32_t pixel) {
            const auto near_in = [&](int shift) {
                // Compares one channel with a tolerance of 2, so a red of 0xd0 accepts 0xce to
                // 0xd2. The shift binds tighter than the mask.
                return std::abs(int(pixel >> shift & 0xff) - int(wanted >> shift & 0xff)) <= 2;
            };
            return near_in(0) && near_in(8) && near_in(16);  // blending rounds
        });
    };
    // The control: the images are already on disk, but no setting selects them, so the marker must
    // hardly appear. The larger counts below are then due to the settings.
    EXPECT_LT(count("version = 6.6;", marker), 10);
    EXPECT_GT(count("background { image = wood; }", marker), 5000);
    EXPECT_GT(count("knob { type = strip; }", marker), 4000);
    EXPECT_GT(count("switch { type = strip; }", marker), 400);
    EXPECT_GT(count("switch { color = rgb(1, 0, 0); }", 0xff0000), 20);
}

TEST_F(users_skin, a_font_from_the_resources_takes_effect_and_a_missing_one_falls_back) {
    const char* config = "text { normal = users; }";
    // Taken before the font file exists. The second picture uses the same configuration, so only
    // the new file can make it differ.
    const auto fallback = picture_with(config);
    const file_blob font(ZEMU_TESTS_FOLDER "../skins/standard/fonts/Tahoma 39.zemufont");
    write(folder_scope::all_users, "resources/fonts", "Users 19.zemufont", font.bytes());
    EXPECT_TRUE(picture_with(config) != fallback);
}

TEST_F(users_skin, absurd_sizes_keep_their_defaults) {
    const auto plain = picture_with("version = 6.6;");
    for (const char* config : {"gui scale = 1e30;", "gui scale = 0.001;", "knob { size = (30000, 30000); }"}) {
        EXPECT_EQ(picture_with(config).size(), plain.size()) << config;
    }
}

}  // namespace
}  // namespace ko::test
