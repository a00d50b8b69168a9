#pragma once

#include <string>
#include <string_view>

#include "core/containers.h"

namespace ko {

// A calculator with + - * / % ^, & (the smaller of two), parentheses, and variables that last as long as it does.
class expression {
public:
    struct variable {
        std::string name;
        double value = 0;
    };

    // Runs the ";"-separated statements. One that fails leaves the result as it was, which is 0 at first.
    float evaluate(std::string_view text);

private:
    list<variable> variables_;
    double result_ = 0;
};

}  // namespace ko
