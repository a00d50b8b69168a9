#pragma once

#include <array>
#include <cstdint>

#include "core/containers.h"
#include "gfx/surface.h"

namespace ko {

struct blend_step {
    blend_mode mode = blend_mode::normal;
    std::array<std::uint32_t, 4> params{};  // 0 where the skin gives none
    const std::uint8_t* table = nullptr;
};

// What a skin wants done to every pixel of a widget. The last step runs first.
using blend_list = list<blend_step>;

// Keeps the steps on a surface's stack while it lives.
class scoped_blend_list {
public:
    scoped_blend_list(surface& target, const blend_list& steps) : target_(target), count_(steps.size()) {
        for (const blend_step& step : steps)
            target.push_blend_mode(step.mode, step.params[0], step.params[1], step.table);
    }
    scoped_blend_list(const scoped_blend_list&) = delete;
    scoped_blend_list& operator=(const scoped_blend_list&) = delete;
    ~scoped_blend_list() {
        for (std::size_t i = 0; i < count_; ++i) target_.pop_stage();
    }

private:
    surface& target_;
    std::size_t count_;
};

}  // namespace ko
