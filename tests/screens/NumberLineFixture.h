// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The number-line screens with scripted series: the draws of a series and of each tick asked, and
// what the ticks and their numbers show.
#include "screens/ModelsFixture.h"

#include "ui/Shapes.h"

namespace zelmora::testing {

class NumberLineFixture : public ModelsFixture {
protected:
    static int ticksOf(const QString& screen) { return screen == QLatin1String("Form19") ? 11 : 21; }

    // The draws of a new series: the reference tick, the number of tick 0 (Form19 only), then the
    // tick asked.
    void queueSeries(const QString& screen, int reference, int asked, int inizio = 0)
    {
        random.pushDraw(reference, ticksOf(screen));
        if (screen == QLatin1String("Form19")) random.pushDraw(inizio, 11);
        random.pushDraw(asked, ticksOf(screen));
    }
    void openSeries(const QString& screen, int reference, int asked, int inizio = 0)
    {
        queueSeries(screen, reference, asked, inizio);
        open(screen);
    }
    // The draws of ColoraLinea until it finds a free tick (used ticks may come up first).
    void queueTicks(const QString& screen, std::initializer_list<int> ticks)
    {
        for (int t : ticks) random.pushDraw(t, ticksOf(screen));
    }
    // A right answer that asks the next tick (after the draws in `next`).
    void answerRight(const QString& typed, const QString& screen, std::initializer_list<int> next)
    {
        queueRightSound();
        queueTicks(screen, next);
        answer(typed);
    }

    static QString tick(int i) { return Page::indexed(QStringLiteral("Line2"), i); }
    static QString number(int i) { return Page::indexed(QStringLiteral("Label3"), i); }
    QColor tickColour(int i) { return find<Line>(tick(i))->color(); }
    QLineEdit* text1() { return find<QLineEdit>(QStringLiteral("Text1")); }

    // The ticks now red, and the ticks whose numbers show, each with its caption.
    QList<int> redTicks(const QString& screen)
    {
        QList<int> red;
        for (int i = 0; i < ticksOf(screen); ++i) {
            if (tickColour(i) == QColor(255, 0, 0)) {
                red.append(i);
            } else {
                EXPECT_EQ(tickColour(i), QColor(0, 0, 0)) << i;
            }
        }
        return red;
    }
    QMap<int, QString> numbersShown(const QString& screen)
    {
        QMap<int, QString> numbers;
        for (int i = 0; i < ticksOf(screen); ++i)
            if (shown(number(i))) numbers.insert(i, labelText(number(i)));
        return numbers;
    }
};

}   // namespace zelmora::testing
