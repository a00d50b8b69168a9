/*
 * Registers the Vocal without an editor, during static initialisation.
 */
#include "core/effect_list.h"
#include "effects/vocal/vocal.h"

namespace ko::vocal {

const effect_entry& entry = register_effect<vocal_effect>();

}  // namespace ko::vocal
