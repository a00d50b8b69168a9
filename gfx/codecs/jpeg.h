#pragma once

#include "gfx/bitmap.h"

namespace ko {

// Decodes a baseline JPEG: 8 bits, Huffman codes, one scan of Y, Cb and Cr, with the chroma at full or half resolution
// on each axis. The pixels have an alpha of 0. Any other file, or a damaged one, gives false and leaves `out` alone:
// a progressive file or a cut-off scan is not passed off as a picture of one pixel or of noise.
bool jpeg_decode(byte_span data, bitmap& out);

}  // namespace ko
