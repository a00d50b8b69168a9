/*
 * Fills trees of named entries from folders on disk or from an embedded archive, and merges one
 * tree into another. Both sources append to a node's children without looking for a name that is
 * already there; only merging compares names.
 */
#include "config/resource_tree.h"

#include "config/zarc.h"
#include "core/files.h"
#include "core/system.h"

namespace ko {
namespace {

int list_levels(list<resource_node>& children, const std::string& folder, const std::string& pattern,
                int levels_below) {
    int files = 0;
    for (const folder_entry& entry : read_folder(folder, pattern)) {
        // With no levels left a folder gets no node at all, so a flat listing holds files only.
        if (entry.is_folder && levels_below == 0) continue;
        resource_node& child = children.append();
        child.name = entry.name;
        if (entry.is_folder) {
            // Names are joined to `folder` directly, so it must end in a separator: "a/" and "b"
            // give "a/b/".
            files += list_levels(child.children, folder + entry.name + path_separator(), pattern, levels_below - 1);
        } else {
            child.path = folder;
            child.size = static_cast<std::uint32_t>(entry.size);
            ++files;
        }
    }
    return files;
}

}  // namespace

resource_node& resource_root() {
    static resource_node root{.name = "root"};
    return root;
}

void load_builtin_resource(const char* name, const char* type) {
    zarc_read_dir(module_resource(name, type), resource_root());
}

int list_folder(list<resource_node>& children, const std::string& folder, const char* pattern, bool recursive) {
    return list_levels(children, folder, pattern ? pattern : "*.*", recursive ? max_tree_depth : 0);
}

void merge_resource_tree(resource_node& destination, const resource_node& source) {
    for (const resource_node& child : source.children) {
        resource_node* existing = destination.find_child(child.name);
        if (!existing) {
            resource_node copy{child.name, child.path, child.data, child.size};
            // The copy starts without children and the recursion adds them, so a name that occurs
            // twice in the source is matched against its first copy.
            merge_resource_tree(destination.children.append(std::move(copy)), child);
        } else if (existing->size == 0) {
            merge_resource_tree(*existing, child);
        }
    }
}

}  // namespace ko
