/*
 * Takes a file through saving, listing, loading and removal under a UTF-8 path that mixes scripts
 * no single code page covers, then checks what the module reports about its own executable.
 */
#include "core/files.h"

#include <gtest/gtest.h>

#include "core/system.h"

namespace ko {
namespace {

TEST(windows_files, names_outside_the_code_page_save_list_and_load) {
    const std::string folder = create_subfolders(product_folder(folder_scope::all_users).value(), "тест/音");
    const std::string path = folder + "é.txt";
    ASSERT_TRUE(save_file(path, as_bytes("first"), if_exists::replace));
    // With if_exists::keep the save is refused and the file keeps the 5 bytes of "first".
    EXPECT_FALSE(save_file(path, as_bytes("second"), if_exists::keep));
    EXPECT_EQ(file_blob(path).text(), "first");

    const auto entries = read_folder(folder, "*.*");
    ASSERT_EQ(entries.size(), 1U);
    EXPECT_EQ(entries[0].name, "é.txt");
    EXPECT_EQ(entries[0].size, 5U);

    remove_file(path);
    EXPECT_FALSE(file_blob().load(path));
    // The byte 0xFF cannot occur in UTF-8, so this name must be refused.
    EXPECT_FALSE(open_file_utf8(folder + "\xff", "wb"));
}

TEST(windows_module, knows_its_folder_and_name) {
    EXPECT_EQ(module_file_name(), "windows_tests.exe");
    EXPECT_TRUE(file_exists(module_path() + module_file_name()));
}

}  // namespace
}  // namespace ko
