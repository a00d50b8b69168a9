/*
 * Keeps one shared table pair per entry width in function-local statics, which later calls return
 * by reference.
 */
#include "gfx/gamma.h"

namespace ko {

constexpr float display_exponent = 0.45454544f;

const gamma_tables8& display_gamma8() {
    static const gamma_tables8 tables(display_exponent);
    return tables;
}

const gamma_tables16& display_gamma16() {
    static const gamma_tables16 tables(display_exponent);
    return tables;
}

}  // namespace ko
