"""The encoder for gfx/codecs/lzw.h, with symbols of 8 bits."""

LITERALS = 256
CAPACITY = 65536


def codes(data):
    """Yields each code with its width in bits."""
    position = 0
    while position < len(data):
        dictionary = {}
        # The decoder defines each entry one code later than the encoder does.
        for next_free in range(LITERALS, CAPACITY):
            code = data[position]
            position += 1
            while position < len(data) and (code, data[position]) in dictionary:
                code = dictionary[code, data[position]]
                position += 1
            yield code, next_free.bit_length()
            if position == len(data):
                return
            dictionary[code, data[position]] = next_free


def encode(data):
    bits = "".join(f"{code:0{width}b}" for code, width in codes(data))
    return bytes(int(bits[i : i + 8].ljust(8, "0"), 2) for i in range(0, len(bits), 8))
