// The Vocal's editor, and its registration.
#include "core/effect_list.h"
#include "editor/simple_editor.h"
#include "effects/vocal/vocal.h"

namespace ko::vocal {
namespace {

class vocal_editor final : public simple_editor {
public:
    explicit vocal_editor(plugin_effect& shown) : simple_editor(shown, color::from_hls(0.8f, 0.2f, 1)) {}
};

[[maybe_unused]] const effect_entry& entry = register_effect<vocal_effect, vocal_editor>();

}  // namespace
}  // namespace ko::vocal
