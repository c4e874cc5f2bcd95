// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/GridLogic.h"

#include <algorithm>

namespace zelmora::grid {

Cell Grid::cell(int index, int gap) const
{
    // Item 7 in 3 columns falls in column 1, row 2; a grid without columns gives 0 rather than
    // dividing by zero.
    const int column = columns > 0 ? index % columns : 0;
    const int row = columns > 0 ? index / columns : 0;
    return {left + column * (width + gap), top + row * (height + gap), width, height};
}

Grid fitGrid(int items, int left, int top, int width, int height, int gap, int mostWidth, int mostHeight)
{
    Grid best;
    if (items <= 0) return best;
    for (int columns = 1; columns <= items; ++columns) {
        // Rounded up, so a last row partly filled counts: 7 items in 3 columns take 3 rows.
        const int rows = (items + columns - 1) / columns;
        const int cellWidth = std::min(mostWidth, (width - (columns - 1) * gap) / columns);
        const int cellHeight = std::min(mostHeight, (height - (rows - 1) * gap) / rows);
        if (cellWidth <= 0 || cellHeight <= 0) continue;
        // On a tie the earlier try stays, the one with fewer columns.
        if (best.columns > 0 && std::min(cellWidth, cellHeight) <= std::min(best.width, best.height)) continue;
        best = {columns, rows, cellWidth, cellHeight, 0, 0};
    }
    // No column count left room for a cell, so the caller gets a grid of zeros.
    if (best.columns == 0) return best;
    const int usedWidth = best.columns * best.width + (best.columns - 1) * gap;
    const int usedHeight = best.rows * best.height + (best.rows - 1) * gap;
    best.left = left + (width - usedWidth) / 2;
    best.top = top + (height - usedHeight) / 2;
    return best;
}

}   // namespace zelmora::grid
