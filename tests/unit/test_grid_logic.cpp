// SPDX-License-Identifier: GPL-3.0-or-later
// The grid of the pupils' buttons: the cells fit the area without touching, are as large as the
// area allows up to their most, and stand centred.
#include "ui/GridLogic.h"

#include <gtest/gtest.h>

namespace zelmora::grid {
namespace {

struct GridCase {
    int items, width, height, gap, mostWidth, mostHeight;
    int columns, rows, cellWidth, cellHeight;
};

TEST(GridLogic, ChoosesTheColumnsThatMakeTheLargestCells)
{
    const GridCase cases[] = {
        {1, 10000, 6000, 100, 3000, 2500, 1, 1, 3000, 2500},    // one pupil: the most, centred
        {4, 10000, 6000, 100, 3000, 2500, 2, 2, 3000, 2500},    // two rows of two at their most
        {28, 10800, 5700, 120, 3000, 2500, 7, 4, 1440, 1335},   // a full class
        {9, 3000, 3000, 0, 5000, 5000, 3, 3, 1000, 1000},       // a square
        {2, 1000, 3000, 0, 5000, 5000, 1, 2, 1000, 1500},       // tall and narrow: a column
    };
    for (const GridCase& c : cases) {
        const Grid grid = fitGrid(c.items, 0, 0, c.width, c.height, c.gap, c.mostWidth, c.mostHeight);
        EXPECT_EQ(grid.columns, c.columns) << c.items;
        EXPECT_EQ(grid.rows, c.rows) << c.items;
        EXPECT_EQ(grid.width, c.cellWidth) << c.items;
        EXPECT_EQ(grid.height, c.cellHeight) << c.items;
        // Every cell inside the area, none touching the next.
        for (int i = 0; i < c.items; ++i) {
            const Cell cell = grid.cell(i, c.gap);
            EXPECT_GE(cell.left, 0);
            EXPECT_GE(cell.top, 0);
            EXPECT_LE(cell.left + cell.width, c.width);
            EXPECT_LE(cell.top + cell.height, c.height);
            if (i + 1 < c.items && (i + 1) % grid.columns != 0) {
                EXPECT_EQ(grid.cell(i + 1, c.gap).left - (cell.left + cell.width), c.gap);
            }
        }
    }
}

TEST(GridLogic, CentresTheGridInItsArea)
{
    const Grid grid = fitGrid(1, 500, 200, 10000, 6000, 100, 3000, 2500);
    EXPECT_EQ(grid.left, 500 + (10000 - 3000) / 2);
    EXPECT_EQ(grid.top, 200 + (6000 - 2500) / 2);
}

TEST(GridLogic, NoItemsNoGrid)
{
    EXPECT_EQ(fitGrid(0, 0, 0, 1000, 1000, 10, 100, 100).columns, 0);
}

}   // namespace
}   // namespace zelmora::grid
