#pragma once

#include <algorithm>

#include "editor/skin_editor.h"

namespace ko {

// One row of controls, centred in a window that is a little wider.
class simple_editor : public skin_editor {
protected:
    simple_editor(plugin_effect& shown, color background) : skin_editor(shown, background) { fit_window(); }

private:
    void fit_window() {
        metrics_.title_shown = false;
        fit_group({std::max(static_cast<float>(effect_.parameter_count()) + 1, 5.0f), 1});
    }
};

}  // namespace ko
