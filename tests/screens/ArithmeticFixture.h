// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Helpers for the tests of the arithmetic drills: the r values that give a chosen draw, queued
// backgrounds and sounds, and the texts of the controls every drill shows. Expected texts are
// written with a middle dot for each blank, as the exercises are usually written down.
#include "base/Palettes.h"
#include "support/AppFixture.h"
#include "unit/test_sheet_support.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <vector>

namespace zelmora::testing {

// One exercise of a drill screen: the draws after the background (the form's draw included), the
// question, a typed answer that is right, the solved text and the number left in Numero.
// `typeItem` names the menu item chosen first; null keeps the type the screen starts with.
struct DrillCase {
    const char* screen;
    const char* typeItem;
    std::vector<double> draws;
    const char* question;
    const char* typed;
    const char* solved;
    int numero;
};

inline std::ostream& operator<<(std::ostream& out, const DrillCase& c)
{
    return out << c.screen << " " << (c.typeItem ? c.typeItem : "") << " " << c.question;
}

inline constexpr double kLowest = 0.0;
inline constexpr double kHighest = 0.9999999999999999;   // the largest double below 1

// The r that makes draw(n, k) give `value`.
inline double slot(int value, int n, int k = 0)
{
    return (value - k + 0.5) / n;
}

// A text written with middle dots for blanks, as a QString with blanks.
inline QString withBlanks(std::string_view text)
{
    return QString::fromStdString(worksheets::sheet_testing::dots(text));
}

// Draws for some exercise of the default type of a drill screen, where it does not matter which.
inline std::vector<double> anyExercise(const QString& screen)
{
    return screen == QLatin1String("Form24") ? std::vector<double>{kLowest} : std::vector<double>{kLowest, kLowest};
}

class ArithmeticFixture : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        app->state.AttendiBottone = true;   // as the program starts
    }

    void queue(const std::vector<double>& rs)
    {
        for (double r : rs) random.push(r);
    }
    // The background every new exercise paints first.
    void queueBackground(int colour = 1) { random.pushDraw(colour, kPaletteSize, 1); }
    // A new exercise: its background, then its draws.
    void queueExercise(const std::vector<double>& rs)
    {
        queueBackground();
        queue(rs);
    }
    // The background of the menu, when a screen is left.
    void queueMenu() { queueBackground(); }

    // Opens a screen whose first exercise takes the given draws.
    Page* openWith(const QString& screen, const std::vector<double>& rs)
    {
        queueExercise(rs);
        return open(screen);
    }

    // Poses the exercise of the case, checks it, answers it right in wait mode and checks the
    // solved text.
    void runDrillCase(const DrillCase& c)
    {
        const QString screen = QString::fromLatin1(c.screen);
        if (c.typeItem) {
            openWith(screen, anyExercise(screen));
            queueExercise(c.draws);
            trigger(QString::fromLatin1(c.typeItem));
        } else {
            openWith(screen, c.draws);
        }
        EXPECT_EQ(question(), withBlanks(c.question));
        EXPECT_EQ(app->state.Numero, c.numero);
        queueRightSound();
        answer(QString::fromLatin1(c.typed));
        EXPECT_EQ(esatti(), QStringLiteral(" 1"));
        EXPECT_EQ(errati(), QStringLiteral("0"));
        EXPECT_EQ(question(), withBlanks(c.solved));
        EXPECT_EQ(random.remaining(), 0u) << "scripted draws left unused";
    }

    // Chooses a print item as the teacher would and returns the sheet kind it left in TipoScheda.
    // The window is closed again at once; what it and the screen beneath then draw is not the
    // concern of these tests.
    int printedKind(const QString& item)
    {
        EXPECT_EQ(random.remaining(), 0u);
        EXPECT_FALSE(random.ranDry());
        app->state.TipoScheda = -1;
        triggerOpeningSheet(action(item));
        const int kind = app->state.TipoScheda;
        withAnyDraws([this] {
            app->nav().unload(QStringLiteral("formStampa"));
            settle();
        });
        return kind;
    }

    QString question() { return labelText(QStringLiteral("EtichettaNumero")); }
    QLineEdit* text1() { return find<QLineEdit>(QStringLiteral("Text1")); }
    QAbstractButton* avanti() { return find<QAbstractButton>(QStringLiteral("BottoneAvanti")); }

    // The objectNames and captions of the menu bar, in order.
    std::vector<std::pair<QString, QString>> menuBarItems()
    {
        std::vector<std::pair<QString, QString>> items;
        for (QAction* a : top()->menuBar()->actions()) items.emplace_back(a->objectName(), a->text());
        return items;
    }
};

}   // namespace zelmora::testing
