#include "config/config_text.h"

#include <gtest/gtest.h>

#include "core/files.h"
#include "tests/support/stand_in/core/stand_in.h"

namespace ko {
namespace {

std::string outline(const config_node& node) {
    std::string text = node.value ? node.name + "<" + *node.value + ">" : node.name;
    for (const config_node& child : node.children) text += "(" + outline(child) + ")";
    return text;
}

TEST(config_text, builds_the_tree) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"gui scale\t= 2;\r\nknob { type = spline; }", "(guiscale<2>)(knob(type<spline>))"},
        {"a=1{b=2;}", "(a<1>(b<2>))"},
        {"=x; stray; a=;", "<x>(a<>)"},
        {"a=1{b=2;}c{d=3;}", "(a<c>(b<2>)(d<3>))"},
        {"a{b=1}c=2;d=3", "(a(b))(c<2>)(d)"},
        {"a=1;A=2;a{b=3;}", "(a(b<3>))(A<2>)"},
        {"a=\"x y\"\"z w;b=\"p;q = r;", "(a<x y\"zw>)(b<p>)(q < r>)"},
        {"a=1;\"b\"", "(a<1>)"},
        {"a=1;b=\"{\";", ""},
        {"a=1;}b=2;{", "(a<1>)"},
        {std::string_view("a=1;\0b=2;{", 10), "(a<1>)"},
    };
    for (const auto& [text, expected] : cases) {
        config_node root;
        parse_config_text(root, text);
        EXPECT_EQ(outline(root), expected) << text;
    }
}

TEST(config_text, endless_nesting_or_length_ends_the_parse_and_keeps_what_came_before) {
    std::string many_keys;
    for (int i = 0; i < 200'000; ++i) many_keys += format("key_number_%d=;", i);
    for (const std::string& middle : {std::string(500'000, '{') + std::string(500'000, '}'), many_keys}) {
        config_node root;
        parse_config_text(root, "first=1;" + middle + "last=2;");
        EXPECT_EQ(root.section("first").text(), "1");
        EXPECT_EQ(root.find_child("last"), nullptr);
    }
}

TEST(config_text, saves_a_new_file_and_never_overwrites_one) {
    stand_in::empty_known_folders();
    const std::string path = *product_folder(folder_scope::per_user) + "test.txt";
    config_node root;
    EXPECT_FALSE(parse_config_file(root, path));

    parse_config_text(root, "version=6.6;knob{name=\"a b\";}");
    save_config(root, path);
    save_config(config_node(), path);
    EXPECT_EQ(file_blob(path).text(), "version = 6.6;\r\nknob {\r\n\tname = \"a b\";\r\n}\r\n");

    config_node reread;
    EXPECT_TRUE(parse_config_file(reread, path));
    EXPECT_EQ(outline(reread), outline(root));
}

}  // namespace
}  // namespace ko
