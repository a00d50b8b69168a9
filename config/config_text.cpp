/*
 * Turns configuration text into a tree of nodes and back. Parsing checks that the braces balance,
 * strips blanks and quotes, then walks the result in one pass that recurses for each block; all
 * levels share one view that shrinks as they consume it. Writing recurses from node to children,
 * and saving collects the whole text before it touches the file.
 */
#include "config/config_text.h"

#include <algorithm>

#include "core/files.h"

namespace ko {
namespace {

// Far more than any skin needs. Names are looked up one by one, so a text without bounds could stall the host.
constexpr std::size_t max_stripped_length = 64 * 1024;

// Consumes `rest` up to and including the brace that closes the block. Nesting too deep ends the text.
void parse_config_block(config_node& node, std::string_view& rest, int depth) {
    // The node that the next `;` gives its value to. It is null right after a `;`, so in `a = 1;;`
    // the second one changes nothing.
    config_node* current = &node;
    bool value_follows = false;
    while (depth <= max_tree_depth) {
        const std::size_t end = rest.find_first_of(";={}");
        if (end == std::string_view::npos) break;
        const std::string_view token = rest.substr(0, end);
        const char delimiter = rest[end];
        rest.remove_prefix(end + 1);

        switch (delimiter) {
            case ';':
                if (current) current->set_value(token);
                current = nullptr;
                value_follows = false;
                break;
            case '=':
                current = token.empty() ? &node : &node.set_child(token);
                value_follows = true;
                break;
            case '{':
                if (value_follows) current->set_value(token);
                // The recursion returns with `rest` just past its closing brace, and this level
                // carries on from there.
                parse_config_block(value_follows ? *current : node.set_child(token), rest, depth + 1);
                break;
            default: return;
        }
    }
    // Emptying the shared view also stops the outer levels, which then find no delimiter.
    rest = {};
}

}  // namespace

std::string strip_config_blanks(std::string_view text, std::string_view blanks) {
    std::string stripped;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '"') {
            // An unclosed quote runs to the end of the text. A doubled quote leaves one behind:
            // `"a""b"` becomes `a"b`.
            const std::size_t closing = std::min(text.find('"', i + 1), text.size());
            stripped += text.substr(i + 1, closing - i - 1);
            i = closing + 1;  // a quote right here is an ordinary character
            if (i >= text.size()) break;
        }
        if (blanks.find(text[i]) == std::string_view::npos) stripped += text[i];
    }
    return stripped;
}

void parse_config_text(config_node& node, std::string_view text) {
    text = text.substr(0, text.find('\0'));
    // Counted before the quotes go, so a brace inside quotes counts too.
    if (std::ranges::count(text, '{') != std::ranges::count(text, '}')) return;
    const std::string stripped = strip_config_blanks(text, "\t\n\r ");
    std::string_view rest = std::string_view(stripped).substr(0, max_stripped_length);
    parse_config_block(node, rest, 0);
}

bool parse_config_file(config_node& node, const std::string& path) {
    const file_blob file(path);
    if (file.size() == 0) return false;
    parse_config_text(node, file.text());
    return true;
}

void write_config_node(const config_node& node, std::string& out, int depth) {
    out.append(depth, '\t') += node.name;
    if (node.value) {
        // The parser drops a bare space, so without quotes the value `a b` would come back as
        // `ab`.
        const bool has_space = node.value->find(' ') != std::string::npos;
        out += format(has_space ? " = \"%s\";" : " = %s;", node.value->c_str());
    }
    if (!node.children.empty()) {
        out += " {\n";
        write_config_children(node, out, depth + 1);
        out.append(depth, '\t') += '}';
    }
    out += '\n';
}

void write_config_children(const config_node& node, std::string& out, int depth) {
    for (const config_node& child : node.children) write_config_node(child, out, depth);
}

void save_config(const config_node& root, const std::string& path) {
    std::string text;
    write_config_children(root, text, 0);

    std::string windows_text;
    for (const char c : text) {
        if (c == '\n') windows_text += '\r';
        windows_text += c;
    }
    save_file(path, as_bytes(windows_text), if_exists::keep);
}

}  // namespace ko
