#pragma once

#include <memory>

#include "config/config_node.h"
#include "editor/skin_metrics.h"
#include "gui/cache/cache_entry.h"
#include "gui/control.h"

namespace ko {

// Makes the knobs and switches that the configuration asks for, each centred in the cell that starts at `cell`.
// A film strip that the resources lack gives way to the generated kind.
class control_factory {
public:
    control_factory(const config_node& config, const skin_metrics& metrics) : config_(config), metrics_(metrics) {}

    // Chooses the knobs' film strip, once the resources are loaded.
    void configure();

    std::unique_ptr<control> make_knob(point cell) const;
    std::unique_ptr<control> make_switch(point cell) const;

private:
    std::unique_ptr<control> make_knob_strip(point cell, const config_node& node) const;
    std::unique_ptr<control> make_genknob(point cell, const config_node& node) const;
    std::unique_ptr<control> make_slider_strip(point cell, const config_node& node) const;
    std::unique_ptr<control> make_slider_basic(point cell, const config_node& node) const;

    rect place(point cell, point size) const;

    const config_node& config_;
    const skin_metrics& metrics_;
    const knob_strip_entry* knob_strip_ = nullptr;
};

}  // namespace ko
