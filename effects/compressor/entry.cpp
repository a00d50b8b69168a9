/*
 * Registers the Compressor without an editor, as a side effect of initialising a reference.
 */
#include "core/effect_list.h"
#include "effects/compressor/compressor.h"

namespace ko::compressor {

const effect_entry& entry = register_effect<compressor_effect>();

}  // namespace ko::compressor
