/*
 * Turns the nested chunks of an archive into resource nodes, in the archive's order.
 * read_directory() recurses into each inner directory, and appends the node before
 * zarc_read_file() or the recursion fills it.
 */
#include "config/zarc.h"

namespace ko {
namespace {

void read_directory(const chunk& directory, resource_node& node, int depth) {
    // The data decides how deep the recursion goes, so this limit bounds the use of the stack.
    if (depth > max_tree_depth) return;
    byte_reader reader(directory.payload);
    for (std::uint32_t entries_left = reader.u32(); entries_left > 0;) {
        const std::optional<chunk> next = read_chunk(reader);
        if (!next) return;
        if (next->tag == "file" || next->tag == "node") {
            zarc_read_file(*next, node.append_child());
            --entries_left;
        } else if (next->tag == "zarc") {
            read_directory(*next, node.append_child(), depth + 1);
            --entries_left;
        } else {
            // This is not counted as an entry: with a count of 2, a name and two files take three
            // rounds.
            node.name = chunk_string(*next).value_or("");
        }
    }
}

}  // namespace

void zarc_read_dir(byte_span archive, resource_node& node) {
    if (const std::optional<chunk> root = read_outer_chunk(archive)) read_directory(*root, node, 0);
}

void zarc_read_file(const chunk& entry, resource_node& node) {
    const std::optional<chunk> name = find_chunk(entry.payload, "name");
    const std::optional<chunk> data = find_chunk(entry.payload, "data");
    if (!name || !data) return;
    node.name = chunk_string(*name).value_or("");
    node.data = data->payload;
    node.size = static_cast<std::uint32_t>(data->payload.size());
}

}  // namespace ko
