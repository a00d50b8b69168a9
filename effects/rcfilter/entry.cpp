/*
 * Registers rc_filter_effect during static initialisation, with no editor type given.
 */
#include "core/effect_list.h"
#include "effects/rcfilter/rcfilter.h"

namespace ko::rcfilter {

const effect_entry& entry = register_effect<rc_filter_effect>();

}  // namespace ko::rcfilter
