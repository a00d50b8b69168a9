/*
 * Registers the rEzovu without an editor, during static initialisation.
 */
#include "core/effect_list.h"
#include "effects/rezovu/rezovu.h"

namespace ko::rezovu {

const effect_entry& entry = register_effect<rezovu_effect>();

}  // namespace ko::rezovu
