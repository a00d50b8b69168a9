/*
 * Opens a GUI of 240 by 120 in a scripted window that is tied to the fixture's own address, by
 * which user() finds it again.
 */
#pragma once

#include <gtest/gtest.h>

#include <optional>

#include "gui/control.h"
#include "gui/gui_root.h"
#include "tests/support/stand_in/gui/stand_in.h"

namespace ko {

// An open root in a stand-in window.
class root_fixture : public testing::Test {
protected:
    using button = stand_in::button;

    root_fixture() { gui.emplace(rect{0, 0, 240, 120}, this); }

    container& root() { return gui->root(); }
    stand_in::scripted_window& user() { return *stand_in::scripted_window::inside(this); }

    template <class Control>
    Control& add_control(const rect& bounds, float value = 0) {
        auto& added = root().add<Control>(bounds, [this](control&) { ++notifications; });
        added.set_value(value);
        return added;
    }

    // Optional, so that a test can close the editor by reset; root() and user() must not be called
    // after that.
    std::optional<gui_root> gui;
    int notifications = 0;
};

}  // namespace ko
