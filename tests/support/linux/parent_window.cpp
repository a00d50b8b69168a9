#include "tests/support/parent_window.h"

#include "tests/support/stand_in/core/stand_in.h"

namespace ko::test {

parent_window::parent_window() : handle_(this) {}

parent_window::~parent_window() = default;

void parent_window::pump() const { stand_in::skip_time(std::chrono::milliseconds(50)); }

}  // namespace ko::test
