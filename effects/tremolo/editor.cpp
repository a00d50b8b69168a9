// The Tremolo's editor, and its registration.
#include "core/effect_list.h"
#include "editor/simple_editor.h"
#include "effects/tremolo/tremolo.h"

namespace ko::tremolo {
namespace {

class tremolo_editor final : public simple_editor {
public:
    explicit tremolo_editor(plugin_effect& shown) : simple_editor(shown, color::from_hls(0.66f, 0.5f, 0.75f)) {}
};

[[maybe_unused]] const effect_entry& entry = register_effect<tremolo_effect, tremolo_editor>();

}  // namespace
}  // namespace ko::tremolo
