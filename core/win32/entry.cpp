// The one export of every library.
#include "core/plugin.h"

extern "C" __declspec(dllexport) ko::vst::effect_record* VSTPluginMain(ko::vst::host_callback host) noexcept {
    return ko::effect_list().empty() ? nullptr : ko::create_plugin(host, ko::effect_list().back());
}
