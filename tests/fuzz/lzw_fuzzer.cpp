#include "gfx/codecs/lzw.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ko::lzw_decode({data, size});
    ko::lzw_decode({data, size}, 1 + static_cast<int>(size % 8), 512);  // fills up, and starts over, early
    return 0;
}
