/*
 * Parses the input as configuration text, writes the tree out again, and aborts unless the skin
 * metrics read from it are usable, whatever the text held.
 */
#include <cstdlib>

#include "config/config_text.h"
#include "core/bytes.h"
#include "editor/skin_metrics.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ko::config_node root;
    ko::parse_config_text(root, ko::as_text({data, size}));
    std::string written;
    ko::write_config_children(root, written, 0);

    ko::skin_metrics metrics;
    ko::read_metrics(metrics, root);
    if (!metrics.usable()) std::abort();
    return 0;
}
