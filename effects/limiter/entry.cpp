/*
 * Registers the Limiter without an editor, during static initialisation.
 */
#include "core/effect_list.h"
#include "effects/limiter/limiter.h"

namespace ko::limiter {

const effect_entry& entry = register_effect<limiter_effect>();

}  // namespace ko::limiter
