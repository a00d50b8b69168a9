/*
 * Turns an effect's parameters into nested chunks and back. Reading goes by tag, applies the
 * values that fit, and then offers a state of another version or count to read_foreign_chunk().
 * The name is written but not read back.
 */
#include "core/plugin_effect.h"

#include <algorithm>
#include <cmath>

namespace ko {
namespace {

constexpr std::string_view state_tag = "zfxs";
constexpr std::string_view name_tag = "name";
constexpr std::string_view parameters_tag = "pars";

}  // namespace

byte_buffer plugin_effect::write_state() const {
    byte_buffer children = make_string_chunk(name(), name_tag);
    byte_writer(children).bytes(write_parameters());
    return make_chunk(state_tag, children);
}

byte_buffer plugin_effect::write_parameters() const {
    byte_buffer payload;
    byte_writer out(payload);
    out.u32(chunk_version());
    out.u32(parameter_count());
    for (int i = 0; i < parameter_count(); ++i) out.f32(value(i));
    return make_chunk(parameters_tag, payload);
}

void plugin_effect::read_state(byte_span state) {
    const auto outer = read_outer_chunk(state);
    if (!outer || outer->tag != state_tag) return;
    if (const auto parameters = find_chunk(outer->payload, parameters_tag)) read_parameters(*parameters);
}

void plugin_effect::read_parameters(const chunk& parameters) {
    byte_reader in(parameters.payload);
    const std::uint32_t version = in.u32();
    const std::uint32_t stored_count = in.u32();
    // Nothing has been set yet, so a bad header leaves the effect as it was.
    if (parameters.tag != parameters_tag || in.failed()) return;

    const std::span<const param_info> table = parameter_table();
    // With 10 parameters, 12 stored values give 10, and 8 leave the last two unchanged. A payload
    // with 20 bytes left gives at most 5.
    const auto count = std::min<std::size_t>({stored_count, table.size(), in.remaining() / sizeof(float)});
    for (std::size_t i = 0; i < count; ++i) {
        const float stored = in.f32();
        // std::clamp would let a NaN through, so the parameter keeps its value instead.
        if (!std::isnan(stored)) set_value(static_cast<int>(i), std::clamp(stored, table[i].min, table[i].max));
    }

    if (stored_count != table.size() || version != chunk_version()) read_foreign_chunk(parameters);
    // Comes last, so that the editor also shows what read_foreign_chunk() changed.
    if (host()) host()->refresh_editor();
}

}  // namespace ko
