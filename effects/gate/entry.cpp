/*
 * Registers the Gate without an editor, during static initialisation.
 */
#include "core/effect_list.h"
#include "effects/gate/gate.h"

namespace ko::gate {

const effect_entry& entry = register_effect<gate_effect>();

}  // namespace ko::gate
