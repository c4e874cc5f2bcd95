// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Opening the number-order screens with scripted draws, and reading their controls.
#include "base/Palettes.h"
#include "exercises/order/OrderLogic.h"
#include "support/AppFixture.h"

#include <QAbstractButton>
#include <QLabel>
#include <stdexcept>
#include <vector>

namespace zelmora::testing {

// How each neighbours screen draws: its range of N and whether the background comes first.
struct NeighbourDraw {
    const char* screen;
    order::Vicino kind;
    // With the + 1, an r from 0 up to but not including 1 gives N from 1 to n: 19 keeps N below
    // 20, while 20 lets it reach 20.
    int n;   // Int(r * n) + 1
    bool backgroundFirst;
    Palette palette;
};

inline constexpr NeighbourDraw kNeighbourDraws[] = {
    {"Form12", order::Vicino::InMezzo, 19, true, Palette::B},
    {"Form13", order::Vicino::Successivo, 20, false, Palette::A},
    {"Form14", order::Vicino::Precedente, 19, false, Palette::B},
};

inline const NeighbourDraw& neighbourDraw(const QString& screen)
{
    for (const NeighbourDraw& d : kNeighbourDraws)
        if (screen == QLatin1String(d.screen)) return d;
    // An unknown name stops here, before a draw is scripted with some other screen's range or
    // order.
    throw std::invalid_argument("not a neighbours screen");
}

class OrderFixture : public AppFixture {
protected:
    QString caption(const QString& name) { return find<QAbstractButton>(name)->text(); }
    bool enabled(const QString& name) { return find<QWidget>(name)->isEnabled(); }
    static QString named(const char* array, int index) { return Page::indexed(QString::fromLatin1(array), index); }

    // --- Form10 ---
    void pushPair(int primo, int secondo, int colour = 1)
    {
        random.pushDraw(primo, 20, 1);
        random.pushDraw(secondo, 20, 1);
        random.pushDraw(colour, kPaletteSize, 1);
    }
    void openForm10(int primo, int secondo, int colour = 1)
    {
        // Queued before the screen opens, as its first exercise takes them: first number, second
        // number, background.
        pushPair(primo, secondo, colour);
        open(QStringLiteral("Form10"));
    }

    // --- Form12, Form13, Form14 ---
    void pushNeighbour(const QString& screen, int numero, int colour = 1)
    {
        // Scripted values are used up in order, so the background must stand where the screen asks
        // for it: numero 7 queues colour 1 and then 7 out of 19 for Form12, but 7 out of 20 and
        // then the colour for Form13. Swapped, each value would be read against the other's count.
        const NeighbourDraw& d = neighbourDraw(screen);
        if (d.backgroundFirst) random.pushDraw(colour, kPaletteSize, 1);
        random.pushDraw(numero, d.n, 1);
        if (!d.backgroundFirst) random.pushDraw(colour, kPaletteSize, 1);
    }
    void openNeighbour(const QString& screen, int numero, int colour = 1)
    {
        pushNeighbour(screen, numero, colour);
        open(screen);
    }

    // --- Form11 ---
    void pushNumbers(const std::vector<int>& numbers, int colour = 1)
    {
        random.pushDraw(colour, kPaletteSize, 1);
        for (const int n : numbers) random.pushDraw(n, 21);
    }
    // Opens Form11 (seven numbers).
    void openForm11(const std::vector<int>& seven, int colour = 1)
    {
        pushNumbers(seven, colour);
        open(QStringLiteral("Form11"));
    }
    // Chooses how many numbers through the panel; the new set is `numbers`.
    void chooseNumbers(const std::vector<int>& numbers, int colour = 1)
    {
        trigger(QStringLiteral("MenuQuantiNumeri"));
        // The new set is drawn on the option's click, so its values have to be waiting by then.
        pushNumbers(numbers, colour);
        // Options count from three numbers: a set of 3 clicks index 0, a set of 7 index 4. The
        // vector's size alone picks the option, so it must hold at least 3.
        click(named("Option3D1", int(numbers.size()) - 3));
    }
    void clickNumbers(const std::vector<int>& indices)
    {
        // Clicks follow the order of the list, and a repeated index is clicked again.
        for (const int i : indices) click(named("ComandoNumero", i));
    }
};

}   // namespace zelmora::testing
