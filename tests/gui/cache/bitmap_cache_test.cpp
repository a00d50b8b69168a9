/*
 * Checks that bitmaps are found again in memory, then on disk, and are rendered or scaled when
 * neither has them. An entry's key serves as its file name, so the tests reach a cached file
 * through cache_file to damage or look for it. Clearing the memory caches between two requests
 * leaves the disk files in place. render_count tells whether the renderer ran.
 */
#include <filesystem>
#include <thread>

#include "gui/cache/renderers.h"
#include "tests/gui/cache/cache_fixture.h"

namespace ko::test {
namespace {

using bitmap_caches = cache_fixture;

constexpr packed_color blue = 0xff3380cc;
int render_count = 0;

knob_strip_entry gear_request(packed_color tint = blue) {
    return {{20, 20}, tint, 3, 7, "gear/7spline", [](cache_entry& entry) {
                ++render_count;
                render_gear_strip(entry);
            }};
}

std::filesystem::path cache_file(const std::string& key) {
    return stand_in::native_path(*cache_folder() + key + ".tga");
}

// Alpha is left out and the tint is hexadecimal without leading zeros, so 0xff0000cc becomes CC.
// The empty name drops out with its comma, while {39, 0} counts as no size and leaves the last
// field empty.
TEST(cache_entry, keys_are_the_names_of_files) {
    EXPECT_EQ(knob_strip_entry({39, 39}, blue, 64, 0, "7spline").key(), "knob_strip/7spline,3380CC,64,0,39x39");
    EXPECT_EQ(knob_strip_entry({39, 0}, 0xff0000cc, 1, 1, {}).key(), "knob_strip/CC,1,1,");
    EXPECT_EQ(slider_strip_entry({24, 48}, 0x808080, 2, "toggle").key(), "slider_strip/toggle,808080,2,24x48");
    EXPECT_EQ(led_entry({16, 16}, 0xffff2020).key(), "led/gen,FF2020,16x16");
    EXPECT_EQ(image_entry("icon/zemu", {123, 59}).key(), "image/icon/zemu,123x59");
    EXPECT_EQ(image_entry("icon/zemu").key(), "image/icon/zemu");
    EXPECT_EQ(image_entry("paper,rough,8x4").key(), "image/paper,rough,8x4,8x4,rough,8x4");
}

TEST_F(bitmap_caches, render_once_and_then_serve_from_memory_and_from_disk) {
    render_count = 0;
    knob_strip_entry* first = knob_strip_cache().find_or_create(gear_request());
    EXPECT_EQ(knob_strip_cache().find_or_create(gear_request()), first);
    EXPECT_NE(knob_strip_cache().find_or_create(gear_request(blue & 0xffffff)), first);  // but from the same file
    const auto rendered = copy_of(first->load()->pixels());

    clear_caches();
    EXPECT_EQ(copy_of(knob_strip_cache().find_or_create(gear_request())->load()->pixels()), rendered);
    EXPECT_EQ(render_count, 1);

    // False asks for a lookup without creating, and this tint is new to the cache.
    EXPECT_EQ(knob_strip_cache().find_or_create(gear_request(0xff000001), false), nullptr);
    EXPECT_EQ(slider_strip_cache().find_or_create({{8, 8}, blue, 2, "missing"}), nullptr);
}

TEST_F(bitmap_caches, a_damaged_disk_cache_costs_only_time) {
    const auto fetch = [] {
        clear_caches();
        return copy_of(knob_strip_cache().find_or_create(gear_request())->load()->pixels());
    };
    const auto rendered = fetch();
    const auto file = cache_file(gear_request().key());
    const auto file_size = std::filesystem::file_size(file);

    // Half a file must be rejected; the old file size afterwards shows that it was written anew.
    std::filesystem::resize_file(file, file_size / 2);
    EXPECT_EQ(fetch(), rendered);
    EXPECT_EQ(std::filesystem::file_size(file), file_size);

    // A readable file of the wrong height: three frames of 20x20 need 60 rows, not 40.
    save_cached_image(gear_request().key(), bitmap(20, 40));
    EXPECT_EQ(fetch(), rendered);
    EXPECT_EQ(std::filesystem::file_size(file), file_size);

    std::filesystem::remove_all(file.parent_path());
    // A dangling link takes the folder's place, so the pixels have to come from the renderer.
    std::filesystem::create_symlink("nowhere", file.parent_path());
    EXPECT_EQ(fetch(), rendered);
}

TEST_F(bitmap_caches, register_the_resource_files_whose_names_have_all_fields) {
    index_bitmap_caches();  // too early, which must not count
    // The first name is complete. The others lack a size or one side of it, or have a tint that is
    // not hexadecimal, a height beyond 32 bits, a negative number or just empty fields.
    for (const char* name : {"gear/7spline,3380CC,2,0,4x3", "short,3380CC,2,0", "flat,3380CC,2,0,4",
                             "pale,none,2,0,4x3", "vast,0,2,0,4x99999999999", "minus,0,-2,0,4x3", ","})
        add_resource(std::string("knob_strip/") + name, bitmap(4, 6));
    index_bitmap_caches();
    index_bitmap_caches();

    const auto entries = knob_strip_cache().entries();
    ASSERT_EQ(entries.size(), 1u);
    // Names carry no alpha, so an indexed tint is taken as opaque and matches 0xff3380cc. The
    // pixels stay unallocated until load.
    EXPECT_EQ(knob_strip_cache().find_or_create({{4, 3}, blue, 2, 0, "gear/7spline"}), entries[0]);
    EXPECT_FALSE(entries[0]->pixels.allocated());
    EXPECT_EQ(entries[0]->load()->size(), (point{4, 6}));
}

TEST_F(bitmap_caches, scale_an_image_to_the_requested_size) {
    add_resource("image/icon/bar,8x4", film_strip({8, 4}, {blue}));
    EXPECT_EQ(image_cache().find_or_create(image_entry("icon/bar"))->load()->size(), (point{8, 4}));

    // The 8x4 image grows to 16x8 at the top of the 16x16 bitmap, keeping its proportions: row 4
    // is covered, row 12 stays empty.
    const bitmap& scaled = *image_cache().find_or_create(image_entry("icon/bar", {16, 16}))->load();
    EXPECT_GT(alpha_of(scaled.row(4)[12]), 250);
    EXPECT_EQ(scaled.row(12)[12], 0u);
    EXPECT_TRUE(exists(cache_file("image/icon/bar,16x16")));

    for (const point size : {point{4, 4}, point{}})
        EXPECT_EQ(image_cache().find_or_create(image_entry("missing", size))->load(), nullptr);
}

TEST_F(bitmap_caches, threads_share_one_entry_for_each_request) {
    add_resource("led/gen,0,8x8", bitmap(8, 24));
    const auto request_all = [] {
        for (packed_color tint = 0xff000000; tint < 0xff000010; ++tint)
            EXPECT_EQ(led_cache().find_or_create(led_entry({8, 8}, tint))->load()->height(), 24);
    };
    // Both threads ask for the same 16 tints, so 16 entries rather than 32 show that neither made
    // duplicates.
    std::thread other(request_all);
    request_all();
    other.join();
    EXPECT_EQ(led_cache().entries().size(), 16u);
}

}  // namespace
}  // namespace ko::test
