// The binary interface between a VST 2 host and a plug-in, as far as these effects use it.
#pragma once

#include <cstddef>
#include <cstdint>

namespace ko::vst {

// The first character lands in the highest byte, so the number reads in text order: "VstP" gives
// 0x56737450. The parameter takes exactly five chars, so a literal that isn't four characters and
// its NUL fails to compile.
constexpr std::int32_t four_characters(const char (&text)[5]) {
    return text[0] << 24 | text[1] << 16 | text[2] << 8 | text[3];
}

constexpr std::int32_t record_magic = four_characters("VstP");
constexpr std::int32_t identity = four_characters("NvEf");
// The adapter looks for this in both the index and the value of a vendor_specific call, and takes
// the wheel's movement from the option.
constexpr std::int32_t wheel_call = four_characters("Whee");
constexpr std::int32_t interface_version = 2400;
constexpr std::int32_t effect_category = 1;

// What a host asks of a plug-in. Any other number is answered with 0.
enum class opcode : std::int32_t {
    // The numbers belong to the interface and have gaps, so each is spelt out. Reordering the
    // lines is harmless, but renumbering them isn't.
    open = 0,
    close = 1,
    set_program = 2,
    get_program = 3,
    set_program_name = 4,
    get_program_name = 5,
    get_parameter_label = 6,
    get_parameter_display = 7,
    get_parameter_name = 8,
    set_sample_rate = 10,
    set_block_size = 11,
    mains_changed = 12,
    edit_get_rect = 13,
    edit_open = 14,
    edit_close = 15,
    edit_idle = 19,
    identify = 22,
    get_chunk = 23,
    set_chunk = 24,
    process_events = 25,
    can_be_automated = 26,
    get_program_name_indexed = 29,
    get_input_properties = 33,
    get_output_properties = 34,
    get_category = 35,
    process_var_io = 41,
    get_effect_name = 45,
    get_vendor_string = 47,
    get_product_string = 48,
    get_vendor_version = 49,
    vendor_specific = 50,
    can_do = 51,
    get_tail_size = 52,
    get_parameter_properties = 56,
    get_interface_version = 58,
    set_edit_knob_mode = 61,
};

// What a plug-in tells its host.
enum class host_opcode : std::int32_t { automate = 0, io_changed = 13 };

// Separate bits, so they can be set and cleared one at a time: an effect that can replace and has
// an editor carries 16 | 1 = 17.
enum record_flags : std::int32_t { has_editor = 1, can_replace = 16, has_chunks = 32 };

struct effect_record;

// The signature of both the plug-in's dispatcher and the host's callback.
using dispatch_function = std::intptr_t (*)(effect_record*, std::int32_t opcode, std::int32_t index,
                                            std::intptr_t value, void* pointer, float option);
using host_callback = dispatch_function;
using process_function = void (*)(effect_record*, float** inputs, float** outputs, std::int32_t frames);
using entry_function = effect_record* (*)(host_callback);

// The host reads this by offset, so order and types are fixed. With 8-byte pointers, 4 bytes of
// padding follow the magic and program_count falls at 8 + 4 * 8 = 40; with 4-byte pointers it
// falls at 4 + 4 * 4 = 20.
struct effect_record {
    std::int32_t magic;
    dispatch_function dispatcher;
    process_function process;
    void (*set_parameter)(effect_record*, std::int32_t index, float normalized);
    float (*get_parameter)(effect_record*, std::int32_t index);
    std::int32_t program_count;
    std::int32_t parameter_count;
    std::int32_t input_count;
    std::int32_t output_count;
    std::int32_t flags;
    // Pointer-sized, unlike the integers around it, which puts initial_delay at 48 or 80.
    std::intptr_t reserved[2];
    std::int32_t initial_delay;
    std::int32_t qualities[2];
    float io_ratio;
    void* object;
    // Holds the address of the owning vst_adapter. The static callbacks get only the record and
    // find their object through this.
    void* user;
    std::int32_t unique_id;
    std::int32_t version;
    process_function process_replacing;
    void* process_double_replacing;
    char future[56];
};

struct editor_rect {
    std::int16_t top, left, bottom, right;
};

struct pin_properties {
    enum pin_flags : std::int32_t { is_active = 1, is_stereo = 2, uses_speaker = 4 };
    static constexpr std::int32_t stereo_arrangement = 1;

    char label[64];
    std::int32_t flags;
    std::int32_t arrangement;
    char unused[56];
};

struct parameter_properties {
    static constexpr std::int32_t uses_integer_range = 2;

    // Keeps the place of fields that aren't used here, so that flags falls at byte 76. With three
    // integers and the tail, the size is 76 + 12 + 64 = 152.
    char unused_head[76];
    std::int32_t flags;
    std::int32_t min_integer;
    std::int32_t max_integer;
    char unused_tail[64];
};

// Picks the 32-bit or the 64-bit layout figure by the size of a pointer.
constexpr std::size_t by_width(std::size_t narrow, std::size_t wide) { return sizeof(void*) == 4 ? narrow : wide; }

// A field that is added, dropped or retyped stops the build here, before a host could read the
// wrong bytes.
static_assert(sizeof(effect_record) == by_width(144, 192));
static_assert(offsetof(effect_record, program_count) == by_width(20, 40));
static_assert(offsetof(effect_record, flags) == by_width(36, 56));
static_assert(offsetof(effect_record, initial_delay) == by_width(48, 80));
static_assert(offsetof(effect_record, user) == by_width(68, 104));
static_assert(offsetof(effect_record, unique_id) == by_width(72, 112));
static_assert(offsetof(effect_record, process_replacing) == by_width(80, 120));
static_assert(sizeof(pin_properties) == 128 && offsetof(pin_properties, flags) == 64);
static_assert(offsetof(pin_properties, arrangement) == 68);
static_assert(sizeof(parameter_properties) == 152 && offsetof(parameter_properties, flags) == 76);
static_assert(offsetof(parameter_properties, min_integer) == 80 && offsetof(parameter_properties, max_integer) == 84);

}  // namespace ko::vst
