/*
 * Keeps an effect's DLL loaded for as long as the object lives and makes instances through its
 * exported entry point.
 */
#include "tests/support/plugin_library.h"

#include <windows.h>

#include <stdexcept>

#include "core/win32/wide_text.h"
#include "tests/support/win32/library_path.h"

namespace ko::test {
namespace {

HMODULE as_module(const void* handle) { return static_cast<HMODULE>(const_cast<void*>(handle)); }

}  // namespace

plugin_library::plugin_library(const std::string& effect)
    : handle_(LoadLibraryW(to_wide(library_path(effect)).c_str())) {
    if (!handle_) throw std::runtime_error("cannot load " + library_path(effect));
}

// Instances run code from this module, so they must be closed before it is released.
plugin_library::~plugin_library() { FreeLibrary(as_module(handle_)); }

vst::effect_record* plugin_library::instantiate(vst::host_callback host) const {
    const auto entry = reinterpret_cast<void (*)()>(GetProcAddress(as_module(handle_), "VSTPluginMain"));
    return reinterpret_cast<vst::entry_function>(entry)(host);
}

}  // namespace ko::test
