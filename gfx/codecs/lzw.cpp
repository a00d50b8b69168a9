#include "gfx/codecs/lzw.h"

#include <algorithm>
#include <bit>
#include <vector>

namespace ko {
namespace {

class code_reader {
public:
    explicit code_reader(byte_span input) : bytes_(input) {}

    bool has_code(int width) const { return !bytes_.at_end() || bit_count_ >= width; }
    bool at_end() const { return bytes_.at_end(); }

    // A last code that is cut short is completed with ones.
    std::size_t read(int width) {
        for (; bit_count_ < width; bit_count_ += 8) bits_ = bits_ << 8 | (bytes_.at_end() ? 0xff : bytes_.u8());
        bit_count_ -= width;
        return bits_ >> bit_count_ & ((1u << width) - 1);
    }

private:
    byte_reader bytes_;
    std::uint32_t bits_ = 0;
    int bit_count_ = 0;
};

// Decodes from an empty dictionary until that is full or the codes end, and appends the symbols.
//
// Entry i of the dictionary is the string of the i-th code and the symbol after it. Both are in the output already, so
// it is enough to remember where each code's string starts.
bool decode_pass(code_reader& codes, std::size_t literals, std::size_t capacity, byte_buffer& symbols) {
    std::vector<std::size_t> starts;
    for (std::size_t next_free = literals - 1; next_free <= capacity - 2; ++next_free) {
        const int width = static_cast<int>(std::bit_width(next_free + 1));
        if (!codes.has_code(width)) break;
        const std::size_t code = codes.read(width);
        starts.push_back(symbols.size());
        if (code < literals) {
            symbols.push_back(static_cast<std::uint8_t>(code));
            continue;
        }
        if (next_free < literals || (code > next_free && !codes.at_end())) return false;

        const std::size_t entry = std::min(code, next_free) - literals;
        for (std::size_t i = starts[entry]; i <= starts[entry + 1]; ++i) symbols.push_back(symbols[i]);
        if (symbols.size() > lzw_max_symbols) return false;
    }
    return true;
}

byte_buffer pack_symbols(const byte_buffer& symbols, int symbol_bits) {
    byte_buffer bytes((symbols.size() * symbol_bits + 7) / 8);
    std::size_t position = 0;
    for (const std::uint8_t symbol : symbols) {
        for (int bit = symbol_bits - 1; bit >= 0; --bit, ++position) {
            if (symbol >> bit & 1) bytes[position / 8] |= 0x80 >> position % 8;
        }
    }
    return bytes;
}

}  // namespace

std::optional<byte_buffer> lzw_decode(byte_span input, int symbol_bits, std::size_t capacity) {
    const int literal_bits = std::max(symbol_bits, 2);
    code_reader codes(input);
    byte_buffer symbols;
    while (codes.has_code(literal_bits + 1)) {
        if (!decode_pass(codes, std::size_t{1} << literal_bits, capacity, symbols)) return std::nullopt;
    }
    if (symbol_bits < 8) return pack_symbols(symbols, symbol_bits);
    return symbols;
}

}  // namespace ko
