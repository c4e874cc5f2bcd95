// SPDX-License-Identifier: GPL-3.0-or-later
// The type of a button's caption: the largest pixel size, from the designed one down to 7 px, at
// which the wrapped caption fits inside the bevel. Checked against the plain search that tries one
// pixel size after another, for the program's own captions and a range of sizes; and checked to
// follow every change of caption, size and font.
#include "app/ScreenRegistry.h"
#include "ui/Button.h"
#include "ui/CaptionBreaks.h"

#include <QFontMetrics>
#include <QTextLayout>
#include <gtest/gtest.h>

namespace {

constexpr int kCaptionFlags = Qt::AlignCenter | Qt::TextWordWrap;

// The caption as the button lays it out: an operator kept with its number.
QString drawn(const zelmora::Button& button)
{
    return zelmora::keepOperatorsWithNumbers(button.text());
}

// One pixel size after another, from the designed size down, stopping at the first that fits;
// 7 px when none does.
int sizeByOnePixelSteps(const zelmora::Button& button)
{
    QFont fitted = button.font();
    const QRect area = button.contentRect();
    if (button.text().isEmpty() || fitted.pixelSize() <= 0 || area.isEmpty()) return fitted.pixelSize();
    for (int size = fitted.pixelSize(); size > 6; --size) {
        fitted.setPixelSize(size);
        const QRect needed = QFontMetrics(fitted).boundingRect(area, kCaptionFlags, drawn(button));
        if (needed.height() <= area.height() && needed.width() <= area.width()) break;
    }
    return fitted.pixelSize();
}

QFont arial(int pixels, bool bold = true)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

bool fits(const zelmora::Button& button, const QFont& font)
{
    const QRect area = button.contentRect();
    const QRect needed = QFontMetrics(font).boundingRect(area, kCaptionFlags, drawn(button));
    return needed.height() <= area.height() && needed.width() <= area.width();
}

QStringList captions()
{
    QStringList all;
    for (const zelmora::ScreenRow& row : zelmora::screenRegistry())
        if (row.menu) all.append(QString::fromUtf8(row.menu->caption));
    all << QStringLiteral("avanti") << QStringLiteral("Esci") << QStringLiteral("20")
        << QStringLiteral("attende la pressione del bottone per proseguire")
        << QStringLiteral("unaparolamoltolungachenonsipuospezzare");
    return all;
}

}   // namespace

TEST(ButtonCaptionFit, EqualsTheSearchOnePixelAtATime)
{
    const QList<QSize> sizes{{342, 63}, {200, 40}, {120, 90}, {60, 60}, {500, 130}};
    const QList<int> designed{6, 7, 9, 15, 24, 40};
    int shrunk = 0;
    int kept = 0;
    int smallest = 0;
    for (const QString& caption : captions()) {
        for (const QSize size : sizes) {
            for (const int pixels : designed) {
                for (const bool bold : {true, false}) {
                    zelmora::Button button(caption);
                    button.resize(size);
                    button.setFont(arial(pixels, bold));
                    const int expected = sizeByOnePixelSteps(button);
                    const int got = button.captionFont().pixelSize();
                    ASSERT_EQ(got, expected) << caption.toStdString() << " in " << size.width() << "x" << size.height()
                                             << " at " << pixels << " px" << (bold ? " bold" : "");
                    if (got < pixels) ++shrunk;
                    if (got == pixels) ++kept;
                    if (got == 7 && pixels > 7 && !fits(button, button.captionFont())) ++smallest;
                }
            }
        }
    }
    // The table reaches every outcome: kept, shrunk, and shrunk as far as it goes without fitting.
    EXPECT_GT(shrunk, 100);
    EXPECT_GT(kept, 100);
    EXPECT_GT(smallest, 0);
}

TEST(ButtonCaptionFit, ShrinksInASmallButtonAndKeepsItsSizeInALargeOne)
{
    zelmora::Button button(QStringLiteral("addizioni e sottrazioni con barre numeriche"));
    button.setFont(arial(31));

    button.resize(342, 63);
    const QFont small = button.captionFont();
    EXPECT_LT(small.pixelSize(), 31);
    EXPECT_GT(small.pixelSize(), 7);
    EXPECT_TRUE(fits(button, small));
    EXPECT_FALSE(fits(button, arial(small.pixelSize() + 1)));
    // Only the size changes: family and weight stay as designed.
    EXPECT_EQ(small.family(), button.font().family());
    EXPECT_EQ(small.bold(), button.font().bold());

    button.resize(1400, 300);
    EXPECT_EQ(button.captionFont().pixelSize(), 31);
}

TEST(ButtonCaptionFit, FollowsEveryChangeOfCaptionSizeAndFont)
{
    const QString longCaption = QStringLiteral("lunghi e unit\u00e0 - dal disegno al numero in lettere");
    zelmora::Button button(longCaption);
    button.resize(360, 62);
    button.setFont(arial(31));
    const int shrunk = button.captionFont().pixelSize();
    ASSERT_LT(shrunk, 31);

    // The same size asked again, with nothing changed.
    EXPECT_EQ(button.captionFont().pixelSize(), shrunk);

    // Larger button, then back.
    button.resize(1400, 300);
    EXPECT_EQ(button.captionFont().pixelSize(), 31);
    button.resize(360, 62);
    EXPECT_EQ(button.captionFont().pixelSize(), shrunk);

    // A short caption fits at the designed size; the long one shrinks again.
    button.setText(QStringLiteral("Esci"));
    EXPECT_EQ(button.captionFont().pixelSize(), 31);
    button.setText(longCaption);
    EXPECT_EQ(button.captionFont().pixelSize(), shrunk);

    // A smaller designed font that fits is kept; a larger one is fitted again.
    button.setFont(arial(9));
    EXPECT_EQ(button.captionFont().pixelSize(), 9);
    button.setFont(arial(40));
    EXPECT_LT(button.captionFont().pixelSize(), 40);
    EXPECT_EQ(button.captionFont().pixelSize(), sizeByOnePixelSteps(button));

    // Bold or not: the font of the caption follows the weight too.
    button.setFont(arial(31, false));
    EXPECT_FALSE(button.captionFont().bold());
    EXPECT_EQ(button.captionFont().pixelSize(), sizeByOnePixelSteps(button));
}

namespace {

struct BreakCase {
    const char* caption;
    const char* kept;   // '~' where a blank may no longer break
};

class CaptionBreaksTest : public ::testing::TestWithParam<BreakCase> {};

TEST_P(CaptionBreaksTest, AnOperatorStaysWithWhatFollowsIt)
{
    const QString kept = QString::fromUtf8(GetParam().kept).replace(QLatin1Char('~'), QChar(0x00A0));
    EXPECT_EQ(zelmora::keepOperatorsWithNumbers(QString::fromUtf8(GetParam().caption)), kept);
}

INSTANTIATE_TEST_SUITE_P(
    Captions, CaptionBreaksTest,
    ::testing::Values(BreakCase{"addizioni: primo addendo    = > 10", "addizioni: primo addendo    =~>~10"},
                      BreakCase{"sottrazioni : sottraendo    <= 10", "sottrazioni : sottraendo    <=~10"},
                      BreakCase{"sottrazioni : sottraendo    =>10", "sottrazioni : sottraendo    =>10"},
                      BreakCase{"addizioni: primo addendo = 10", "addizioni: primo addendo =~10"},
                      BreakCase{">  <  =", ">~~<~~="}, BreakCase{"addizioni ", "addizioni "}, BreakCase{"a = ", "a =~"},
                      BreakCase{"", ""}));

// The lines a caption is drawn in, at the button's own type and width.
QStringList drawnLines(const zelmora::Button& button)
{
    QTextLayout layout(drawn(button), button.captionFont());
    QTextOption option(Qt::AlignCenter);
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QStringList lines;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(button.contentRect().width());
        lines.append(layout.text().mid(line.textStart(), line.textLength()).trimmed());
    }
    layout.endLayout();
    return lines;
}

TEST(CaptionBreaks, MenuCaptionsNeverBreakAfterAnOperator)
{
    // The main menu's buttons at the sizes they take on a laptop, a whiteboard and a 4K screen.
    const double scales[] = {1280.0 / 9735, 1920.0 / 9735, 3840.0 / 9735};
    for (const zelmora::ScreenRow& row : zelmora::screenRegistry()) {
        if (!row.menu) continue;
        for (const double scale : scales) {
            zelmora::Button button(QString::fromUtf8(row.menu->caption));
            button.resize(int(3000 * scale), int(550 * scale));
            button.setFont(arial(int(11.25 * 20 * scale)));
            const QStringList lines = drawnLines(button);
            // A line that goes on in the next one must not end with a sign.
            for (const QString& line : lines.mid(0, lines.size() - 1)) {
                const QString last = line.section(QLatin1Char(' '), -1);
                EXPECT_FALSE(!last.isEmpty() && QStringLiteral("=<>").contains(last.back()))
                    << row.menu->name << " at " << button.width() << " px: \"" << line.toStdString() << "\"";
            }
        }
    }
}

}   // namespace
