#include "config/resource_tree.h"

#include <gtest/gtest.h>

#include "config/zarc.h"
#include "core/files.h"
#include "tests/support/stand_in/core/stand_in.h"

namespace ko {
namespace {

std::string tagged(std::string_view tag, const std::string& payload) {
    return std::string(as_text(make_chunk(tag, as_bytes(payload))));
}
std::string name(const std::string& text) { return tagged("name", text + '\0'); }
std::string file(const std::string& text) { return tagged("file", name(text) + tagged("data", "of " + text)); }
std::string directory(char count, const std::string& chunks) {
    return tagged("zarc", std::string{count, 0, 0, 0} + chunks);
}

std::string listing(const resource_node& node) {
    std::string text;
    for (const resource_node& child : node.children) {
        text += "[" + child.name + ":" + std::string(as_text(child.data)) + listing(child) + "]";
    }
    return text;
}

TEST(zarc, reads_what_lies_within_bounds) {
    const std::string two_files = directory(2, file("a") + file("b"));
    const std::pair<std::string, std::string_view> cases[] = {
        {directory(2, directory(1, name("old") + name("d") + file("a")) + file("b")), "[d:[a:of a]][b:of b]"},
        {directory(1, tagged("node", tagged("data", "x") + name("a"))), "[a:x]"},
        {directory(1, file("a") + file("b")), "[a:of a]"},
        {directory(9, tagged("file", name("a")) + file("b")), "[:][b:of b]"},
        {directory(2, file("a") + std::string(8, '\0') + file("b")), "[a:of a]"},
        {two_files.substr(0, two_files.size() - 1), "[a:of a]"},
        {"zarc", ""},
    };
    for (const auto& [archive, expected] : cases) {
        resource_node root;
        zarc_read_dir(as_bytes(archive), root);
        EXPECT_EQ(listing(root), expected);
    }
}

TEST(zarc, nesting_is_bounded) {
    std::string archive = file("deep");
    for (int i = 0; i < 2 * max_tree_depth; ++i) archive = directory(1, archive);
    resource_node root;
    zarc_read_dir(as_bytes(archive), root);
    EXPECT_EQ(listing(root).find("deep"), std::string::npos);
}

TEST(resource_tree, a_folder_adds_to_the_archive_but_replaces_nothing) {
    stand_in::empty_known_folders();
    const std::string top = *product_folder(folder_scope::all_users);
    const std::string fonts = create_subfolders(top, "fonts");
    for (const std::string& path : {top + "loose.txt", fonts + "a.font", fonts + "b.font"}) {
        ASSERT_TRUE(save_file(path, as_bytes("12"), if_exists::keep));
    }
    resource_node flat;
    EXPECT_EQ(list_folder(flat.children, top, nullptr, false), 1);
    EXPECT_EQ(listing(flat), "[loose.txt:]");
    resource_node on_disk;
    EXPECT_EQ(list_folder(on_disk.children, top, nullptr, true), 3);

    const std::string archive = directory(1, directory(1, name("fonts") + file("a.font")));
    resource_node root;
    zarc_read_dir(as_bytes(archive), root);
    merge_resource_tree(root, on_disk);
    ASSERT_EQ(listing(root), "[fonts:[a.font:of a.font][b.font:]][loose.txt:]");
    const resource_node& added = *root.find_child("fonts")->find_child("b.font");
    EXPECT_EQ(added.path, fonts);
    EXPECT_EQ(added.size, 2u);
}

}  // namespace
}  // namespace ko
