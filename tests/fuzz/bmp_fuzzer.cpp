/*
 * Hands the fuzzer's bytes to the BMP decoder and ignores its result.
 */
#include "gfx/bitmap.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ko::bitmap().decode_bmp({data, size});
    return 0;
}
