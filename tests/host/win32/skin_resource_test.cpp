#include <windows.h>

#include <gtest/gtest.h>

#include "config/zarc.h"
#include "core/win32/wide_text.h"
#include "tests/support/test_host.h"
#include "tests/support/win32/library_path.h"

namespace ko::test {
namespace {

TEST(skin_resource, a_library_carries_the_fonts_and_logos) {
    const std::string path = library_path(built_effects().at(0));
    HMODULE library = LoadLibraryExW(to_wide(path).c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(library, nullptr);
    HRSRC found = FindResourceExW(library, L"zarc", L"skins/standard", MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US));
    ASSERT_NE(found, nullptr);
    const auto* bytes = static_cast<const std::uint8_t*>(LockResource(LoadResource(library, found)));
    resource_node root;
    zarc_read_dir({bytes, SizeofResource(library, found)}, root);

    const resource_node* fonts = root.find_child("fonts");
    const resource_node* images = root.find_child("image");
    ASSERT_TRUE(fonts && images && images->find_child("icon"));
    EXPECT_EQ(images->find_child("icon")->children.size(), 7u);
    EXPECT_EQ(fonts->children.size(), 7u);
    for (const resource_node& font : fonts->children) {
        resource_node entries;
        zarc_read_dir(font.data, entries);
        EXPECT_TRUE(entries.find_child("bitmap.lzw") && entries.find_child("x.lzw")) << font.name;
    }
    FreeLibrary(library);
}

}  // namespace
}  // namespace ko::test
