#include "gfx/codecs/jpeg_block.h"

#include <algorithm>
#include <numeric>

namespace ko::jpeg {
namespace {

constexpr int max_code_bits = 16;
constexpr std::uint8_t end_of_block = 0x00;
constexpr std::uint8_t sixteen_zeros = 0xf0;

// Where in a block each value of the stream belongs.
constexpr block<std::uint8_t> zigzag = {0,  1,  8,  16, 9,  2,  3,  10, 17, 24, 32, 25, 18, 11, 4,  5,
                                        12, 19, 26, 33, 40, 48, 41, 34, 27, 20, 13, 6,  7,  14, 21, 28,
                                        35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23, 30, 37, 44, 51,
                                        58, 59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63};

using line = std::array<float, block_side>;

// One axis of the transform, as factored by Arai, Agui and Nakajima.
line butterfly(const line& d) {
    const float a = d[0] + d[4], b = d[0] - d[4], c = d[2] + d[6];
    const float e = (d[2] - d[6]) * 1.4142135f - c;
    const float t0 = a + c, t1 = b + e, t2 = b - e, t3 = a - c;

    const float z10 = d[5] - d[3], z11 = d[1] + d[7], z12 = d[1] - d[7], z13 = d[5] + d[3];
    const float z5 = (z10 + z12) * 1.847759f;
    const float t7 = z11 + z13;
    const float t6 = z5 - 2.613126f * z10 - t7;
    const float t5 = (z11 - z13) * 1.4142135f - t6;
    const float t4 = 1.0823922f * z12 - z5 + t5;
    return {t0 + t7, t1 + t6, t2 + t5, t3 - t4, t3 + t4, t2 - t5, t1 - t6, t0 - t7};
}

// The transform leaves its results eight times too large, and centred on zero. However far a damaged block
// overshoots, the sample saturates rather than wrapping round to the other end.
std::uint8_t to_sample(float x) {
    return static_cast<std::uint8_t>(((static_cast<int>(std::clamp(x, -1024.0f, 1016.0f)) + 4) >> 3) + 128);
}

}  // namespace

std::uint8_t bit_reader::next_byte() {
    byte_reader ahead = bytes_;
    const std::uint8_t byte = ahead.u8();
    const bool is_marker = byte == 0xff && ahead.u8() != 0;  // 0xff as data is followed by a zero
    if (is_marker || ahead.failed()) {
        padding_bits_ += 8;
        return 0xff;
    }
    bytes_ = ahead;
    return byte;
}

unsigned bit_reader::peek(int count) {
    for (; bit_count_ < count; bit_count_ += 8) bits_ = bits_ << 8 | next_byte();
    return bits_ >> (bit_count_ - count) & ((1u << count) - 1);
}

int bit_reader::signed_value(int count) {
    if (count == 0) return 0;
    const int value = static_cast<int>(peek(count));
    skip(count);
    return value >> (count - 1) ? value : value - (1 << count) + 1;
}

void bit_reader::restart() {
    bytes_.skip(1);
    while (bytes_.u8() == 0xff) continue;
    bit_count_ = padding_bits_ = 0;
}

void huffman_table::read(byte_reader& segment) {
    counts_ = segment.bytes(max_code_bits);
    symbols_ = segment.bytes(std::accumulate(counts_.begin(), counts_.end(), std::size_t{0}));
    if (segment.failed()) *this = {};
}

std::optional<std::uint8_t> huffman_table::decode(bit_reader& bits) const {
    const unsigned window = bits.peek(max_code_bits);
    unsigned first_code = 0;
    std::size_t first_symbol = 0;
    int length = 0;
    for (const unsigned count : counts_) {
        const unsigned offset = (window >> (max_code_bits - ++length)) - first_code;
        if (offset < count) {
            bits.skip(length);
            return bits.overran() ? std::nullopt : std::optional(symbols_[first_symbol + offset]);
        }
        first_code = (first_code + count) * 2;
        first_symbol += count;
    }
    return std::nullopt;
}

block<float> read_quantisation_table(byte_reader& segment) {
    // sqrt(2) cos(k pi / 16), but 1 for k = 0
    constexpr line scale = {1.0f, 1.3870399f, 1.306563f, 1.1758755f, 1.0f, 0.78569496f, 0.5411961f, 0.27589938f};
    block<float> table;
    for (const int i : zigzag) table[i] = segment.u8() * (scale[i / block_side] * scale[i % block_side]);
    return table;
}

std::optional<block<std::int16_t>> read_coefficients(bit_reader& bits, const huffman_table& dc, const huffman_table& ac,
                                                     std::int16_t& predictor) {
    const auto difference_bits = dc.decode(bits);
    if (!difference_bits || *difference_bits > max_code_bits) return std::nullopt;
    predictor = static_cast<std::int16_t>(predictor + bits.signed_value(*difference_bits));

    block<std::int16_t> coefficients{predictor};
    for (std::size_t k = 1; k < zigzag.size();) {
        const auto symbol = ac.decode(bits);
        if (!symbol) return std::nullopt;
        if (*symbol == end_of_block) break;
        if (const int value_bits = *symbol & 0x0f) {
            k += *symbol >> 4;
            const int value = bits.signed_value(value_bits);
            if (k < zigzag.size()) coefficients[zigzag[k++]] = static_cast<std::int16_t>(value);
        } else if (*symbol == sixteen_zeros) {
            k += 16;
        }
    }
    return bits.overran() ? std::nullopt : std::optional(coefficients);
}

block<std::uint8_t> inverse_dct(const block<std::int16_t>& coefficients, const block<float>& quantisation) {
    std::array<line, block_side> rows;
    for (int x = 0; x < block_side; ++x) {
        line column;
        bool is_flat = true;
        for (int y = 0; y < block_side; ++y) {
            const int i = y * block_side + x;
            column[y] = coefficients[i] * quantisation[i];
            is_flat = is_flat && (y == 0 || coefficients[i] == 0);
        }
        if (!is_flat) column = butterfly(column);
        for (int y = 0; y < block_side; ++y) rows[y][x] = column[is_flat ? 0 : y];
    }

    block<std::uint8_t> samples;
    for (int y = 0; y < block_side; ++y)
        std::ranges::transform(butterfly(rows[y]), &samples[y * block_side], to_sample);
    return samples;
}

}  // namespace ko::jpeg
