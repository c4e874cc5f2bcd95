// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The graduated line (Form18 from 0 to 20, Form19 from a number drawn for each series): a reference
// tick with its number, then five red ticks to name one after the other.
#include "exercises/ExerciseScreen.h"
#include "exercises/models/NumberLineLogic.h"

#include <QColor>
#include <vector>

class QLabel;

namespace zelmora {
class Line;
}   // namespace zelmora

namespace zelmora::models {

// What tells the two lines apart.
struct NumberLineDesign {
    int ticks;
    int spacing;       // twips between two ticks
    bool drawsStart;   // tick 0 stands for a number drawn for each series
    bool longEnds;     // ticks 0, 10 and 20 longer, with larger numbers
    QColor background;
    int numberTop;   // the numbers of the ordinary ticks
    double numberPoints;
    QPoint text1;
};

extern const NumberLineDesign kForm18;
extern const NumberLineDesign kForm19;

class NumberLineScreen final : public ExerciseScreen {
    Q_OBJECT
public:
    NumberLineScreen(App& app, const ScreenRow& row, const NumberLineDesign& design);

    // Starts a series: the line cleared, a reference tick with its number, the first tick asked.
    void NuovoEsercizio() override;
    QString spokenQuestion() const override;
    std::string factKey() const override;
    // Picks a free tick, turns it red and asks its number.
    void ColoraLinea();

    const NumberLineSeries& series() const { return series_; }

protected:
    bool continueSeries() override;
    QString shownQuestion() const override;
    // The line as a sighted child sees it: its ticks, the numbers written and where the red tick is.
    QString accessibleQuestion() const override;
    // Up and down in Text1 step the number typed by one.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool isLong(int tick) const;
    // The line itself, in twips, from the left end to `right`.
    static QRect lineRect(int right);
    // A tick's rectangle in twips: three times as thick while it is the one asked, on a whiteboard.
    QRect tickRect(int tick, bool asked) const;
    // Whiteboard mode: the asked tick stands out; -1 for none.
    void markAsked(int tick);
    void showNumber(int tick);

    const NumberLineDesign& design_;
    NumberLineSeries series_;
    Line* line1_ = nullptr;
    std::vector<Line*> ticks_;   // Line2(i)
    int asked_ = -1;
    std::vector<QLabel*> numbers_;   // Label3(i)
};

}   // namespace zelmora::models
