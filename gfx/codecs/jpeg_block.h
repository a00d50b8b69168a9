// From the bits of a JPEG scan to blocks of 8 x 8 samples.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "core/bytes.h"

namespace ko::jpeg {

constexpr int block_side = 8;

template <class T>
using block = std::array<T, block_side * block_side>;

class bit_reader {
public:
    explicit bit_reader(byte_span scan) : bytes_(scan) {}

    // Up to 16 bits. From a marker or the end of the data on, all bits are ones.
    unsigned peek(int count);
    void skip(int count) { bit_count_ -= count; }
    int signed_value(int count);

    // Whether bits were taken that the data does not hold.
    bool overran() const { return bit_count_ < padding_bits_; }

    // Drops the rest of the byte, and steps over the restart marker.
    void restart();

private:
    std::uint8_t next_byte();

    byte_reader bytes_;
    std::uint32_t bits_ = 0;
    int bit_count_ = 0;
    int padding_bits_ = 0;
};

class huffman_table {
public:
    void read(byte_reader& segment);
    std::optional<std::uint8_t> decode(bit_reader& bits) const;

private:
    byte_span counts_;   // of the codes of 1 to 16 bits
    byte_span symbols_;  // in the order of their codes
};

// Reads 64 bytes, and folds the scale factors of the inverse transform into them.
block<float> read_quantisation_table(byte_reader& segment);

// `predictor` carries a component's DC value from block to block. Nothing when the data is damaged.
std::optional<block<std::int16_t>> read_coefficients(bit_reader& bits, const huffman_table& dc, const huffman_table& ac,
                                                     std::int16_t& predictor);

block<std::uint8_t> inverse_dct(const block<std::int16_t>& coefficients, const block<float>& quantisation);

}  // namespace ko::jpeg
