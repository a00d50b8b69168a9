/*
 * Hands the fuzzer's bytes to the JPEG decoder and ignores its result.
 */
#include "gfx/codecs/jpeg.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ko::bitmap image;
    ko::jpeg_decode({data, size}, image);
    return 0;
}
