/*
 * Registers the reverb during static initialisation, naming no editor type.
 */
#include "core/effect_list.h"
#include "effects/reverb/reverb.h"

namespace ko::reverb {

const effect_entry& entry = register_effect<reverb_effect>();

}  // namespace ko::reverb
