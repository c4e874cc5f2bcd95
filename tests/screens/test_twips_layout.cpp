// SPDX-License-Identifier: GPL-3.0-or-later
// The twips layout: design rectangles scaled uniformly to the area, centred, fonts with them.
#include "ui/Button.h"
#include "ui/TwipsLayout.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <gtest/gtest.h>

using zelmora::TwipsLayout;

namespace {

struct ScaleCase {
    QSize area;
    QRect expected;   // pixel geometry of a control designed at 100,100 200x100 twips
    int fontPixels;   // Arial 12 points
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

// Counts the font changes a widget is told of.
class FontChanges final : public QObject {
public:
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FontChange) ++count;
        return QObject::eventFilter(watched, event);
    }
};

TEST(TwipsLayout, GivesFontsOnlyOnceTheAreaHasASize)
{
    QWidget area;
    TwipsLayout layout(&area, QSize(1000, 500));
    auto* label = new QLabel(QStringLiteral("7"), &area);
    FontChanges changes;
    label->installEventFilter(&changes);
    layout.place(label, 100, 100, 200, 100);
    layout.setFont(label, 12);
    EXPECT_EQ(changes.count, 0) << "a font at the scale of an area with no size yet";
    area.resize(400, 400);
    layout.relayout();
    EXPECT_EQ(changes.count, 1);
    EXPECT_EQ(label->font().pixelSize(), 96);
    EXPECT_TRUE(label->font().bold());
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

}   // namespace

// A caption that does not fit its button at the designed type is drawn smaller, never cut off;
// one that fits keeps the designed type.
TEST(ButtonCaption, ShrinksOnlyWhenItWouldNotFit)
{
    const QString longCaption = QStringLiteral("lunghi e unit\u00e0 - dal disegno al numero in lettere");
    for (const QSize size : {QSize(360, 62), QSize(476, 84), QSize(200, 40)}) {
        zelmora::Button button(longCaption);
        button.resize(size);
        QFont designed(QStringLiteral("Arial"));
        designed.setPixelSize(size.height() / 2);
        button.setFont(designed);

        const QFont caption = button.captionFont();
        EXPECT_LE(caption.pixelSize(), designed.pixelSize());
        const QRect area = button.contentRect();
        const QRect needed = QFontMetrics(caption).boundingRect(area, Qt::AlignCenter | Qt::TextWordWrap, longCaption);
        EXPECT_LE(needed.height(), area.height()) << size.width() << "x" << size.height();
        EXPECT_LE(needed.width(), area.width()) << size.width() << "x" << size.height();
        // One size larger would not have fitted.
        if (caption.pixelSize() < designed.pixelSize()) {
            QFont larger = caption;
            larger.setPixelSize(caption.pixelSize() + 1);
            const QRect tooBig =
                QFontMetrics(larger).boundingRect(area, Qt::AlignCenter | Qt::TextWordWrap, longCaption);
            EXPECT_TRUE(tooBig.height() > area.height() || tooBig.width() > area.width());
        }
    }
    zelmora::Button roomy(QStringLiteral("Esci"));
    roomy.resize(400, 80);
    QFont designed(QStringLiteral("Arial"));
    designed.setPixelSize(30);
    roomy.setFont(designed);
    EXPECT_EQ(roomy.captionFont().pixelSize(), 30);
}
