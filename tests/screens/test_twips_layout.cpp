// The twips layout: design rectangles scaled uniformly to the area, centred, fonts with them.
#include "ui/TwipsLayout.h"

#include <QCoreApplication>
#include <QLabel>
#include <gtest/gtest.h>

using zelmora::TwipsLayout;

namespace {

struct ScaleCase {
    QSize area;
    QRect expected;      // pixel geometry of a control designed at 100,100 200x100 twips
    int fontPixels;      // Arial 12 points
};

class TwipsLayoutTest : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(TwipsLayoutTest, PlacesAndScalesUniformly)
{
    const ScaleCase& c = GetParam();
    QWidget area;
    area.resize(c.area);
    TwipsLayout layout(&area, QSize(1000, 500));
    auto* label = new QLabel(QStringLiteral("7"), &area);
    layout.place(label, 100, 100, 200, 100);
    layout.setFont(label, 12);
    layout.relayout();
    EXPECT_EQ(label->geometry(), c.expected);
    EXPECT_EQ(label->font().pixelSize(), c.fontPixels);
    EXPECT_TRUE(label->font().bold());
    EXPECT_EQ(layout.designRect(label), QRect(100, 100, 200, 100));
}

// 1000x500 twips: the width limits a square area, the height a wide one; the rest is centred.
INSTANTIATE_TEST_SUITE_P(AreaSizes, TwipsLayoutTest,
                         ::testing::Values(ScaleCase{QSize(200, 200), QRect(20, 70, 40, 20), 48},
                                           ScaleCase{QSize(400, 400), QRect(40, 140, 80, 40), 96},
                                           ScaleCase{QSize(800, 200), QRect(240, 40, 80, 40), 96}));

TEST(TwipsLayout, FollowsTheAreaWhenItIsResized)
{
    QWidget area;
    area.resize(100, 50);
    TwipsLayout layout(&area, QSize(1000, 500));
    auto* box = new QWidget(&area);
    layout.place(box, 0, 0, 500, 500);
    area.show();
    area.resize(1000, 500);   // the layout listens to the area's resize events
    QCoreApplication::processEvents();
    EXPECT_EQ(box->geometry(), QRect(0, 0, 500, 500));
}

TEST(TwipsLayout, NeighboursThatTouchAtDesignStillTouchWhenScaled)
{
    QWidget area;
    area.resize(777, 333);
    TwipsLayout layout(&area, QSize(9000, 3000));
    QWidget left(&area), right(&area);
    layout.place(&left, 105, 90, 645, 645);
    layout.place(&right, 750, 90, 645, 645);
    layout.relayout();
    EXPECT_EQ(left.geometry().right() + 1, right.geometry().left());
}

} // namespace
