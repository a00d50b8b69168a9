/*
 * Evaluates the input as an expression, then reads it as a colour from a tree that also holds a
 * nested entry.
 */
#include "config/expression.h"
#include "config/readers.h"
#include "core/bytes.h"
#include "editor/color_specifier.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = ko::as_text({data, size});
    ko::expression().evaluate(text);

    ko::config_node root;
    root.set_child("a").set_child("b", "hls(0.1,0.5,1)");
    root.set_child("k", text);
    std::string error;
    ko::color color;
    if (ko::get_color(root, "k", color, error)) ko::qualify_error(error, "section");
    // The volatile result keeps the compiler from dropping the packing as unused.
    [[maybe_unused]] const volatile ko::packed_color pixel = ko::pack_color(color);
    return 0;
}
