// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the tests of the number-representation screens share: opening a screen with a chosen
// number, scripting the next exercise, and reading which shapes of a control array are shown.
#include "base/Palettes.h"
#include "support/AppFixture.h"

#include <QLabel>

namespace zelmora::testing {

// How each screen draws its number: Int(r * count) + first.
struct DrawOf {
    int count;
    int first;
};
inline DrawOf drawOf(const QString& screen)
{
    if (screen == QLatin1String("Form1")) return {20, 0};
    if (screen == QLatin1String("Form4")) return {21, 0};
    return {20, 1};
}

class RepresentationTest : public AppFixture {
protected:
    // The draws of one new exercise: the background, then the number.
    void scriptExercise(const QString& screen, int numero, int background = 1)
    {
        random.pushDraw(background, kPaletteSize, 1);
        const DrawOf how = drawOf(screen);
        random.pushDraw(numero, how.count, how.first);
    }
    // Opens the screen, in wait mode unless told otherwise, with `numero` as its first exercise.
    Page* openWith(const QString& screen, int numero, bool waitMode = true)
    {
        app->state.AttendiBottone = waitMode;
        scriptExercise(screen, numero);
        return open(screen);
    }

    // How many elements of the control array `name`(0..capacity-1) are shown; fails the test when
    // the shown ones are not the first ones.
    int shownPrefix(const QString& name, int capacity)
    {
        int shown = 0;
        bool gap = false;
        for (int i = 0; i < capacity; ++i) {
            QWidget* element = find<QWidget>(Page::indexed(name, i));
            if (!element) return -1;
            if (element->isHidden()) {
                gap = true;
            } else {
                EXPECT_FALSE(gap) << Page::indexed(name, i).toStdString() << " shows after a hidden one";
                ++shown;
            }
        }
        return shown;
    }

    QString text1() { return find<QLineEdit>(QStringLiteral("Text1"))->text(); }
};

}   // namespace zelmora::testing
