/*
 * Loads a font from the input and, whether that worked or not, draws text that starts off the
 * surface.
 */
#include "gfx/bitmap_surface.h"
#include "gfx/fonts/font.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ko::font loaded;
    ko::load_font_from_memory(loaded, {data, size});
    ko::bitmap_surface target({64, 16});
    target.begin_draw();
    target.draw_text({-2, -1}, "!\"AV \t?}~\xc8", 0xffffffff, &loaded);
    return 0;
}
