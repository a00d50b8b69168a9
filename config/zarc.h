// The archive format of skins and fonts, which tools/pack_skin.py writes. It is made of chunks:
//
//   directory  "zarc": a 32-bit count of entries, a "name" text (except in the root), then the entries
//   file       "file" or "node": a "name" text and a "data" chunk
//
// The nodes borrow their data from the archive's bytes. A damaged archive yields the entries that could be read.
#pragma once

#include "config/resource_tree.h"
#include "core/chunk.h"

namespace ko {

// Reads the directory chunk that `archive` starts with into new children of `node`.
void zarc_read_dir(byte_span archive, resource_node& node);

// Leaves `node` as it is unless the entry has both a name and data.
void zarc_read_file(const chunk& entry, resource_node& node);

}  // namespace ko
