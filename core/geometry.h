#pragma once

#include <algorithm>

namespace ko {

struct point {
    int x = 0;
    int y = 0;

    friend constexpr bool operator==(point, point) = default;
    friend constexpr point operator+(point a, point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr point operator-(point a, point b) { return {a.x - b.x, a.y - b.y}; }
};

// The bounds of surfaces and widgets exclude their right and bottom edges, and the members below assume that form.
// Clip rectangles, and those handed to drawing primitives and paint operations, include them: see inclusive().
struct rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    static constexpr rect at(point origin, point size) {
        return {origin.x, origin.y, origin.x + size.x, origin.y + size.y};
    }

    constexpr int width() const { return right - left; }
    constexpr int height() const { return bottom - top; }
    constexpr point origin() const { return {left, top}; }
    constexpr point size() const { return {width(), height()}; }
    constexpr bool empty() const { return right <= left || bottom <= top; }
    constexpr bool contains(point p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }

    constexpr rect moved(point by) const { return {left + by.x, top + by.y, right + by.x, bottom + by.y}; }
    constexpr rect inclusive() const { return {left, top, right - 1, bottom - 1}; }
    constexpr rect exclusive() const { return {left, top, right + 1, bottom + 1}; }

    friend constexpr bool operator==(const rect&, const rect&) = default;
};

// A rectangle of this size in the middle of an area of size `room`.
constexpr rect centered(point size, point room) {
    return rect::at({(room.x - size.x) / 2, (room.y - size.y) / 2}, size);
}

// Both of these work on either form, as long as the two rectangles have the same one.
constexpr rect intersection(const rect& a, const rect& b) {
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}

constexpr rect enclosing(const rect& a, const rect& b) {
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

}  // namespace ko
