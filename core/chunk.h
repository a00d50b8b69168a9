// The building block of saved states and resource archives: a four-character tag, a 32-bit size that includes these
// eight header bytes, and the payload. Chunks follow one another without padding.
#pragma once

#include <optional>
#include <string_view>

#include "core/bytes.h"

namespace ko {

struct chunk {
    static constexpr std::size_t header_size = 8;

    std::string_view tag;
    byte_span payload;
};

// The next chunk, or nothing when its size is below that of a header or reaches past the reader's end.
std::optional<chunk> read_chunk(byte_reader& reader);

// The chunk that `data` starts with, its payload cut to the bytes that are really there.
std::optional<chunk> read_outer_chunk(byte_span data);

// The first chunk with this tag among those in `siblings`. A broken chunk ends the search.
std::optional<chunk> find_chunk(byte_span siblings, std::string_view tag);

// The text of a text chunk, or nothing when the payload does not end in a NUL.
std::optional<std::string_view> chunk_string(const chunk& text_chunk);

// A tag shorter than four characters is padded with zeros.
byte_buffer make_chunk(std::string_view tag, byte_span payload);

// A null text gives a chunk without payload.
byte_buffer make_string_chunk(const char* text, std::string_view tag);

}  // namespace ko
