// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/models/NumberLineScreen.h"

#include "exercises/SpokenLanguage.h"

#include "base/App.h"
#include "exercises/FactKeyLogic.h"
#include "numbers/NumberText.h"
#include "numbers/SpokenOrder.h"
#include "ui/Shapes.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <utility>

namespace zelmora::models {

const NumberLineDesign kForm18{21, 420, false, true, QColor(192, 0, 192), 3255, 12, QPoint(3255, 4620)};
const NumberLineDesign kForm19{11, 840, true, false, QColor(192, 64, 0), 3045, 14.25, QPoint(3240, 4620)};

namespace {

const QSize kDesignSize(9600, 6300);

constexpr int kLineLeft = 525;
constexpr int kLineRight = 8925;
constexpr int kLineY = 3885;
constexpr int kTickTop = 3570;
constexpr int kLongTickTop = 3360;
// Lines are 3 design pixels wide, centred on their coordinates; the ticks reach down to the
// bottom edge of the base line.
constexpr int kLineWidth = 3 * 15;
constexpr int kHalfLine = kLineWidth / 2;

// The numbers of the long ticks.
constexpr int kLongNumberTop = 2835;
constexpr int kLongNumberWidth = 840;
constexpr int kLongNumberHeight = 420;
constexpr double kLongNumberPoints = 18;

const QColor kFree(0, 0, 0);
const QColor kUsed(255, 0, 0);
// On a whiteboard the tick asked now stands out from the red ones and from both backgrounds, three
// times as thick; the numbers of the ticks are larger.
const QColor kAskedOnWhiteboard(255, 255, 0);
constexpr int kAskedWidthFactor = 3;
constexpr double kWhiteboardNumberFactor = 1.4;

// A number's box is centred over its tick, so numbers stay on the grid of the ticks.
QRect numberBox(int tickX, int top, int width, int height)
{
    return QRect(tickX - width / 2, top, width, height);
}

int lineHeightFor(double points)
{
    // Room for one line of text: a little more than the font's size (20 twips per point).
    return static_cast<int>(points * 20 * 1.25);
}

}   // namespace

NumberLineScreen::NumberLineScreen(App& app, const ScreenRow& row, const NumberLineDesign& design)
    : ExerciseScreen(app, row, kDesignSize),
      design_(design),
      series_(design.ticks, design.drawsStart)
{
    setBackground(design.background);
    addMenuAzzera();
    addInfoAndExit();
    buildCounters();

    line1_ = addControl(new Line(kFree), QStringLiteral("Line1"), lineRect(kLineRight));
    const double numberPoints = design.numberPoints * (app.state.Lavagna ? kWhiteboardNumberFactor : 1.0);
    for (int i = 0; i < design.ticks; ++i) {
        const int x = kLineLeft + design.spacing * i;
        ticks_.push_back(addControl(new Line(kFree), indexed(QStringLiteral("Line2"), i), tickRect(i, false)));

        const FontSpec font{QStringLiteral("Arial"), isLong(i) ? kLongNumberPoints : numberPoints, true};
        // Larger numbers grow upwards, away from the line.
        const int grown = lineHeightFor(numberPoints) - lineHeightFor(design.numberPoints);
        const QRect box = isLong(i)
                              ? numberBox(x, kLongNumberTop, kLongNumberWidth, kLongNumberHeight)
                              : numberBox(x, design.numberTop - grown, design.spacing, lineHeightFor(numberPoints));
        QLabel* number = addLabel(indexed(QStringLiteral("Label3"), i), QString(), box, font);
        number->setAlignment(Qt::AlignCenter);
        number->hide();
        numbers_.push_back(number);
    }

    buildAnswerBox(QRect(design.text1, QSize(2955, 1065)), 24);
    buildAvanti(QPoint(6840, 4725));
}

QRect NumberLineScreen::lineRect(int right)
{
    return QRect(kLineLeft - kHalfLine, kLineY - kHalfLine, right - kLineLeft + kLineWidth, kLineWidth);
}

QRect NumberLineScreen::tickRect(int tick, bool asked) const
{
    const int x = kLineLeft + design_.spacing * tick;
    const int top = isLong(tick) ? kLongTickTop : kTickTop;
    const int width = asked ? kAskedWidthFactor * kLineWidth : kLineWidth;
    return QRect(x - width / 2, top, width, kLineY - kHalfLine + kLineWidth - top);
}

void NumberLineScreen::markAsked(int tick)
{
    // The tick asked is kept at the desk too: the question's fact is read from it.
    const int before = std::exchange(asked_, tick);
    if (!app().state.Lavagna) return;
    if (before >= 0 && before < int(ticks_.size())) {
        ticks_[before]->setColor(kUsed);
        twips().place(ticks_[before], tickRect(before, false));
    }
    if (tick < 0) return;
    ticks_[tick]->setColor(kAskedOnWhiteboard);
    twips().place(ticks_[tick], tickRect(tick, true));
    ticks_[tick]->raise();
}

bool NumberLineScreen::isLong(int tick) const
{
    return design_.longEnds && tick % 10 == 0;
}

void NumberLineScreen::showNumber(int tick)
{
    numbers_[tick]->setText(QString::fromStdString(numbers::Str(series_.numberOf(tick))));
    numbers_[tick]->show();
}

void NumberLineScreen::NuovoEsercizio()
{
    text1_->clear();
    series_.start(app().platform.random, percorso().limite);
    markAsked(-1);
    for (int i = 0; i < series_.ticks(); ++i) {
        ticks_[i]->setColor(kFree);
        // A class that counts to 10 sees the line only as far as 10.
        ticks_[i]->setVisible(i < series_.usable());
        numbers_[i]->hide();
    }
    const bool whole = series_.usable() == series_.ticks();
    twips().place(line1_, lineRect(whole ? kLineRight : kLineLeft + design_.spacing * (series_.usable() - 1)));
    ticks_[series_.reference()]->setColor(kUsed);
    showNumber(series_.reference());
    ColoraLinea();
}

void NumberLineScreen::ColoraLinea()
{
    const int tick = series_.askNext(app().platform.random);
    ticks_[tick]->setColor(kUsed);
    markAsked(tick);
    poseTyped(QString(), series_.expected());
}

QString NumberLineScreen::shownQuestion() const
{
    // The red tick asked, by the number it stands for, on the line as numbered now.
    return tr("linea graduata da %1: tacca del %2").arg(series_.numberOf(0)).arg(series_.expected());
}

QString NumberLineScreen::spokenQuestion() const
{
    return QString::fromStdString(
        numbers::spokenNumberLine(series_.expected(), solutionOnScreen(), spokenPhrases(app().state.lingua)));
}

std::string NumberLineScreen::factKey() const
{
    return asked_ >= 0 ? fact::numberLine(series_.expected()) : std::string();
}

QString NumberLineScreen::accessibleQuestion() const
{
    QStringList written;
    for (int i = 0; i < series_.ticks(); ++i)
        if (!numbers_[i]->isHidden() && !numbers_[i]->text().isEmpty())
            written.append(tr("sulla tacca %1 il %2").arg(i + 1).arg(numbers_[i]->text().trimmed()));
    return tr("linea graduata di %1 tacche, contate da sinistra; numeri scritti: %2. La tacca rossa "
              "\u00e8 la tacca %3. %4")
        .arg(series_.ticks())
        .arg(written.join(QStringLiteral(", ")))
        .arg(series_.tacca() + 1)
        .arg(spokenQuestion());
}

bool NumberLineScreen::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == text1_ && text1_ && event->type() == QEvent::KeyPress && text1_->isEnabled()) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            bool typed = false;
            const int now = text1_->text().trimmed().toInt(&typed);
            const int next = !typed ? series_.numberOf(0) : now + (key == Qt::Key_Up ? 1 : -1);
            text1_->setText(QString::number(std::max(0, next)));
            return true;
        }
    }
    return ExerciseScreen::eventFilter(watched, event);
}

bool NumberLineScreen::continueSeries()
{
    showNumber(series_.tacca());
    if (series_.countRight()) return false;
    ColoraLinea();
    return true;
}

}   // namespace zelmora::models
