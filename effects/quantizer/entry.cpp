/*
 * Registers quantizer_effect during static initialisation, with no editor type given.
 */
#include "core/effect_list.h"
#include "effects/quantizer/quantizer.h"

namespace ko::quantizer {

const effect_entry& entry = register_effect<quantizer_effect>();

}  // namespace ko::quantizer
