#pragma once

#include <cstdint>
#include <string_view>

namespace ko {

// The common CRC-32 (ISO-HDLC). Bit by bit: it only ever sees a few names.
constexpr std::uint32_t crc32(std::string_view text) {
    constexpr std::uint32_t reflected_polynomial = 0xedb88320;
    std::uint32_t remainder = ~0U;
    for (const char c : text) {
        remainder ^= static_cast<std::uint8_t>(c);
        for (int bit = 0; bit < 8; ++bit) remainder = (remainder >> 1) ^ (remainder & 1 ? reflected_polynomial : 0);
    }
    return ~remainder;
}

}  // namespace ko
