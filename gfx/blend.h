// Blend stages: what happens to pixels between a drawing primitive and the surface's memory.
#pragma once

#include <cstdint>
#include <span>

#include "core/geometry.h"
#include "gfx/color.h"

namespace ko {

enum class blend_mode {
    normal,
    bit_and,
    bit_or,
    bit_xor,
    add,
    add_midpoint,
    sub,
    sub_midpoint,
    delta,
    mul,
    checker,
    tile_4x4,
    tile_alt_4x4,
    tile_alt_4x4_ab,
    gamma,
    notgamma,
    gamma_table,
    transparent,
    premul,
    sourcealpha,
    sourcealphasum,
    destalpha,
    dualalpha,
    scale,
    colorize,
    mask,
    alphamask,
    ifsrceq,
    ifsrcnoteq,
    ifdesteq,
    ifdestnoteq,
};

// What a skin calls the modes, in the same order.
inline constexpr const char* blend_mode_names =
    "normal,and,or,xor,add,add_midpoint,sub,sub_midpoint,delta,mul,checker,tile_4x4,tile_alt_4x4,tile_alt_4x4_ab,"
    "gamma,notgamma,gamma_table,transparent,premul,sourcealpha,sourcealphasum,destalpha,dualalpha,scale,colorize,"
    "mask,alphamask,ifsrceq,ifsrcnoteq,ifdesteq,ifdestnoteq,";

// Neighbouring pixels of one row, on their way through the stages.
struct pixel_run {
    point start;
    std::span<packed_color> colors;
    const packed_color* destination;
    bool* dropped;  // for each pixel: set by a stage that wants it left unwritten
};

struct blend_node;
using blend_stage = void (*)(const pixel_run&, const blend_node&);

struct blend_node {
    blend_stage stage = nullptr;
    std::uint32_t param = 0;
    std::uint32_t param2 = 0;             // the second colour of tile_alt_4x4_ab
    const std::uint8_t* table = nullptr;  // 256 bytes for gamma_table, which changes nothing without them
};

blend_stage blend_function(blend_mode mode);

}  // namespace ko
