// The compression inside font files, which tools/lzw.py writes. Codes are packed most significant bit first and widen
// as the dictionary grows. There is no clear code and no end code: a full dictionary starts over by itself.
#pragma once

#include <cstddef>
#include <optional>

#include "core/bytes.h"

namespace ko {

constexpr std::size_t lzw_max_symbols = 1 << 25;

// Nothing for a damaged stream, or one that expands beyond lzw_max_symbols. A symbol has 1 to 8 bits.
std::optional<byte_buffer> lzw_decode(byte_span input, int symbol_bits = 8, std::size_t capacity = 65536);

}  // namespace ko
