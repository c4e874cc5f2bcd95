// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The number-bar screens with scripted exercises: the draws of one exercise and what the bars and
// squares show.
#include "screens/ModelsFixture.h"

#include <QAbstractButton>

namespace zelmora::testing {

// One exercise as drawn: the whole, the first part and the kind (1 find the whole, 2 find the
// second part, 3 find the first part).
struct BarDraw {
    int totale;
    int primaParte;
    int kind;
};

class NumberBarsFixture : public ModelsFixture {
protected:
    // The draws of one new exercise: background, whole, first part, then the kind where the
    // screen draws one (FormBarreSott20 kinds 2 and 3, Form17 kinds 1 to 3).
    void queueBars(const QString& screen, BarDraw d, int colour = 1)
    {
        random.pushDraw(colour, kPaletteSize, 1);
        random.pushDraw(d.totale, 20, 1);
        random.pushDraw(d.primaParte, d.totale);
        if (screen == QLatin1String("FormBarreSott20")) random.pushDraw(d.kind, 2, 2);
        if (screen == QLatin1String("Form17")) random.pushDraw(d.kind, 3, 1);
    }
    void openBars(const QString& screen, BarDraw d, int colour = 1)
    {
        queueBars(screen, d, colour);
        open(screen);
    }
    void clickNumber(int k) { click(numberButton(k)); }
    void clickRight(int k, int sound = 1)
    {
        queueRightSound(sound);
        clickNumber(k);
    }

    static QString numberButton(int k) { return Page::indexed(QStringLiteral("Bottone"), k); }
    static QString square(int array, int i) { return Page::indexed(QStringLiteral("aiuto%1").arg(array), i); }
    QString bar(const char* name) { return find<QWidget>(QString::fromLatin1(name))->property("text").toString(); }
    int squaresShown(int array)
    {
        int n = 0;
        for (int i = 0; i <= 20; ++i) n += shown(square(array, i));
        return n;
    }
    // True when all 21 number buttons are enabled (`enabled`) or all disabled (!`enabled`).
    bool numberButtonsAre(bool enabled)
    {
        for (int k = 0; k <= 20; ++k)
            if (find<QAbstractButton>(numberButton(k))->isEnabled() != enabled) return false;
        return true;
    }
};

}   // namespace zelmora::testing
