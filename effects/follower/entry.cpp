/*
 * Registers the Follower without an editor, as a side effect of initialising a reference.
 */
#include "core/effect_list.h"
#include "effects/follower/follower.h"

namespace ko::follower {

const effect_entry& entry = register_effect<follower_effect>();

}  // namespace ko::follower
