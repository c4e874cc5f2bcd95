// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the lines of a printed text stand: each row of the text whole on one page, moved to the
// next page when it does not fit at the foot of this one. Plain C++.
#include <cstddef>
#include <vector>

namespace zelmora::pages {

// A row of the text: the heights of its lines, and the blank room below it (its empty lines),
// which may run past the foot of a page.
struct Row {
    std::vector<double> lines;
    double after = 0;
};

struct Place {
    int page = 0;   // from 0
    double top = 0;
};

struct Flow {
    std::vector<std::vector<Place>> rows;   // the place of each line of each row
    int pages = 1;
};

// The rows in order down the pages. A row taller than a page starts a page of its own and goes
// on over the next ones line by line; no line is ever split or placed twice.
Flow flow(const std::vector<Row>& rows, double pageHeight);

// How many of the first rows stand on one page with a closing line of height `closing` below
// them (and below the blank room of the last of them).
std::size_t rowsAboveClosing(const std::vector<Row>& rows, double pageHeight, double closing);

}   // namespace zelmora::pages
