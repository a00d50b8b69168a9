/*
 * Switches the C locale of the whole process to a German one and puts the earlier one back on
 * destruction. If the system lacks that locale, localedef compiles it into a temporary folder.
 */
#include "tests/support/comma_locale.h"

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace ko::test {
namespace {

constexpr const char* name = "de_DE.UTF-8";

// Debian keeps the definitions of its locales but compiles only those that the machine asked for.
const char* set_or_compile() {
    if (const char* set = std::setlocale(LC_ALL, name)) return set;
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "zemu-locales";
    std::filesystem::create_directories(folder);
    const std::string compile = "localedef -i de_DE -f UTF-8 '" + (folder / name).string() + "' >/dev/null 2>&1";
    if (std::system(compile.c_str()) != 0) return nullptr;
    // The C library looks for locales in LOCPATH, so it must be set before the second attempt.
    setenv("LOCPATH", folder.c_str(), 1);
    return std::setlocale(LC_ALL, name);
}

}  // namespace

// Copied before the switch, because a later setlocale may overwrite the string it returned.
comma_locale::comma_locale() : previous_(std::setlocale(LC_ALL, nullptr)) {
    if (!set_or_compile() || *std::localeconv()->decimal_point != ',') {
        throw std::runtime_error("no locale with a decimal comma: Debian's package locales has them");
    }
}

comma_locale::~comma_locale() { std::setlocale(LC_ALL, previous_.c_str()); }

}  // namespace ko::test
