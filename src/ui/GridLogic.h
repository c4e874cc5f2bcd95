// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A grid of equal cells for a number of items in an area: as many columns as make the cells largest,
// the cells no larger than a most and centred in the area. Plain C++ (no Qt), in any unit.
namespace zelmora::grid {

struct Cell {
    int left, top, width, height;
};

struct Grid {
    int columns = 0;
    int rows = 0;
    int width = 0;   // of a cell
    int height = 0;
    int left = 0;   // of the first cell: the grid is centred in its area
    int top = 0;
    // The cell of item `index`, row by row from the top left.
    Cell cell(int index, int gap) const;
};

// `items` cells, `gap` between neighbours, in the area (left, top, width, height); a cell at most
// `mostWidth` x `mostHeight`. The columns are chosen so that the smaller side of a cell is largest.
Grid fitGrid(int items, int left, int top, int width, int height, int gap, int mostWidth, int mostHeight);

}   // namespace zelmora::grid
