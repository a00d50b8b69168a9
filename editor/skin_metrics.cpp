/*
 * Turns layout measures into scaled pixels, adds them up to cell positions, group sizes and the
 * largest window, and reads the measures from a configuration tree. Lengths are scaled and rounded
 * one by one before they are summed, and group_size() and cell_position() share the same two
 * helpers, so they agree on where a cell lies. read_metrics() takes its keys in a fixed order and
 * judges a changed value together with those accepted before it.
 */
#include "editor/skin_metrics.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "config/readers.h"

namespace ko {
namespace {

constexpr int max_extent = INT16_MAX;                // of the rectangle that the host is told
constexpr std::int64_t max_window_pixels = 1 << 24;  // 64 MB for each layer

// No editor's layout has more.
constexpr int most_groups = 5;
constexpr int most_columns = 10;
constexpr int most_rows = 3;

int times(int pixels, float count) { return static_cast<int>(static_cast<float>(pixels) * count); }

// Where a group's first cell lies.
point cell_origin(const skin_metrics& m) {
    const int title = m.title_shown ? m.scale(m.title_height) + m.scale(m.title_offset) + m.scale(m.title_spacing) : 0;
    return m.scale(m.group_padding.origin()) + point{0, title};
}

// The room that so many cells and so many gaps take.
point grid_extent(const skin_metrics& m, float columns, float rows, float column_gaps, float row_gaps) {
    const point cell = m.scale(m.widget_size) + point{0, m.scale(m.label_height)};
    const point gap = m.scale(m.widget_spacing);
    return {times(gap.x, column_gaps) + times(cell.x, columns), times(gap.y, row_gaps) + times(cell.y, rows)};
}

// Ten columns over five groups make two columns each. The defaults at scale 1 give a group of 116
// by 200, and so a window of 5 * (116 + 12) + 12 = 652 by 200 + 24 + 28 = 252.
point largest_window(const skin_metrics& m) {
    const point group = m.group_size(static_cast<float>(most_columns) / most_groups, most_rows);
    const point margin = m.scale(m.group_margin);
    return {most_groups * (group.x + margin.x) + margin.x, group.y + 2 * margin.y + m.scale(m.header_height)};
}

// Reads one metric after another, each step answering whether to go on.
class metrics_reader {
public:
    metrics_reader(skin_metrics& metrics, const config_node& root) : metrics_(metrics), root_(root) {}

    template <class T, class Getter>
    bool read(std::string_view sections, std::string_view key, T& metric, Getter get, sign_constraint sign) {
        const config_node* node = &root_;
        for (const string_ref name : string_splitter(sections, ".")) node = &node->section(name.view());

        // The getter writes straight into the metrics, because usable() judges the value in its
        // place; this copy undoes a refused one.
        const T before = metric;
        // Getters answer true on failure. A metric still at its old value passes untested; a NaN
        // scale differs from it, turns the lengths into 0 and is refused.
        if (!get(*node, key, metric, sign, error_)) {
            if (metric == before || metrics_.usable()) return true;
            metric = before;
            report_error(error_, "Not a valid size.\nMust leave the window neither empty nor too large.", key);
        }
        if (!sections.empty()) error_ = qualify_error(error_, sections);
        return false;
    }

    const std::string& error() const { return error_; }

private:
    skin_metrics& metrics_;
    const config_node& root_;
    std::string error_;
};

}  // namespace

int skin_metrics::scale(int metric) const {
    const float pixels = std::round(static_cast<float>(metric) * gui_scale);
    // clamp() hands NaN on, and converting NaN or a float beyond the range of int is undefined, so
    // both are dealt with before the cast. 40 at scale 1000 becomes 32767.
    return std::isnan(pixels) ? 0 : static_cast<int>(std::clamp<float>(pixels, -max_extent, max_extent));
}

rect skin_metrics::scale_rect(const rect& metric) const {
    return {scale(metric.left), scale(metric.top), scale(metric.right), scale(metric.bottom)};
}

point skin_metrics::group_size(float columns, float rows) const {
    const rect padding = scale_rect(group_padding);
    // There is one gap fewer than columns: two default ones take 12 + 2 * 40 = 92, and 116 with
    // the padding.
    const point grid = grid_extent(*this, columns, rows, columns - 1, rows - 1);
    return cell_origin(*this) + grid + point{padding.right, padding.bottom};
}

point skin_metrics::cell_position(float column, float row) const {
    // Here a gap goes with each cell passed: by default, column 1 and row 0.5 lie at (12 + 12 +
    // 40, 24 + 2 + 26) = (64, 52).
    return cell_origin(*this) + grid_extent(*this, column, row, column, row);
}

bool skin_metrics::usable() const {
    // Strictly below, since scale() clamps to max_extent and a length that reaches it may stand
    // for a larger one.
    const auto fits = [](point p) { return std::abs(p.x) < max_extent && std::abs(p.y) < max_extent; };
    const point cell = scale(widget_size);
    const point window = largest_window(*this);
    // The group of one cell catches a negative title spacing: -100 would make it 4 - 84 + 52 + 12
    // = -16 high by default.
    return std::min({cell.x, cell.y, scale(header_height), scale(label_height), group_size(1, 1).y}) > 0 &&
           fits(window) && fits(scale(header_padding)) && fits(scale(logo_offset)) &&
           std::int64_t{window.x} * window.y <= max_window_pixels;
}

std::string read_metrics(skin_metrics& metrics, const config_node& root) {
    using enum sign_constraint;
    metrics_reader reader(metrics, root);
    // The chain stops at the first failure, and values read before it stay set. The scale comes
    // first, so that the lengths are tested at the scale in use.
    const bool valid = reader.read("", "guiscale", metrics.gui_scale, get_decimal, positive) &&
                       reader.read("header", "height", metrics.header_height, get_integer, positive) &&
                       reader.read("header", "padding", metrics.header_padding, get_point, positive_or_zero) &&
                       reader.read("header.logo", "offset", metrics.logo_offset, get_point, none) &&
                       reader.read("widget", "size", metrics.widget_size, get_point, positive) &&
                       reader.read("widget", "spacing", metrics.widget_spacing, get_point, positive_or_zero) &&
                       reader.read("group", "margin", metrics.group_margin, get_point, positive_or_zero) &&
                       reader.read("group", "padding", metrics.group_padding, get_rect, positive_or_zero) &&
                       reader.read("group.title", "offset", metrics.title_offset, get_integer, positive_or_zero) &&
                       reader.read("group.title", "spacing", metrics.title_spacing, get_integer, none);
    return valid ? std::string() : reader.error();
}

}  // namespace ko
