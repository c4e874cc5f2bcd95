// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/PageFlowLogic.h"

#include <numeric>

namespace zelmora::pages {

namespace {

// Heights come from font metrics: a line that fits to within a hair fits.
constexpr double kSlack = 1e-6;

double heightOf(const Row& row)
{
    return std::accumulate(row.lines.begin(), row.lines.end(), 0.0);
}

}   // namespace

Flow flow(const std::vector<Row>& rows, double pageHeight)
{
    Flow result;
    result.rows.reserve(rows.size());
    int page = 0;
    double y = 0;
    for (const Row& row : rows) {
        std::vector<Place> places;
        places.reserve(row.lines.size());
        const double height = heightOf(row);
        // Whole on the next page when it does not fit here, and also when it is taller than a page:
        // then it starts at the top of one.
        if (y > 0 && !row.lines.empty() && y + height > pageHeight + kSlack) {
            ++page;
            y = 0;
        }
        for (const double line : row.lines) {
            if (y > 0 && y + line > pageHeight + kSlack) {
                ++page;
                y = 0;
            }
            places.push_back({page, y});
            y += line;
        }
        result.rows.push_back(std::move(places));
        // Blank room below a row never makes a page of its own.
        y += row.after;
        if (y > pageHeight + kSlack && !row.lines.empty()) {
            ++page;
            y = 0;
        }
    }
    // A last row of blank room alone adds no page.
    int last = 0;
    for (const auto& placed : result.rows)
        for (const Place& place : placed) last = std::max(last, place.page);
    result.pages = last + 1;
    return result;
}

std::size_t rowsAboveClosing(const std::vector<Row>& rows, double pageHeight, double closing)
{
    double y = 0;
    std::size_t count = 0;
    for (const Row& row : rows) {
        // The closing line stands below the row's blank room, as the next row would.
        const double below = y + heightOf(row) + row.after;
        if (below + closing > pageHeight + kSlack) break;
        y = below;
        ++count;
    }
    return count;
}

}   // namespace zelmora::pages
