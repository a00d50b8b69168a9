// The fonts and images of the skin, as a tree of named entries filled from archives and from folders on disk.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "config/named_child.h"
#include "core/bytes.h"
#include "core/containers.h"

namespace ko {

struct resource_node {
    std::string name{};
    std::string path{};      // of the folder that holds a file on disk, ending in a separator; otherwise empty
    byte_span data{};        // borrowed from an archive; empty for a file on disk and for a folder
    std::uint32_t size = 0;  // 0 marks a folder, or an empty file
    list<resource_node> children{};

    resource_node& append_child() { return children.append(); }
    resource_node* find_child(std::string_view child_name) { return find_named_child(children, child_name); }
    const resource_node* find_child(std::string_view child_name) const {
        return find_named_child(children, child_name);
    }
};

// The tree that all editors of this library share. It is filled once, and only read from then on.
resource_node& resource_root();

// Adds the archive that the library carries under this name and type, if any, to resource_root().
void load_builtin_resource(const char* name, const char* type);

// Appends what `folder` holds, and answers the number of files. A null pattern matches everything.
int list_folder(list<resource_node>& children, const std::string& folder, const char* pattern, bool recursive);

// Adds what `destination` lacks. A file that it already has is kept.
void merge_resource_tree(resource_node& destination, const resource_node& source);

}  // namespace ko
