/*
 * Reads and builds tagged chunks on top of byte_reader and byte_writer. read_header() checks the
 * header for both kinds of reading; a payload that is cut short is then refused by read_chunk()
 * but shortened by read_outer_chunk(). Tags, payloads and texts that are read are views into the
 * caller's bytes, while the make functions return a buffer of their own.
 */
#include "core/chunk.h"

#include <algorithm>
#include <cstring>

namespace ko {
namespace {

constexpr std::size_t tag_size = 4;

struct chunk_header {
    std::string_view tag;
    std::size_t payload_size;
};

std::optional<chunk_header> read_header(byte_reader& reader) {
    const std::string_view tag = as_text(reader.bytes(tag_size));
    const std::uint32_t size = reader.u32();
    // A size below 8 would wrap around in the subtraction. A size of 8 is an empty payload, and 20
    // leaves 12 bytes.
    if (reader.failed() || size < chunk::header_size) return std::nullopt;
    return chunk_header{tag, size - chunk::header_size};
}

}  // namespace

std::optional<chunk> read_chunk(byte_reader& reader) {
    const auto header = read_header(reader);
    // The header may be consumed even when the chunk is refused, so a caller must stop there and
    // not try again.
    if (!header || header->payload_size > reader.remaining()) return std::nullopt;
    return chunk{header->tag, reader.bytes(header->payload_size)};
}

std::optional<chunk> read_outer_chunk(byte_span data) {
    byte_reader reader(data);
    const auto header = read_header(reader);
    if (!header) return std::nullopt;
    return chunk{header->tag, reader.bytes(std::min(header->payload_size, reader.remaining()))};
}

std::optional<chunk> find_chunk(byte_span siblings, std::string_view tag) {
    byte_reader reader(siblings);
    while (const auto next = read_chunk(reader)) {
        if (next->tag == tag) return next;
    }
    return std::nullopt;
}

std::optional<std::string_view> chunk_string(const chunk& text_chunk) {
    const std::string_view text = as_text(text_chunk.payload);
    if (!text.ends_with('\0')) return std::nullopt;
    return text.substr(0, text.find('\0'));
}

byte_buffer make_chunk(std::string_view tag, byte_span payload) {
    byte_buffer bytes;
    byte_writer out(bytes);
    out.bytes(as_bytes(tag));
    // Brings the tag to four bytes before the size is appended, so that the size sits at offset 4.
    bytes.resize(tag_size);
    out.u32(static_cast<std::uint32_t>(chunk::header_size + payload.size()));
    out.bytes(payload);
    return bytes;
}

byte_buffer make_string_chunk(const char* text, std::string_view tag) {
    // The extra byte is the NUL that chunk_string() demands. An empty text therefore reads back as
    // empty, but a null one as nothing.
    return make_chunk(tag, text ? as_bytes({text, std::strlen(text) + 1}) : byte_span());
}

}  // namespace ko
