#include "tests/support/comma_locale.h"

#include <clocale>
#include <stdexcept>

namespace ko::test {

// The libraries share the C runtime's locale with the host.
comma_locale::comma_locale() : previous_(std::setlocale(LC_ALL, nullptr)) {
    if (!std::setlocale(LC_ALL, "German_Germany.1252") || *std::localeconv()->decimal_point != ',') {
        throw std::runtime_error("no locale with a decimal comma");
    }
}

comma_locale::~comma_locale() { std::setlocale(LC_ALL, previous_.c_str()); }

}  // namespace ko::test
