/*
 * Converts between numbers and little-endian bytes in memory. Every read of byte_reader goes
 * through bytes(), which checks the length and moves the position, so one failure there reaches
 * all the number readers. byte_writer is the counterpart and adds each byte to the end of the
 * caller's buffer. Both only borrow their storage, which must outlive them and the spans that a
 * reader hands out.
 */
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace ko {

using byte_span = std::span<const std::uint8_t>;
using byte_buffer = std::vector<std::uint8_t>;

inline byte_span as_bytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

inline std::string_view as_text(byte_span bytes) { return {reinterpret_cast<const char*>(bytes.data()), bytes.size()}; }

// The one way to read bytes that came from outside. A read past the end gives zero or nothing and marks the reader as
// failed for good, so a parser may read a whole record and check once. Numbers are little-endian unless named `_be`.
class byte_reader {
public:
    explicit byte_reader(byte_span data) : data_(data) {}

    bool failed() const { return failed_; }
    bool at_end() const { return remaining() == 0; }
    std::size_t position() const { return position_; }
    std::size_t remaining() const { return data_.size() - position_; }
    byte_span rest() const { return data_.subspan(position_); }

    byte_span bytes(std::size_t count) {
        // Compared with what remains instead of being added to the position, so a huge count
        // cannot wrap around.
        if (count > remaining()) {
            fail();
            return {};
        }
        position_ += count;
        return data_.subspan(position_ - count, count);
    }

    void skip(std::size_t count) { bytes(count); }

    void seek(std::size_t position) {
        // After a failure the position must stay at the end, or later reads would return data
        // again. Seeking to exactly the end is allowed.
        if (failed_ || position > data_.size()) return fail();
        position_ = position;
    }

    std::uint8_t u8() { return static_cast<std::uint8_t>(little_endian(1)); }
    std::uint16_t u16() { return static_cast<std::uint16_t>(little_endian(2)); }
    std::uint32_t u24() { return little_endian(3); }
    std::uint32_t u32() { return little_endian(4); }
    std::int8_t i8() { return static_cast<std::int8_t>(u8()); }
    std::int16_t i16() { return static_cast<std::int16_t>(u16()); }
    std::int32_t i32() { return static_cast<std::int32_t>(u32()); }
    float f32() { return std::bit_cast<float>(u32()); }
    // Swaps the two bytes: 12 34 is read as 0x3412 and becomes 0x1234.
    std::uint16_t u16_be() { return std::rotl(u16(), 8); }

private:
    void fail() {
        failed_ = true;
        // With nothing remaining, any later read of one byte or more fails too. at_end() is then
        // also true, so only failed() tells a damaged input from a finished one.
        position_ = data_.size();
    }

    std::uint32_t little_endian(std::size_t size) {
        std::uint32_t value = 0;
        int shift = 0;
        // Each byte is widened before the shift: 01 02 gives 0x01 | 0x02 << 8, which is 0x0201. A
        // failed read gives an empty span, and so 0.
        for (const std::uint32_t byte : bytes(size)) {
            value |= byte << shift;
            shift += 8;
        }
        return value;
    }

    byte_span data_;
    std::size_t position_ = 0;
    bool failed_ = false;
};

// Appends little-endian numbers to a buffer.
class byte_writer {
public:
    explicit byte_writer(byte_buffer& out) : out_(out) {}

    void bytes(byte_span data) {
        for (const std::uint8_t byte : data) u8(byte);
    }
    void u8(std::uint8_t value) { out_.push_back(value); }
    void u16(std::uint16_t value) { little_endian(value, 2); }
    void u32(std::uint32_t value) { little_endian(value, 4); }
    void f32(float value) { u32(std::bit_cast<std::uint32_t>(value)); }

private:
    void little_endian(std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i) u8(static_cast<std::uint8_t>(value >> (8 * i)));
    }

    byte_buffer& out_;
};

}  // namespace ko
