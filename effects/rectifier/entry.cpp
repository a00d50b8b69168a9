/*
 * Registers the rectifier during static initialisation, through a reference's initialiser.
 */
#include "core/effect_list.h"
#include "effects/rectifier/rectifier.h"

namespace ko::rectifier {

const effect_entry& entry = register_effect<rectifier_effect>();

}  // namespace ko::rectifier
