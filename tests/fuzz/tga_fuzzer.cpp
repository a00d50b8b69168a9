/*
 * Aborts when an image that decodes from the input changes after being encoded with run lengths
 * and decoded again.
 */
#include <algorithm>
#include <cstdlib>

#include "gfx/codecs/tga.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ko::bitmap image;
    if (image.decode_tga({data, size}) != ko::decode_result::ok) return 0;
    ko::bitmap copy;
    copy.decode_tga(ko::tga_encode_rle(image, true));
    if (!std::ranges::equal(image.pixels(), copy.pixels())) std::abort();
    return 0;
}
