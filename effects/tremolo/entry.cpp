/*
 * Registers the Tremolo without an editor, during static initialisation.
 */
#include "core/effect_list.h"
#include "effects/tremolo/tremolo.h"

namespace ko::tremolo {

const effect_entry& entry = register_effect<tremolo_effect>();

}  // namespace ko::tremolo
