#pragma once

#include <cstdint>

#include "core/chunk.h"
#include "core/effect.h"

namespace ko {

// An effect that a host can save and restore. Its state is in users' songs, so the format stays:
//
//   "zfxs"
//     "name"  the effect's name and a NUL
//     "pars"  u32 version, u32 count, and that many f32 values in parameter units
class plugin_effect : public effect {
public:
    byte_buffer write_state() const;
    byte_buffer write_parameters() const;

    // Whatever cannot be read is ignored, and a value outside its parameter's range is clamped to it.
    void read_state(byte_span state);
    void read_parameters(const chunk& parameters);

protected:
    using effect::effect;

    virtual std::uint32_t chunk_version() const { return 0; }
    // Called after the values that fit were applied, when a state has another version or parameter count.
    virtual void read_foreign_chunk(const chunk& /*parameters*/) {}
};

}  // namespace ko
