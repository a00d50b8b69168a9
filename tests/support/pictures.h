#pragma once

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <span>
#include <stdexcept>
#include <string>

#include "core/geometry.h"

namespace ko::test {

// Writes <name>.tga for a person to look at, if the environment variable ZEMU_PICTURES names a folder.
inline void save_picture(const std::string& name, point size, std::span<const std::uint32_t> pixels) {
    const char* folder = std::getenv("ZEMU_PICTURES");
    if (!folder || !*folder) return;
    // True colour, 32 bits with 8 of alpha, top row first.
    const std::uint16_t header[] = {0, 2, 0, 0, 0, 0, std::uint16_t(size.x), std::uint16_t(size.y), 0x2820};
    std::ofstream file(std::string(folder) + "/" + name + ".tga", std::ios::binary);
    file.write(reinterpret_cast<const char*>(header), sizeof header);
    file.write(reinterpret_cast<const char*>(pixels.data()), static_cast<std::streamsize>(pixels.size_bytes()));
    if (!file.flush()) throw std::runtime_error("cannot save the picture " + name);
}

// Of a surface or a bitmap.
void save_picture(const std::string& name, const auto& image) { save_picture(name, image.size(), image.pixels()); }

}  // namespace ko::test
