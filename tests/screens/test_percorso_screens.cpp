// SPDX-License-Identifier: GPL-3.0-or-later
// The class's range on the screens: the same random values make one question with the defaults and
// another within 10; the screens that keep the numbers from 10 to 20 keep them, and the main menu
// marks them; the worksheet windows make their sheets for the class and their codes carry it.
#include "app/ScreenRegistry.h"
#include "base/Palettes.h"
#include "exercises/ExerciseScreen.h"
#include "exercises/models/NumberLineScreen.h"
#include "support/AppFixture.h"
#include "worksheets/FormStampa.h"
#include "worksheets/generators/SheetCode.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <algorithm>

using namespace zelmora;

namespace {

constexpr double kHighest = 0.9999999999999999;

// One screen of each family, and the controls its question is written in.
struct RangeCase {
    const char* screen;
    const char* controls;   // separated by blanks; a name that is absent reads as nothing
    bool numero;            // the screen leaves its number in Numero
    bool typed;             // the answer is typed: expected() is a number of the question
    int largestByDefault;   // the largest number shown or expected with every r at its highest
    int largestWithinTen = 10;
};

std::ostream& operator<<(std::ostream& out, const RangeCase& c)
{
    return out << c.screen;
}

class PercorsoScreens : public zelmora::testing::AppFixture, public ::testing::WithParamInterface<RangeCase> {
protected:
    // Opens the screen with every value it draws at its highest, and gives the largest number of
    // its question, its Numero and its expected answer.
    int largestAsked(const RangeCase& c)
    {
        for (int i = 0; i < 400; ++i) random.push(kHighest);
        open(QString::fromLatin1(c.screen));
        random.clear();
        int largest = c.numero ? app->state.Numero : 0;
        if (c.typed) largest = std::max(largest, static_cast<int>(static_cast<ExerciseScreen*>(top())->expected()));
        for (const QString& name : QString::fromLatin1(c.controls).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const QObject* control = window().findChild<QObject*>(name);
            if (!control) continue;
            static const QRegularExpression number(QStringLiteral("[0-9]+"));
            auto it = number.globalMatch(control->property("text").toString());
            while (it.hasNext()) largest = std::max(largest, it.next().captured().toInt());
        }
        app->nav().unload(QString::fromLatin1(c.screen));
        settle();
        return largest;
    }
};

TEST_P(PercorsoScreens, TheSameValuesAskWithinTenWhenTheClassCountsToTen)
{
    const RangeCase& c = GetParam();
    EXPECT_EQ(largestAsked(c), c.largestByDefault);
    app->state.percorso = {10, Fatti::Tutti};
    EXPECT_EQ(largestAsked(c), c.largestWithinTen);
}

// Form15 asks the whole, so its bars show 19 + 1 and 9 + 1 with every value at its highest.
INSTANTIATE_TEST_SUITE_P(
    Families, PercorsoScreens,
    ::testing::Values(
        RangeCase{"Form21", "EtichettaNumero", true, true, 20}, RangeCase{"Form23", "EtichettaNumero", true, true, 20},
        RangeCase{"Form22", "EtichettaNumero", true, true, 20}, RangeCase{"Form26", "EtichettaNumero", true, true, 20},
        RangeCase{"Form20", "EtNumero(0)", false, false, 20}, RangeCase{"Form1", "", true, false, 19},
        RangeCase{"Form3", "", true, true, 20}, RangeCase{"Form4", "", true, false, 20},
        RangeCase{"Form7", "", true, true, 20}, RangeCase{"Form9", "EtichettaNumero", true, true, 20},
        RangeCase{"Form10", "EtNumero(0) EtNumero(1)", false, false, 20},
        RangeCase{"Form11", "ComandoNumero(0) ComandoNumero(1) ComandoNumero(2) ComandoNumero(3)", false, false, 20},
        RangeCase{"Form12", "EtichettaNumero", true, true, 20}, RangeCase{"Form13", "EtichettaNumero", true, true, 20},
        RangeCase{"Form14", "EtichettaNumero", true, true, 20}, RangeCase{"Form15", "n1 n2 n3", false, false, 19, 9},
        RangeCase{"FormBarreSott20", "n1 n2 n3", false, false, 20}, RangeCase{"Form17", "n1 n2 n3", false, false, 20}));

using PercorsoScreen = zelmora::testing::AppFixture;

TEST_F(PercorsoScreen, TheScreensOfTheNumbersFromTenToTwentyKeepThem)
{
    for (const char* screen : {"Form24", "Form25", "Form27"}) {
        for (const Percorso percorso : {Percorso{}, Percorso{10, Fatti::Tutti}}) {
            app->state.percorso = percorso;
            for (int i = 0; i < 100; ++i) random.push(kHighest);
            open(QString::fromLatin1(screen));
            random.clear();
            // 10 + 10, 19 + 1 and 20 - 20 with every value at its highest, whatever the range.
            EXPECT_EQ(app->state.Numero, 20) << screen;
            EXPECT_EQ(static_cast<ExerciseScreen*>(top())->percorso().limite, 20) << screen;
            app->nav().unload(QString::fromLatin1(screen));
            settle();
        }
    }
}

TEST_F(PercorsoScreen, ComposingTenOffersTheNumbersUpToTenAndSaysTen)
{
    app->state.percorso = {10, Fatti::Tutti};
    random.pushDraw(1, kPaletteSize, 1);
    random.pushDraw(7, 10, 1);
    open(QStringLiteral("Form20"));
    EXPECT_EQ(labelText(QStringLiteral("EtNumero(0)")), QStringLiteral(" 7 + ___ = 10 "));
    EXPECT_EQ(static_cast<ExerciseScreen*>(top())->spokenQuestion(),
              QStringLiteral("quanto manca a dieci partendo da sette?"));
}

// The screens answered with number buttons, Bottone(k) answering k: within 10 they offer the keys
// up to 10 and no other, each where it stood; with the defaults all 21, as ever.
TEST_F(PercorsoScreen, TheNumberButtonsStopAtTheClassesRange)
{
    for (const char* screen : {"Form15", "FormBarreSott20", "Form17", "Form20"}) {
        QList<QRect> places;
        for (const int limite : {20, 10}) {
            app->state.percorso = {limite, Fatti::Tutti};
            withAnyDraws([&] { open(QString::fromLatin1(screen)); });
            // A new question offers the same keys as the first.
            withAnyDraws([&] { static_cast<ExerciseScreen*>(top())->NuovoEsercizio(); });
            for (int k = 0; k <= 20; ++k) {
                const QString name = QStringLiteral("Bottone(%1)").arg(k);
                EXPECT_EQ(shown(name), k <= limite) << screen << " fino a " << limite << ": " << name.toStdString();
                if (limite == 20) places.append(find(name)->geometry());
                EXPECT_EQ(find(name)->geometry(), places.value(k)) << screen << ": " << name.toStdString();
            }
            app->nav().unload(QString::fromLatin1(screen));
            settle();
        }
    }
}

// Every exercise screen, with and without the whiteboard's keys: no button that answers with a
// number offers one past the class's range (the screens that keep their range, past 20).
TEST_F(PercorsoScreen, NoScreenOffersAKeyPastTheClassesRange)
{
    app->state.percorso = {10, Fatti::Tutti};
    int numberButtons = 0;
    for (const bool whiteboard : {false, true}) {
        app->state.Lavagna = whiteboard;
        for (const ScreenRow& row : screenRegistry()) {
            if (!row.menu) continue;
            withAnyDraws([&] { open(QString::fromLatin1(row.name)); });
            const int highest = row.keepsRange ? kLimiteMassimo : 10;
            for (const QAbstractButton* button : top()->findChildren<QAbstractButton*>()) {
                bool isNumber = false;
                const int number = button->text().trimmed().toInt(&isNumber);
                if (!isNumber || !button->isVisibleTo(top())) continue;
                ++numberButtons;
                EXPECT_LE(number, highest)
                    << row.name << (whiteboard ? " (LIM): " : ": ") << button->objectName().toStdString();
            }
            app->nav().unload(QString::fromLatin1(row.name));
            settle();
        }
    }
    // The number bars, composing 10, the ordering and the whiteboard's digits were all looked at.
    EXPECT_GE(numberButtons, 4 * 11);
}

TEST_F(PercorsoScreen, TheNumberLineEndsAtTenAndAsksNoTickPastIt)
{
    for (const char* screen : {"Form18", "Form19"}) {
        app->state.percorso = {10, Fatti::Tutti};
        withAnyDraws([&] { open(QString::fromLatin1(screen)); });
        auto* line = static_cast<models::NumberLineScreen*>(top());
        const models::NumberLineSeries& series = line->series();
        EXPECT_LE(series.expected(), 10) << screen;
        EXPECT_LE(series.numberOf(series.reference()), 10) << screen;
        EXPECT_EQ(series.numberOf(series.usable() - 1), 10) << screen;
        for (int tick = 0; tick < series.ticks(); ++tick)
            EXPECT_EQ(shown(QStringLiteral("Line2(%1)").arg(tick)), series.numberOf(tick) <= 10) << screen << tick;
        app->nav().unload(QString::fromLatin1(screen));
        settle();
    }
}

TEST_F(PercorsoScreen, TheMenuMarksTheScreensThatKeepTheirRangeWhileTheClassCountsToTen)
{
    const QStringList marked{QStringLiteral("Command9"), QStringLiteral("Command10"), QStringLiteral("Command23")};
    for (const int limite : {20, 10}) {
        app->state.percorso = {limite, Fatti::Tutti};
        random.pushDraw(1, kPaletteSize, 1);
        open(QStringLiteral("FormMenu"));
        for (const QString& button : marked) {
            const QString mark = QStringLiteral("FinoA20(%1)").arg(button);
            EXPECT_EQ(shown(mark), limite == 10) << button.toStdString();
            EXPECT_EQ(labelText(mark), QStringLiteral("fino a 20"));
            // Inside its button, so it reads as part of it.
            EXPECT_TRUE(find(button)->geometry().contains(find(mark)->geometry())) << button.toStdString();
        }
        EXPECT_EQ(window().findChildren<QLabel*>(QRegularExpression(QStringLiteral("^FinoA20"))).size(), marked.size());
        EXPECT_EQ(find<QAbstractButton>(QStringLiteral("Command27"))->text(),
                  limite == 10 ? QStringLiteral("componi il  10") : QStringLiteral("componi il  20"));
        app->nav().unload(QStringLiteral("FormMenu"));
        settle();
    }
}

TEST_F(PercorsoScreen, ANewSheetFollowsTheClassAndItsCodeMakesItAgain)
{
    // Kind 5 from Form21's print item: the additions up to 10 without crossing the ten.
    app->state.percorso = {10, Fatti::SenzaPassaggio};
    withAnyDraws([&] { open(QStringLiteral("Form21")); });
    triggerOpeningSheet(action(QStringLiteral("mnustampa")));
    auto* sheet = dynamic_cast<FormStampa*>(top());
    ASSERT_NE(sheet, nullptr);
    const QString code = sheet->codice();
    EXPECT_EQ(code.size(), static_cast<int>(worksheets::kLongCodeLength));
    const std::optional<worksheets::SheetRecipe> recipe = worksheets::readSheetCode(code.toStdString()).recipe;
    ASSERT_TRUE(recipe);
    EXPECT_EQ(recipe->percorso, (Percorso{10, Fatti::SenzaPassaggio}));
    const QString text = find<QPlainTextEdit>(QStringLiteral("txtCD"))->toPlainText();

    // The class goes back to the defaults; the code still makes the sheet it was printed from.
    app->state.percorso = {};
    withAnyDraws([&] { sheet->NuovaScheda(); });
    EXPECT_EQ(sheet->codice().size(), static_cast<int>(worksheets::kCodeLength));
    find<QLineEdit>(QStringLiteral("TextCodice"))->setText(code);
    sheet->Ricrea();
    EXPECT_EQ(sheet->codice(), code);
    EXPECT_EQ(find<QPlainTextEdit>(QStringLiteral("txtCD"))->toPlainText(), text);
}

TEST_F(PercorsoScreen, APictureSheetFollowsTheClassAndItsCodeMakesItAgain)
{
    app->state.percorso = {10, Fatti::ConPassaggio};
    withAnyDraws([&] { open(QStringLiteral("formStampa2")); });
    const QString code = labelText(QStringLiteral("EtichettaCodice"));
    // The facts do not matter to a picture sheet: only the range goes into its code.
    const std::optional<worksheets::SheetRecipe> recipe = worksheets::readSheetCode(code.toStdString()).recipe;
    ASSERT_TRUE(recipe);
    EXPECT_EQ(recipe->percorso, (Percorso{10, Fatti::Tutti}));
    QStringList cells;
    for (int k = 0; k < 8; ++k) {
        const QString cell = find<QLineEdit>(QStringLiteral("Text1(%1)").arg(k))->text();
        cells.append(cell);
    }
    EXPECT_EQ(cells
                  .filter(QRegularExpression(QStringLiteral("^(UNDICI|DODICI|TREDICI|QUATTORDICI|QUINDICI|SEDICI|"
                                                            "DICIASSETTE|DICIOTTO|DICIANNOVE|VENTI) ")))
                  .size(),
              0)
        << cells.join(QLatin1Char('|')).toStdString();
}

}   // namespace
