// A hand-drawn automation lane leaves switches and stepped knobs anywhere between their steps. Each effect then plays
// one step, and the host's text and the editor's control show that step.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>

#include "core/effect_list.h"
#include "editor/window_editor.h"
#include "gui/widgets/knob.h"
#include "gui/widgets/slider.h"
#include "tests/support/parent_window.h"
#include "tests/support/test_host.h"

namespace ko::test {
namespace {

using vst::opcode;

// Settings under which every step of every stepped parameter sounds different from the others.
const std::map<std::string, std::map<std::string, float>> audible_settings = {
    {"compressor", {{"Threshold", 0.3f}, {"Attack", 0.2f}}},
    {"limiter", {{"Threshold", 0.3f}}},
    {"follower", {{"Depth", 0.6f}, {"Cutoff", 0.3f}}},
    {"gate", {{"Threshold", 0.95f}, {"Hysteresis", 0}, {"Hold", 0}}},
};

struct stepped_parameter {
    int index;
    int lowest;
    int highest;

    float normalized(float value) const {
        return (value - static_cast<float>(lowest)) / static_cast<float>(highest - lowest);
    }
};

std::vector<stepped_parameter> stepped_parameters(const test_host& host) {
    std::vector<stepped_parameter> found;
    for (int i = 0; i < host.record().parameter_count; ++i) {
        vst::parameter_properties properties{};
        host.dispatch(opcode::get_parameter_properties, i, 0, &properties);
        if (properties.flags & vst::parameter_properties::uses_integer_range)
            found.push_back({i, properties.min_integer, properties.max_integer});
    }
    return found;
}

// The knob or switch of a parameter. Some parameters have none.
const control* control_of(const widget& top, int index) {
    const auto* shown = dynamic_cast<const control*>(&top);
    if (shown && shown->id == index && (dynamic_cast<const knob*>(shown) || dynamic_cast<const slider*>(shown)))
        return shown;
    for (const auto& child : top.children()) {
        if (const control* found = control_of(*child, index)) return found;
    }
    return nullptr;
}

class stepped : public testing::TestWithParam<std::string> {
protected:
    // A host with the audible settings.
    struct instance {
        test_host host;

        explicit instance(const std::string& effect) : host(effect) {
            const auto settings = audible_settings.find(effect);
            for (int i = 0; settings != audible_settings.end() && i < host.record().parameter_count; ++i) {
                const auto setting = settings->second.find(host.text(opcode::get_parameter_name, i));
                if (setting != settings->second.end()) host.set(i, setting->second);
            }
        }

        stereo_signal play(const stereo_signal& main, const stereo_signal& side_chain) const {
            return host.record().input_count > 2 ? host.process(main, side_chain) : host.process(main);
        }
    };

    // The editor of an effect that the test sets as a plug-in would, since a plug-in keeps its editor to itself.
    struct editor_view {
        std::unique_ptr<plugin_effect> effect;
        std::unique_ptr<host_editor> editor;
        parent_window parent;

        explicit editor_view(const test_host& host) {
            const std::string name = host.text(opcode::get_effect_name).substr(std::string_view("Zemu ").size());
            effect = create_effect(name);
            effect->reset_parameters();
            editor = find_effect(name)->create_editor(*effect);
        }
        ~editor_view() { editor->close(); }
        editor_view(const editor_view&) = delete;
        editor_view& operator=(const editor_view&) = delete;

        void open() const { editor->open(parent.handle()); }

        void set(int index, float normalized) const {
            effect->set_value(index, effect->parameter_table()[index].from_normalized(normalized));
            editor->parameter_changed(index, normalized);
        }

        // Where the parameter's control stands once the editor has caught up.
        std::optional<float> shown_value(int index) const {
            editor->idle();
            const control* shown = control_of(dynamic_cast<window_editor&>(*editor).root()->root(), index);
            return shown ? std::optional(shown->value()) : std::nullopt;
        }
    };

    struct heard {
        stereo_signal sound;
        std::string text;
        std::optional<float> shown;
    };

    // One parameter at `normalized`: a fresh instance plays it, and an open editor shows it.
    heard hear(const editor_view& view, int index, float normalized) const {
        const instance one(GetParam());
        one.host.set(index, normalized);
        view.set(index, normalized);
        return {one.play(main_, side_chain_), one.host.display(index), view.shown_value(index)};
    }

    // Loud on one side and quiet on the other, and the other way round in the side-chain.
    const stereo_signal main_ = {noise(0.9f, 4096, 5), noise(0.1f, 4096, 6)};
    const stereo_signal side_chain_ = {noise(0.1f, 4096, 7), noise(0.9f, 4096, 8)};
};

INSTANTIATE_TEST_SUITE_P(, stepped, testing::ValuesIn(built_effects()), [](auto row) { return row.param; });

TEST_P(stepped, parameters_between_their_steps_play_say_and_show_one_step) {
    const instance probe(GetParam());
    const editor_view view(probe.host);
    view.open();
    for (const stepped_parameter parameter : stepped_parameters(probe.host)) {
        const std::string name = probe.host.text(opcode::get_parameter_name, parameter.index);
        std::vector<heard> steps;
        for (int step = parameter.lowest; step <= parameter.highest; ++step) {
            steps.push_back(hear(view, parameter.index, parameter.normalized(static_cast<float>(step))));
            EXPECT_EQ(steps.back().shown.value_or(static_cast<float>(step)), static_cast<float>(step)) << name;
            for (std::size_t other = 0; other + 1 < steps.size(); ++other)
                ASSERT_NE(steps[other].sound, steps.back().sound) << name << " " << step << " sounds like another step";
        }

        for (int step = parameter.lowest; step < parameter.highest; ++step) {
            for (const float fraction : {0.01f, 0.3f, 0.499f, 0.5f, 0.501f, 0.7f, 0.99f}) {
                const float normalized = parameter.normalized(static_cast<float>(step) + fraction);
                const heard between = hear(view, parameter.index, normalized);
                const auto played = std::ranges::find(steps, between.sound, &heard::sound);
                ASSERT_NE(played, steps.end()) << name << " at " << normalized << " plays no step";
                EXPECT_EQ(between.text, played->text) << name << " at " << normalized;
                EXPECT_EQ(between.shown, played->shown) << name << " at " << normalized;
            }
        }
    }
}

// What the host set stays as it was, for the host and in a saved song; an editor opened later shows the step too.
TEST_P(stepped, a_value_between_steps_stays_as_the_host_set_it) {
    const instance saved(GetParam());
    const auto parameters = stepped_parameters(saved.host);
    std::vector<float> values;
    for (const stepped_parameter parameter : parameters) {
        values.push_back(parameter.normalized(static_cast<float>(parameter.lowest) + 0.7f));
        saved.host.set(parameter.index, values.back());
    }
    const instance restored(GetParam());
    restored.host.set_state(saved.host.state());
    EXPECT_EQ(restored.play(main_, side_chain_), saved.play(main_, side_chain_));

    const editor_view view(restored.host);
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        EXPECT_EQ(restored.host.get(parameters[i].index), values[i]);
        view.set(parameters[i].index, values[i]);
    }
    view.open();
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        const int index = parameters[i].index;
        const float played = static_cast<float>(view.effect->step(index));
        EXPECT_EQ(view.shown_value(index).value_or(played), played);
        EXPECT_EQ(view.effect->parameter_table()[index].normalized(view.effect->value(index)), values[i]);
    }
}

}  // namespace
}  // namespace ko::test
