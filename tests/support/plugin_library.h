#pragma once

#include <string>

#include "core/vst.h"

namespace ko::test {

// Where instances of one effect come from. On Windows this loads the real library from plugins/ beside the test
// program, and unloads it at the end. On Linux the effects are linked in.
class plugin_library {
public:
    // `effect` is the name of its folder.
    explicit plugin_library(const std::string& effect);
    ~plugin_library();  // NOLINT(performance-trivially-destructible): on Windows it unloads the library
    plugin_library(const plugin_library&) = delete;
    plugin_library& operator=(const plugin_library&) = delete;

    vst::effect_record* instantiate(vst::host_callback host) const;

private:
    const void* handle_;
};

}  // namespace ko::test
