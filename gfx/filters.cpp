// A surface's neighbourhood filters.
#include <algorithm>

#include "gfx/surface.h"

namespace ko {
namespace {

color nearest_color(const surface& image, int x, int y) {
    return color(image.read_pixel(std::clamp(x, 0, image.width() - 1), std::clamp(y, 0, image.height() - 1)));
}

// The 3 x 3 pixels around a position that moves along a row, each unpacked only once.
class neighbourhood {
public:
    // Starts just left of (x, y).
    neighbourhood(const surface& image, int x, int y) : image_(image), x_(x - 3), y_(y) {
        move_right();
        move_right();
    }

    void move_right() {
        ++x_;
        for (int row = 0; row < 3; ++row) {
            colors_[3 * row] = colors_[3 * row + 1];
            colors_[3 * row + 1] = colors_[3 * row + 2];
            colors_[3 * row + 2] = nearest_color(image_, x_ + 1, y_ - 1 + row);
        }
    }

    void reread_centre() { colors_[4] = color(image_.read_pixel(x_, y_)); }
    color centre() const { return colors_[4]; }
    const std::array<color, 9>& colors() const { return colors_; }

private:
    const surface& image_;
    int x_;
    int y_;
    std::array<color, 9> colors_;
};

// Emits how much brighter each pixel of a row is than its diagonal neighbour on one `side`, -1 or 1.
void emit_relief(surface& image, int left, int y, int right, int side, float strength, std::vector<packed_color>& row) {
    row.clear();
    for (int x = left; x <= right; ++x) {
        row.push_back(
            pack_color((color(image.read_pixel(x, y)) - nearest_color(image, x + side, y + side)) * strength));
    }
    image.emit_row(left, y, row);
}

}  // namespace

// Each pass walks toward the neighbours it reads, and so never sees its own results.
void surface::emboss(const rect& area, float upper_left_strength, float lower_right_strength) {
    const scoped_blend adding(*this, blend_mode::add);
    std::vector<packed_color> row;
    if (upper_left_strength != 0) {
        const rect part = visible_part({area.left + 1, area.top + 1, area.right - 2, area.bottom - 2});
        for (int y = part.bottom; y >= part.top; --y)
            emit_relief(*this, part.left, y, part.right, -1, upper_left_strength, row);
    }
    if (lower_right_strength != 0) {
        const rect part = visible_part({area.left + 1, area.top + 1, area.right - 1, area.bottom - 1});
        for (int y = part.top; y <= part.bottom; ++y)
            emit_relief(*this, part.left, y, part.right, 1, lower_right_strength, row);
    }
}

// In place: the pixels above and to the left are already blurred when they are read.
void surface::blur3x3(const rect& bounds, float centre_weight) {
    const rect part = visible_part(bounds.inclusive()).exclusive();
    if (part.empty()) return;
    const float normaliser = 1 / (centre_weight + 9);
    for (int y = part.top; y < part.bottom; ++y) {
        neighbourhood around(*this, part.left, y);
        for (int x = part.left; x < part.right; ++x) {
            around.move_right();
            color sum = around.centre() * centre_weight;
            for (const color& c : around.colors()) sum.add(c);
            emit(x, y, pack_color(sum * normaliser));
            around.reread_centre();
        }
    }
}

void sharpen3x3(surface& target, const rect& bounds, const kernel3x3& kernel, std::vector<packed_color>& buffer) {
    const rect part = intersection(bounds, target.clip().exclusive());
    if (part.empty()) return;
    const color bias(kernel.bias, kernel.bias, kernel.bias, 0);
    buffer.resize(static_cast<std::size_t>(part.width()) * part.height());
    auto result = buffer.begin();
    for (int y = part.top; y < part.bottom; ++y) {
        neighbourhood around(target, part.left, y);
        for (int x = part.left; x < part.right; ++x) {
            around.move_right();
            color sum;
            for (int i = 0; i < 9; ++i) sum.add(around.colors()[i] * kernel.weights[i]);
            *result++ = pack_color(sum * kernel.scale + bias);
        }
    }
    target.blit(part.inclusive(), buffer, part.size());
}

}  // namespace ko
