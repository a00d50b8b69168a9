/*
 * Registers font files with a font_list and checks which one each kind of lookup picks. The
 * fixture starts from the built-in fonts and adds the skin's files. Lookups go by family and
 * height, by the width of a sample character, or by full name.
 */
#include "gfx/fonts/font_list.h"

#include <gtest/gtest.h>

#include <future>

#include "config/resource_tree.h"

namespace ko {
namespace {

// Holds the standard skin's fonts as files on disk, which are loaded on first use.
class font_list_test : public testing::Test {
protected:
    void SetUp() override {
        list<resource_node> files;
        ASSERT_EQ(list_folder(files, ZEMU_TESTS_FOLDER "../skins/standard/fonts/", nullptr, false), 7);
        default_fonts(fonts);
        for (const resource_node& file : files) fonts.register_font(file);
    }

    // Turns a failed lookup into a readable mismatch instead of a null dereference.
    static std::string name_of(const font* found) { return found ? found->name : "none"; }

    font_list fonts;
};

TEST_F(font_list_test, gives_the_editors_a_font_for_each_role_and_scale) {
    const std::pair<float, const char*> by_width[] = {
        {5.5f, "Tahoma 10"}, {7, "Tahoma 11"}, {11, "Tahoma 19"}, {14, "Tahoma 25"}, {22, "Tahoma 39"}};
    for (const auto& [width, name] : by_width) EXPECT_EQ(name_of(fonts.find_similar("tahoma", width, 'O')), name);
    // The tallest font that does not exceed the height wins, so 43 still gives 23 and 99 gives 44.
    // When none is that small, as for 9, the smallest is taken.
    const std::pair<float, const char*> by_height[] = {
        {9, "Sofachrome Rg 23"}, {43, "Sofachrome Rg 23"}, {44, "Sofachrome Rg 44"}, {99, "Sofachrome Rg 44"}};
    for (const auto& [height, name] : by_height) EXPECT_EQ(name_of(fonts.find("sofachrome", height)), name);
}

TEST_F(font_list_test, passes_over_fixed_missing_and_foreign_files) {
    fonts.register_font({.name = "Gone 9.zemufont", .path = "nowhere/"});
    EXPECT_EQ(fonts.find("gone", 9), nullptr);
    EXPECT_EQ(fonts.find_similar("fix", 7, 'O'), nullptr);
    EXPECT_EQ(fonts.find_by_name("tahoma 11 FIXED")->string_width("il"), 16);

    font_list other;
    // The extension must match in case, so this file is passed over and the next one is accepted.
    // That one is then found as Tahoma 11, the name inside its data, not the name of its file.
    other.register_font({.name = "Other 9.ZEMUFONT", .data = default_font_data()});
    EXPECT_EQ(other.find("tahoma", 11), nullptr);
    other.register_font({.name = "Other 9.zemufont", .data = default_font_data()});
    EXPECT_EQ(name_of(other.find("tahoma", 11)), "Tahoma 11");
}

TEST_F(font_list_test, loads_a_font_once_for_two_threads) {
    const auto measure = [&] { return fonts.find("sofachrome", 25)->string_width("Reverb"); };
    // The async policy forces a second thread; a deferred call would run inside get() instead,
    // after the first load.
    auto other = std::async(std::launch::async, measure);
    const int width = measure();
    EXPECT_EQ(other.get(), width);
}

}  // namespace
}  // namespace ko
