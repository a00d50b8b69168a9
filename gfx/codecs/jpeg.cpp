#include "gfx/codecs/jpeg.h"

#include <algorithm>
#include <utility>

#include "gfx/codecs/jpeg_block.h"

namespace ko {
namespace jpeg {
namespace {

enum marker {
    baseline_frame = 0xc0,
    huffman_tables = 0xc4,
    start_of_image = 0xd8,
    start_of_scan = 0xda,
    quantisation_tables = 0xdb,
    restart_interval = 0xdd,
};

constexpr int table_count = 4;
constexpr int component_count = 3;

class color_tables {
public:
    packed_color to_rgb(int y, int cb, int cr) const {
        return channel(y, cr_to_red_[cr]) << 16 | channel(y, cb_to_green_[cb] - cr_to_green_[cr]) << 8 |
               channel(y, cb_to_blue_[cb]);
    }

private:
    using table = std::array<float, 256>;

    static table ramp(float value, float step) {
        table result;
        for (float& entry : result) entry = std::exchange(value, value + step);
        return result;
    }

    static std::uint32_t channel(int luma, float offset) { return std::clamp(luma + static_cast<int>(offset), 0, 255); }

    table cr_to_red_ = ramp(-179.456f, 1.402f);
    table cb_to_green_ = ramp(44.04992f, -0.34414f);
    table cr_to_green_ = ramp(-91.40992f, 0.71414f);
    table cb_to_blue_ = ramp(-226.816f, 1.772f);
};

struct component {
    int quantisation_table = 0;
    int dc_table = 0;
    int ac_table = 0;
    point sampling = {1, 1};
    std::int16_t predictor = 0;
};

// The smallest piece of the image that is coded as a whole: up to four blocks of luma, which share one of each chroma.
struct coded_unit {
    std::array<block<std::uint8_t>, 4> luma;
    block<std::uint8_t> cb;
    block<std::uint8_t> cr;
};

class decoder {
public:
    // Stops at the first byte of the scan's data.
    bool read_markers(byte_reader& file) {
        if (file.u8() != 0xff || file.u8() != start_of_image) return false;
        for (;;) {
            const int code = next_marker(file);
            const std::size_t length = file.u16_be();  // counts itself
            byte_reader segment(file.bytes(length - 2));
            if (file.failed() || !read_segment(code, segment) || segment.failed()) return false;
            if (code == start_of_scan) return bitmap::valid_size(size_.x, size_.y);
        }
    }

    bool read_scan(byte_span scan, bitmap& out) {
        const point unit_size = {sampling().x * block_side, sampling().y * block_side};
        const int columns = (size_.x + unit_size.x - 1) / unit_size.x;
        const int units = columns * ((size_.y + unit_size.y - 1) / unit_size.y);
        const std::size_t blocks = units * (luma_blocks() + 2);
        if (blocks / 4 > scan.size()) return false;  // each takes at least two bits

        bitmap image(size_.x, size_.y);
        bit_reader bits(scan);
        coded_unit unit;
        for (int i = 0; i < units; ++i) {
            if (i > 0 && restart_units_ > 0 && i % restart_units_ == 0) restart(bits);
            if (!read_unit(bits, unit)) return false;
            const rect area = rect::at({i % columns * unit_size.x, i / columns * unit_size.y}, unit_size);
            store(unit, intersection(area, rect::at({}, size_)), image);
        }
        out = std::move(image);
        return true;
    }

private:
    point sampling() const { return components_[0].sampling; }
    int luma_blocks() const { return sampling().x * sampling().y; }

    static int next_marker(byte_reader& file) {
        while (!file.failed() && file.u8() != 0xff) continue;
        int code = file.u8();
        while (code == 0xff) code = file.u8();
        return code;
    }

    bool read_segment(int code, byte_reader& segment) {
        switch (code) {
            case baseline_frame: return read_frame_header(segment);
            case start_of_scan: return read_scan_header(segment);
            case huffman_tables: return read_huffman_tables(segment);
            case quantisation_tables: return read_quantisation_tables(segment);
            case restart_interval: restart_units_ = segment.u16_be(); return true;
            default: return true;
        }
    }

    bool read_frame_header(byte_reader& segment) {
        if (segment.u8() != 8) return false;  // bits per sample
        size_.y = segment.u16_be();
        size_.x = segment.u16_be();
        if (segment.u8() != component_count) return false;
        for (int i = 0; i < component_count; ++i) {
            const int id = segment.u8();
            if (id < 1 || id > component_count) break;
            component& c = components_[id - 1];
            const int factors = segment.u8();
            c.sampling = {factors >> 4, factors & 0x0f};
            c.quantisation_table = segment.u8();
            const auto [least, most] = std::minmax(c.sampling.x, c.sampling.y);
            if (least < 1 || most > (id == 1 ? 2 : 1) || c.quantisation_table >= table_count) return false;
        }
        return true;
    }

    bool read_scan_header(byte_reader& segment) {
        if (segment.u8() != component_count) return false;
        for (int i = 0; i < component_count; ++i) {
            const int id = std::max<int>(segment.u8(), 1);
            const int tables = segment.u8();
            if (id > component_count) continue;
            component& c = components_[id - 1];
            c.dc_table = tables >> 4;
            c.ac_table = tables & 0x0f;
            if (c.dc_table >= table_count || c.ac_table >= table_count) return false;
        }
        return true;
    }

    bool read_huffman_tables(byte_reader& segment) {
        while (!segment.at_end()) {
            const int kind = segment.u8();
            if ((kind & 0x0f) >= table_count) return false;
            (kind & 0x10 ? ac_tables_ : dc_tables_)[kind & 0x0f].read(segment);
        }
        return true;
    }

    bool read_quantisation_tables(byte_reader& segment) {
        while (!segment.at_end()) {
            const int kind = segment.u8();
            if (kind >> 4 != 0) return false;  // 16-bit entries
            quantisation_tables_[kind % table_count] = read_quantisation_table(segment);
        }
        return true;
    }

    void restart(bit_reader& bits) {
        bits.restart();
        for (component& c : components_) c.predictor = 0;
    }

    bool read_block(bit_reader& bits, component& c, block<std::uint8_t>& samples) const {
        const auto coefficients = read_coefficients(bits, dc_tables_[c.dc_table], ac_tables_[c.ac_table], c.predictor);
        if (coefficients) samples = inverse_dct(*coefficients, quantisation_tables_[c.quantisation_table]);
        return coefficients.has_value();
    }

    bool read_unit(bit_reader& bits, coded_unit& unit) {
        for (int i = 0; i < luma_blocks(); ++i) {
            if (!read_block(bits, components_[0], unit.luma[i])) return false;
        }
        return read_block(bits, components_[1], unit.cb) && read_block(bits, components_[2], unit.cr);
    }

    // Chroma is repeated, not interpolated.
    void store(const coded_unit& unit, const rect& area, bitmap& image) const {
        for (int y = 0; y < area.height(); ++y) {
            const auto row = image.row(area.top + y).subspan(area.left);
            for (int x = 0; x < area.width(); ++x) {
                const auto& luma = unit.luma[y / block_side * sampling().x + x / block_side];
                const int chroma = y / sampling().y * block_side + x / sampling().x;
                row[x] = colors_.to_rgb(luma[y % block_side * block_side + x % block_side], unit.cb[chroma],
                                        unit.cr[chroma]);
            }
        }
    }

    point size_;
    int restart_units_ = 0;
    std::array<component, component_count> components_ = {{{0, 0, 0}, {1, 1, 1}, {1, 1, 1}}};
    std::array<block<float>, table_count> quantisation_tables_{};
    std::array<huffman_table, table_count> dc_tables_;
    std::array<huffman_table, table_count> ac_tables_;
    color_tables colors_;
};

}  // namespace
}  // namespace jpeg

bool jpeg_decode(byte_span data, bitmap& out) {
    byte_reader file(data);
    jpeg::decoder decoder;
    return decoder.read_markers(file) && decoder.read_scan(file.rest(), out);
}

}  // namespace ko
