#pragma once

#include <string>

namespace ko::test {

// For its lifetime the process has a locale whose numbers have a decimal comma, as some hosts set one.
class comma_locale {
public:
    comma_locale();
    ~comma_locale();
    comma_locale(const comma_locale&) = delete;
    comma_locale& operator=(const comma_locale&) = delete;

private:
    std::string previous_;
};

}  // namespace ko::test
