/*
 * Registers multiplier_effect during static initialisation, with no editor type given.
 */
#include "core/effect_list.h"
#include "effects/multiplier/multiplier.h"

namespace ko::multiplier {

const effect_entry& entry = register_effect<multiplier_effect>();

}  // namespace ko::multiplier
