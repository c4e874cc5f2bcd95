// SPDX-License-Identifier: GPL-3.0-or-later
// The number bars and the number line at the sizes of a laptop and of a whiteboard: bars, help
// squares, ticks and their numbers stay on their grids, and nothing sticks out or overlaps beyond
// what the design means to overlap.
#include "screens/NumberBarsFixture.h"
#include "screens/NumberLineFixture.h"

#include <QFontMetrics>

using namespace zelmora;
using namespace zelmora::testing;

namespace {

const QSize kSizes[] = {QSize(1280, 800), QSize(1920, 1080)};

std::string sizeName(QSize size)
{
    return std::to_string(size.width()) + "x" + std::to_string(size.height());
}

// The pixel just past the right edge.
int rightEnd(const QRect& r)
{
    return r.x() + r.width();
}

// True when the label's caption fits its box.
bool captionFits(QLabel* label)
{
    const QFontMetrics metrics(label->font());
    return metrics.horizontalAdvance(label->text()) <= label->width() && metrics.height() <= label->height();
}

struct BarsLayoutCase {
    const char* screen;
    BarDraw draw;
};

std::ostream& operator<<(std::ostream& out, const BarsLayoutCase& c)
{
    return out << c.screen << " " << c.draw.totale << " " << c.draw.primaParte;
}

class BarsLayoutTest : public NumberBarsFixture, public ::testing::WithParamInterface<BarsLayoutCase> {};

TEST_P(BarsLayoutTest, BarsSquaresAndButtonsStayOnTheirGrid)
{
    const BarsLayoutCase& c = GetParam();
    const QString screen = QString::fromLatin1(c.screen);
    const int p = c.draw.primaParte, t = c.draw.totale;
    for (const QSize size : kSizes) {
        SCOPED_TRACE(sizeName(size));
        resizeWindow(size);
        openBars(screen, c.draw);
        click(QStringLiteral("Command3D1"));
        // The solved state shows Label3 too.
        const int risultato = c.draw.kind == 1 ? t : (c.draw.kind == 2 ? t - p : p);
        clickRight(risultato);
        QCoreApplication::processEvents();
        ASSERT_TRUE(shown(QStringLiteral("Label3")));

        const int unit = pixels(square(3, 1)).x() - pixels(square(3, 0)).x();
        EXPECT_NEAR(unit, 400 * top()->twips().scale(), 1.0);
        for (int k = 0; k < t; ++k)
            EXPECT_NEAR(pixels(square(3, k)).x() - pixels(square(3, 0)).x(), k * 400 * top()->twips().scale(), 1.0)
                << k;
        for (int i = 0; i < p; ++i) EXPECT_EQ(pixels(square(1, i)).x(), pixels(square(3, i)).x()) << i;
        for (int j = 0; j < t - p; ++j) EXPECT_EQ(pixels(square(2, j)).x(), pixels(square(3, p + j)).x()) << j;
        // The bars start and end where their squares do (squares are 5 twips wider than the grid).
        const int sliver = 1;
        EXPECT_EQ(pixels(QStringLiteral("n3")).x(), pixels(square(3, 0)).x());
        EXPECT_NEAR(rightEnd(pixels(QStringLiteral("n3"))), rightEnd(pixels(square(3, t - 1))), sliver);
        EXPECT_EQ(pixels(QStringLiteral("n2")).x(), pixels(square(2, 0)).x());
        EXPECT_NEAR(rightEnd(pixels(QStringLiteral("n2"))), rightEnd(pixels(square(2, t - p - 1))), sliver);
        if (p > 0) {
            EXPECT_EQ(pixels(QStringLiteral("n1")).x(), pixels(QStringLiteral("n3")).x());
            EXPECT_EQ(rightEnd(pixels(QStringLiteral("n1"))), pixels(QStringLiteral("n2")).x());
        }
        // The two rows of number buttons share their columns.
        for (int k = 1; k <= 10; ++k) {
            EXPECT_EQ(pixels(numberButton(k)).x(), pixels(numberButton(k + 10)).x()) << k;
            EXPECT_EQ(pixels(numberButton(k)).y(), pixels(numberButton(0)).y()) << k;
            EXPECT_EQ(pixels(numberButton(k + 10)).y(), pixels(numberButton(11)).y()) << k;
        }
        EXPECT_TRUE(captionFits(find<QLabel>(QStringLiteral("Label3"))));
        // Label3's box reaches over the bars or the squares, its text does not.
        EXPECT_EQ(layoutProblems(top(), {QStringLiteral("Label3")}), "");

        app->nav().unload(screen);
        settle();
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, BarsLayoutTest,
                         ::testing::Values(BarsLayoutCase{"Form17", {20, 7, 1}}, BarsLayoutCase{"Form17", {20, 19, 3}},
                                           BarsLayoutCase{"FormBarreSott20", {20, 0, 2}},
                                           BarsLayoutCase{"FormBarreSott20", {13, 6, 3}},
                                           BarsLayoutCase{"Form15", {20, 10, 1}}));

struct LineLayoutCase {
    const char* screen;
    int spacing;
    QList<int> longTicks;
};

std::ostream& operator<<(std::ostream& out, const LineLayoutCase& c)
{
    return out << c.screen;
}

class LineLayoutTest : public NumberLineFixture, public ::testing::WithParamInterface<LineLayoutCase> {};

TEST_P(LineLayoutTest, TicksAndNumbersStayOnTheirGrid)
{
    const LineLayoutCase& c = GetParam();
    const QString screen = QString::fromLatin1(c.screen);
    const int n = ticksOf(screen);
    for (const QSize size : kSizes) {
        SCOPED_TRACE(sizeName(size));
        resizeWindow(size);
        // Mid-series, with the numbers at both ends and a long one shown.
        openSeries(screen, n - 1, 0, 10);
        answerRight(screen == QLatin1String("Form19") ? QStringLiteral("10") : QStringLiteral("0"), screen, {n / 2});
        answerRight(QString::number(screen == QLatin1String("Form19") ? 10 + n / 2 : n / 2), screen, {1});
        QCoreApplication::processEvents();

        const double scale = top()->twips().scale();
        const auto centre = [this](const QString& name) { return pixels(name).x() + pixels(name).width() / 2.0; };
        for (int i = 0; i < n; ++i) {
            EXPECT_NEAR(centre(tick(i)) - centre(tick(0)), i * c.spacing * scale, 1.0) << i;
            EXPECT_NEAR(centre(number(i)), centre(tick(i)), 1.0) << i;
            EXPECT_NEAR(pixels(tick(i)).width(), pixels(tick(0)).width(), 1) << i;
            // Every tick stands on the base line.
            EXPECT_EQ(pixels(tick(i)).bottom(), pixels(QStringLiteral("Line1")).bottom()) << i;
            const bool isLong = c.longTicks.contains(i);
            EXPECT_EQ(pixels(tick(i)).height() > pixels(tick(1)).height(), isLong) << i;   // tick 1 is never long
            if (shown(number(i))) {
                EXPECT_TRUE(captionFits(find<QLabel>(number(i)))) << i;
            }
            // A number stands above its tick.
            EXPECT_LE(pixels(number(i)).bottom(), pixels(tick(i)).top()) << i;
        }
        EXPECT_NEAR(pixels(QStringLiteral("Line1")).x(), pixels(tick(0)).x(), 1.0);
        EXPECT_NEAR(rightEnd(pixels(QStringLiteral("Line1"))), rightEnd(pixels(tick(n - 1))), 1.0);
        EXPECT_EQ(layoutProblems(top(), {QStringLiteral("Line*")}), "");

        app->nav().unload(screen);
        settle();
    }
}

INSTANTIATE_TEST_SUITE_P(Lines, LineLayoutTest,
                         ::testing::Values(LineLayoutCase{"Form18", 420, {0, 10, 20}},
                                           LineLayoutCase{"Form19", 840, {}}));

}   // namespace
