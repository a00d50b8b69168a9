#pragma once

#include "gfx/bitmap.h"

namespace ko {

constexpr int tga_max_side = 0xffff;

// Whether bitmap::decode() takes the data for a TGA file. The format has no signature, so this is only a guess.
bool tga_check_header(byte_span data);

// A pixel of 2, 3 or 4 bytes.
packed_color tga_read_pixel(byte_reader& reader, int byte_count);

byte_buffer tga_encode_rle(const bitmap& image, bool top_left);

}  // namespace ko
