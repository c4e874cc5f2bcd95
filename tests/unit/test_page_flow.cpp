// SPDX-License-Identifier: GPL-3.0-or-later
// Where the lines of a printed text stand: every row whole on one page, each line in one place.
#include "ui/PageFlowLogic.h"

#include <gtest/gtest.h>

#include <vector>

using namespace zelmora;
using namespace zelmora::pages;

namespace {

Row rowOf(int lines, int emptyAfter = 1)
{
    return {std::vector<double>(static_cast<std::size_t>(lines), 10.0), emptyAfter * 10.0};
}

// Each line's page and top, row by row, as "page:top".
std::vector<std::vector<std::pair<int, double>>> placesOf(const Flow& flow)
{
    std::vector<std::vector<std::pair<int, double>>> places;
    for (const auto& row : flow.rows) {
        places.emplace_back();
        for (const Place& place : row) places.back().emplace_back(place.page, place.top);
    }
    return places;
}

using Places = std::vector<std::vector<std::pair<int, double>>>;

TEST(PageFlow, ARowThatDoesNotFitAtTheFootGoesWholeToTheNextPage)
{
    // A page of 10 lines: two rows of three lines and their empty line fill 8; the third row would
    // straddle the foot.
    const Flow flow = zelmora::pages::flow({rowOf(3), rowOf(3), rowOf(3), rowOf(2, 0)}, 100);
    EXPECT_EQ(
        placesOf(flow),
        (Places{
            {{0, 0}, {0, 10}, {0, 20}}, {{0, 40}, {0, 50}, {0, 60}}, {{1, 0}, {1, 10}, {1, 20}}, {{1, 40}, {1, 50}}}));
    EXPECT_EQ(flow.pages, 2);
}

TEST(PageFlow, ARowThatFillsThePageExactlyStaysAndItsEmptyLineAddsNoPage)
{
    const Flow flow = zelmora::pages::flow({rowOf(4), rowOf(5)}, 100);
    EXPECT_EQ(placesOf(flow),
              (Places{{{0, 0}, {0, 10}, {0, 20}, {0, 30}}, {{0, 50}, {0, 60}, {0, 70}, {0, 80}, {0, 90}}}));
    EXPECT_EQ(flow.pages, 1);
}

TEST(PageFlow, ARowTallerThanAPageStartsAPageAndGoesOnLineByLine)
{
    const Flow flow = zelmora::pages::flow({rowOf(2), rowOf(13)}, 100);
    ASSERT_EQ(flow.rows.size(), 2u);
    ASSERT_EQ(flow.rows[1].size(), 13u);
    EXPECT_EQ(flow.rows[1][0].page, 1);
    EXPECT_EQ(flow.rows[1][0].top, 0);
    EXPECT_EQ(flow.rows[1][9].page, 1);
    EXPECT_EQ(flow.rows[1][10].page, 2);
    EXPECT_EQ(flow.rows[1][10].top, 0);
    EXPECT_EQ(flow.pages, 3);
}

TEST(PageFlow, EmptyLinesAboveTheFirstRowAreRoomNotAPage)
{
    const Flow flow = zelmora::pages::flow({rowOf(0, 2), rowOf(1)}, 100);
    EXPECT_EQ(placesOf(flow), (Places{{}, {{0, 20}}}));
    EXPECT_EQ(flow.pages, 1);
}

// The summary on one page: its rows as long as there is room for the line that closes it.
TEST(PageFlow, RowsAboveAClosingLineFillThePage)
{
    struct Case {
        std::vector<Row> rows;
        double closing;
        std::size_t shown;
    };
    for (const Case& c : {
             // Nine rows of one line, and the closing line, fill ten lines exactly.
             Case{std::vector<Row>(30, rowOf(1, 0)), 10, 9},
             // Without a closing line, ten.
             Case{std::vector<Row>(30, rowOf(1, 0)), 0, 10},
             // Rows of two lines: four of them and the closing line leave a line empty.
             Case{std::vector<Row>(30, rowOf(2, 0)), 10, 4},
             // A closing line of two lines.
             Case{std::vector<Row>(30, rowOf(2, 0)), 20, 4},
             Case{std::vector<Row>(30, rowOf(2, 0)), 30, 3},
             // Blank room below a row comes before the closing line.
             Case{{rowOf(1, 2), rowOf(1, 0), rowOf(1, 0)}, 70, 1},
             Case{{rowOf(1, 2), rowOf(1, 0), rowOf(1, 0)}, 60, 2},
             Case{{rowOf(1, 2), rowOf(1, 0), rowOf(1, 0)}, 50, 3},
             Case{{}, 10, 0},
         }) {
        EXPECT_EQ(rowsAboveClosing(c.rows, 100, c.closing), c.shown) << c.rows.size() << " rows, " << c.closing;
    }
}

}   // namespace
