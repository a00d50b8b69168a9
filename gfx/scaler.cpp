/*
 * Resamples a bitmap onto a surface. scale_blit checks the factor, opens the drawing, picks one
 * method and closes the drawing again. Both cubic methods share one loop, which differs only in
 * the weighting function it is given, while the two box reductions average whole blocks through
 * the wide gamma tables.
 */
#include "gfx/scaler.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "gfx/gamma.h"
#include "gfx/surface.h"

namespace ko {
namespace {

using taps = std::array<color, 4>;

// Both cubics run from p[1] at t = 0 to p[2] at t = 1.
color catmull_rom(const taps& p, float t) {
    // At t = 0.5 the four taps weigh -1/16, 9/16, 9/16 and -1/16.
    const color linear = p[2] - p[0];
    const color square = p[0] * 2 - p[1] * 5 + p[2] * 4 - p[3];
    const color cube = p[1] * 3 - p[2] * 3 + p[3] - p[0];
    return p[1] + (linear * t + square * (t * t) + cube * (t * t * t)) * 0.5f;
}

// Gives the outer taps more negative weight than catmull_rom: at t = 0.5 the weights are -1/8,
// 5/8, 5/8 and -1/8.
color downscale_weights(const taps& p, float t) {
    const color cube = p[3] - p[2] - p[0] + p[1];
    return p[1] + (p[2] - p[0]) * t + (p[0] - p[1] - cube) * (t * t) + cube * (t * t * t);
}

// Beyond the source, all is transparent black.
taps read_taps(const bitmap& source, int x, int y) {
    taps result;
    if (y < 0 || y >= source.height()) return result;
    const auto row = source.row(y);
    // Each pixel keeps its place among the taps: at x = -1, result[0] stays empty and pixels 0 to
    // 2 go to result[1] to result[3].
    for (int i = std::max(x, 0), end = std::min(x + 4, source.width()); i < end; ++i) result[i - x] = color(row[i]);
    return result;
}

template <color Cubic(const taps&, float)>
void scale_cubic(surface& target, const rect& destination, const bitmap& source, float step) {
    const auto first_tap = [step](int offset, int source_side) {
        // The -1 is there because the cubics start from the second tap. At a step of 0.5, offset 3
        // gives 0.5: taps 0 to 3, halfway between pixels 1 and 2. The upper limit keeps a huge
        // step from overflowing the casts to int below.
        return std::min(-1 + static_cast<float>(offset) * step, static_cast<float>(source_side) + 4);
    };
    std::vector<packed_color> line(destination.width());
    for (int y = 0; y < destination.height(); ++y) {
        const float source_y = first_tap(y, source.height());
        const int top = static_cast<int>(source_y);
        // Source positions grow with y, so no later row can meet the source either.
        if (top > source.height()) break;
        for (int x = 0; x < destination.width(); ++x) {
            const float source_x = first_tap(x, source.width());
            const int left = static_cast<int>(source_x);
            taps rows;
            // Four rows are each reduced to one colour across, and those four colours are then
            // weighed downward.
            for (int i = 0; i < 4; ++i) rows[i] = Cubic(read_taps(source, left, top + i), source_x - left);
            line[x] = pack_color(Cubic(rows, source_y - top));
        }
        target.emit_row(destination.left, destination.top + y, line);
    }
}

void scale_up_bicubic(surface& target, const rect& destination, const bitmap& source, float step) {
    scale_cubic<catmull_rom>(target, destination, source, step);
}

void scale_down_filtered(surface& target, const rect& destination, const bitmap& source, float step) {
    scale_cubic<downscale_weights>(target, destination, source, step);
}

void scale_nearest(surface& target, const rect& destination, const bitmap& source, float step) {
    // An empty source fails this test at once, as 0 is not <= -1, so no row of it is read.
    for (int y = 0; y < destination.height() && y * step <= source.height() - 1; ++y) {
        const auto row = source.row(std::min(static_cast<int>(y * step), source.height() - 1));
        for (int x = 0; x < destination.width() && x * step <= source.width() - 1; ++x) {
            const int column = std::min(static_cast<int>(x * step), source.width() - 1);
            target.emit(destination.left + x, destination.top + y, row[column]);
        }
    }
}

// The mean in linear light, of alpha too.
template <int Side>
packed_color box_mean(const bitmap& source, point corner, const gamma_tables16& tables) {
    packed_color mean = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        std::uint32_t sum = 0;
        for (int y = 0; y < Side; ++y) {
            for (const packed_color pixel : source.row(corner.y + y).subspan(corner.x, Side)) {
                // A byte times 256 is at most 65280, which keeps this index, and that of the mean
                // below, inside the tables. Two pixels of 0 and two of 255 average to 186, not to
                // 127 as the plain bytes would.
                sum += tables.inverse[(pixel >> shift & 0xff) * 256];
            }
        }
        mean |= tables.gamma[sum / (Side * Side)] / 256 << shift;
    }
    return mean;
}

template <int Side>
void scale_box(surface& target, const bitmap& source) {
    const gamma_tables16& tables = display_gamma16();
    // Pixels that do not fill a whole block are left out: a width of 5 halves to 2.
    std::vector<packed_color> line(source.width() / Side);
    for (int y = 0; y < source.height() / Side; ++y) {
        for (int x = 0; x < source.width() / Side; ++x) line[x] = box_mean<Side>(source, {x * Side, y * Side}, tables);
        target.emit_row(0, y, line);
    }
}

void scale_half(surface& target, const bitmap& source) { scale_box<2>(target, source); }
void scale_quarter(surface& target, const bitmap& source) { scale_box<4>(target, source); }

}  // namespace

void scale_blit(surface& target, const rect& destination, const bitmap& source, float factor, bool smooth) {
    // isnormal refuses zero, infinities, NaN and denormals, so the reciprocal below is usable.
    // When begin_draw returns true, nothing has been opened that needs end_draw.
    if (factor < 0 || !std::isnormal(factor) || target.begin_draw()) return;
    // A destination with negative sides would otherwise ask for a row buffer of negative width.
    const rect area = destination.empty() ? rect() : destination;
    const float step = 1 / factor;
    if (!smooth) {
        scale_nearest(target, area, source, step);
    } else if (factor > 1) {
        scale_up_bicubic(target, area, source, step);
    } else if (factor == 0.5f) {
        scale_half(target, source);
    } else if (factor == 0.25f) {
        scale_quarter(target, source);
    } else {
        // A factor of exactly 1 also comes here; all its positions are whole, so the cubic returns
        // the source pixels themselves.
        scale_down_filtered(target, area, source, step);
    }
    target.end_draw();
}

}  // namespace ko
