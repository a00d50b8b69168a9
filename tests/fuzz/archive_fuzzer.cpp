#include "config/zarc.h"
#include "core/crc32.h"

namespace {

// Every entry's bytes are touched, and read as an archive again, as a font's are.
void visit(const ko::resource_node& node, int depth) {
    [[maybe_unused]] const volatile auto checksum = ko::crc32(ko::as_text(node.data));
    ko::resource_node inner;
    if (depth < 4) ko::zarc_read_dir(node.data, inner);
    ko::merge_resource_tree(inner, node);
    for (const ko::resource_node& child : inner.children) visit(child, depth + 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    visit({.data = {data, size}}, 0);
    return 0;
}
