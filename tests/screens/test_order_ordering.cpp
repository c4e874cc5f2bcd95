// SPDX-License-Identifier: GPL-3.0-or-later
// Form11: clicking numbers in order, the count panel, the choice of order and the ordering sheet.
#include "app/ScreenRegistry.h"
#include "screens/OrderFixture.h"
#include "support/ScriptedRandom.h"
#include "worksheets/generators/SheetGenerators.h"

#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpression>

using namespace zelmora;
using zelmora::testing::OrderFixture;

namespace {

// Exercises Form11, where each click moves a button's number into the next free place and the
// click that fills the last place judges the whole column. Sets are scripted through openForm11,
// chooseNumbers and pushNumbers, while clickNumbers takes button indices, not values. Draws are
// queued before the step that uses them; in automatic mode this includes the last right click,
// which brings a new set. The later tests follow the chosen count and order from the menus through
// app->state into the ordering sheet and the print window.
const QString kAscendingTitle = QStringLiteral("Ordina i numeri dal minore al maggiore ");
// Has no blank at the end, unlike the ascending title. Titles are compared exactly, so that blank
// counts.
const QString kDescendingTitle = QStringLiteral("Ordina i numeri dal maggiore al minore");
// Seven values to match the count on opening, unsorted, with both ends 0 and 20 and a repeated 5.
// Several tests rely on the positions: index 0 is 12, 2 is 20 and 6 is 3.
const std::vector<int> kSeven{12, 0, 20, 5, 5, 9, 3};

// Buttons and places are numbered separately: if button 2 is clicked first, its number goes to
// place 0.
class OrderingTest : public OrderFixture {
protected:
    QString numero(int i) { return named("ComandoNumero", i); }
    QString posto(int i) { return named("EtNumero", i); }
    QAction* menuGiu() { return action(QStringLiteral("MenuGiu")); }

    // The numbers on the buttons are `numbers`, all clickable, and no place is filled.
    void expectNumbersBack(const std::vector<int>& numbers)
    {
        // Goes through all eight slots, not just those in use, so a button left over from a larger
        // set is noticed. With three numbers, slots 3 to 7 must be hidden.
        for (int i = 0; i < 8; ++i) {
            const bool used = i < int(numbers.size());
            EXPECT_EQ(shown(numero(i)), used) << i;
            EXPECT_FALSE(shown(posto(i))) << i;
            // Must come before the caption check, which would otherwise read past the end of the
            // vector.
            if (!used) continue;
            EXPECT_EQ(caption(numero(i)), QString::number(numbers[static_cast<std::size_t>(i)])) << i;
            EXPECT_TRUE(enabled(numero(i))) << i;
        }
    }
};

TEST_F(OrderingTest, EveryOpeningStartsWithSevenNumbersInAscendingOrder)
{
    setWaitMode(true);
    // The first visit ends with four numbers in descending order; the second shows that neither
    // choice survives a new opening.
    for (int visit = 0; visit < 2; ++visit) {
        openForm11(kSeven, 6);
        EXPECT_EQ(app->state.QuantiNumeri, 7);
        EXPECT_TRUE(app->state.OrdineCrescente);
        EXPECT_EQ(top()->windowTitle(), kAscendingTitle);
        EXPECT_FALSE(menuGiu()->isChecked());
        // Neither item is checked, although the ascending order is in force; only the descending
        // order is marked.
        EXPECT_FALSE(action(QStringLiteral("MenuSu"))->isChecked());
        // Option i stands for i + 3 numbers, so option 4 is the 7 expected above.
        EXPECT_TRUE(find<QRadioButton>(named("Option3D1", 4))->isChecked());
        EXPECT_FALSE(shown(QStringLiteral("EtNumeri")));
        EXPECT_EQ(top()->background(), paletteColour(Palette::A, 6));
        EXPECT_EQ(esatti(), QStringLiteral("0"));
        expectNumbersBack(kSeven);

        // Another count and the other order, then back to the menu.
        chooseNumbers({1, 2, 3, 4});
        trigger(QStringLiteral("MenuGiu"));
        EXPECT_EQ(app->state.QuantiNumeri, 4);
        EXPECT_FALSE(app->state.OrdineCrescente);
        // The reply is set before the exit item is triggered, so that the way back to the menu can
        // finish without a user.
        dialogs.answer(true);
        // The menu draws its background when it is loaded, on the first way back only.
        if (!app->nav().loaded(QStringLiteral("FormMenu"))) random.pushDraw(1, kPaletteSize, 1);
        trigger(QStringLiteral("mnuEsci"));
        settle();
        ASSERT_EQ(app->nav().stack(), QStringList{QStringLiteral("FormMenu")});
    }
}

TEST_F(OrderingTest, MenuBarInItsOrderWithItsCaptions)
{
    openForm11(kSeven);
    QStringList names, captions;
    for (QAction* item : top()->menuBar()->actions()) {
        names.append(item->objectName());
        captions.append(item->text());
    }
    // The print item is called mnustampa here, with a small s, unlike on the other number-order
    // screens. Object names are case-sensitive, so a lookup must use this spelling.
    EXPECT_EQ(names, (QStringList{"MenuAzzera", "MenuQuantiNumeri", "MenuOrdinamento", "mnustampa", "MenuRiepilogo",
                                  "MenuInformazioni", "mnuEsci"}));
    // The blanks after the captions are part of the expected text.
    EXPECT_EQ(captions, (QStringList{"Azzera conteggio        ", "Scegli quanti numeri da ordinare        ",
                                     "Tipo di ordinamento        ", "Stampa scheda        ", "Riepilogo",
                                     "Informazioni         ", "Esci"}));
    QStringList items;
    for (QAction* item : find<QMenu>(QStringLiteral("MenuOrdinamento"))->actions()) items.append(item->text());
    EXPECT_EQ(items, (QStringList{"Dal minore al maggiore", "Dal maggiore al minore"}));
}

// One complete attempt. It needs at least one click, since the last is split off, and one click
// per number, without repeats, since only a full column is judged.
struct OrderClicks {
    std::vector<int> numbers;
    bool descending;
    std::vector<int> clicks;   // indices of the buttons, in the order clicked
    bool right;
};

std::ostream& operator<<(std::ostream& out, const OrderClicks& c)
{
    out << (c.descending ? "descending" : "ascending") << " clicks";
    for (const int i : c.clicks) out << ' ' << i;
    return out;
}

class OrderingJudgement : public OrderingTest, public ::testing::WithParamInterface<OrderClicks> {};

TEST_P(OrderingJudgement, FinishedColumnIsJudgedOnce)
{
    const OrderClicks& c = GetParam();
    setWaitMode(true);
    openForm11(kSeven);
    chooseNumbers(c.numbers);
    if (c.descending) trigger(QStringLiteral("MenuGiu"));
    // Plays all clicks but the last: for {2, 0, 1} these are 2 and 0. The column is then one
    // short, which lets the test check the silence before judgement.
    clickNumbers(std::vector<int>(c.clicks.begin(), c.clicks.end() - 1));
    EXPECT_TRUE(playedSounds().isEmpty());   // nothing is judged before the last number
    if (c.right) queueRightSound();
    clickNumbers({c.clicks.back()});
    EXPECT_EQ(app->state.Esatti, c.right ? 1 : 0);
    EXPECT_EQ(app->state.Errati, c.right ? 0 : 1);
    // Exactly one sound for the whole attempt. The assertion also stops the test before the next
    // line reads an entry that might not exist.
    ASSERT_EQ(playedSounds().size(), 1);
    // Compares two truth values: the sound is no.wav exactly when the attempt is wrong.
    EXPECT_EQ(playedSounds()[0] == QStringLiteral("no.wav"), !c.right);
    EXPECT_EQ(shown(QStringLiteral("ComandoIconaSi")), c.right);
    if (c.right) {
        // The ordered column stays, the buttons are empty and disabled, "avanti" waits.
        for (std::size_t k = 0; k < c.clicks.size(); ++k) {
            // The places hold values in the order clicked: clicks {2, 0, 1} on {5, 5, 2} leave 2,
            // 5, 5.
            EXPECT_EQ(labelText(posto(int(k))), QString::number(c.numbers[static_cast<std::size_t>(c.clicks[k])]));
            EXPECT_TRUE(shown(posto(int(k))));
            EXPECT_TRUE(caption(numero(int(k))).isEmpty());
            EXPECT_FALSE(enabled(numero(int(k))));
        }
        EXPECT_TRUE(enabled(QStringLiteral("BottoneAvanti")));
    } else {
        // A wrong column is not kept: every number returns to its own button, ready for another
        // try.
        expectNumbersBack(c.numbers);
        EXPECT_EQ(errati(), QStringLiteral(" 1"));
    }
}

// Equal numbers may be taken in either order, so {2, 0, 1} and {2, 1, 0} are both right for 5, 5,
// 2, while {0, 2, 1} gives 5, 2, 5 and is wrong. The last two rows differ in one swap: 20, 19, 13,
// 7, 7, 4, 1, 0 is right, but with 1 before 4 it is not.
INSTANTIATE_TEST_SUITE_P(
    Clicks, OrderingJudgement,
    ::testing::Values(OrderClicks{{5, 5, 2}, false, {2, 0, 1}, true}, OrderClicks{{5, 5, 2}, false, {2, 1, 0}, true},
                      OrderClicks{{5, 5, 2}, false, {0, 2, 1}, false}, OrderClicks{{5, 5, 2}, false, {0, 1, 2}, false},
                      OrderClicks{{5, 5, 2}, false, {1, 2, 0}, false}, OrderClicks{{5, 5, 2}, true, {0, 1, 2}, true},
                      OrderClicks{{5, 5, 2}, true, {2, 0, 1}, false},
                      OrderClicks{{8, 8, 8, 8}, false, {3, 1, 0, 2}, true},
                      OrderClicks{{8, 8, 8, 8}, true, {2, 0, 3, 1}, true},
                      OrderClicks{{0, 20, 7, 7, 13, 1, 19, 4}, false, {0, 5, 7, 2, 3, 4, 6, 1}, true},
                      OrderClicks{{0, 20, 7, 7, 13, 1, 19, 4}, true, {1, 6, 4, 3, 2, 7, 5, 0}, true},
                      OrderClicks{{0, 20, 7, 7, 13, 1, 19, 4}, true, {1, 6, 4, 3, 2, 5, 7, 0}, false}));

TEST_F(OrderingTest, SwitchingOrderMidwayJudgesByTheNewOrder)
{
    struct Case {
        bool startDescending;
        std::vector<int> clicks;
        bool right;
    };
    // In the first case 5 is placed under ascending order, then 5, 2 under descending: 5, 5, 2 is
    // right. The second is its mirror, 2, 5, 5. The third also places 2, 5, 5, which fits the
    // order at the start but not the one in force at the end.
    for (const Case& c : {Case{false, {0, 1, 2}, true}, Case{true, {2, 0, 1}, true}, Case{false, {2, 0, 1}, false}}) {
        setWaitMode(false);
        // Each pass expects exactly one count, so nothing may carry over from the pass before.
        app->state.Esatti = app->state.Errati = 0;
        openForm11(kSeven);
        chooseNumbers({5, 5, 2});
        if (c.startDescending) trigger(QStringLiteral("MenuGiu"));
        clickNumbers({c.clicks[0]});
        trigger(c.startDescending ? QStringLiteral("MenuSu") : QStringLiteral("MenuGiu"));
        EXPECT_EQ(top()->windowTitle(), c.startDescending ? kAscendingTitle : kDescendingTitle);
        EXPECT_EQ(window().windowTitle(), top()->windowTitle());   // the title bar states the order in force
        EXPECT_EQ(menuGiu()->isChecked(), !c.startDescending);
        // Switching the order does not restart the attempt: the number already placed stays in
        // place 0.
        EXPECT_EQ(labelText(posto(0)),
                  QStringLiteral("%1").arg(std::vector<int>{5, 5, 2}[static_cast<std::size_t>(c.clicks[0])]));
        if (c.right) {
            queueRightSound();
            // Three numbers, because the chosen count is still 3. A wrong attempt gives the old
            // set back, so nothing is queued for it.
            pushNumbers({1, 2, 3});
        }   // automatic mode: a new set at once
        clickNumbers({c.clicks[1], c.clicks[2]});
        EXPECT_EQ(app->state.Esatti, c.right ? 1 : 0);
        EXPECT_EQ(app->state.Errati, c.right ? 0 : 1);
        if (c.right) expectNumbersBack({1, 2, 3});
        // Closes the screen so that the next pass opens it afresh.
        app->nav().unload(QStringLiteral("Form11"));
        settle();
    }
}

TEST_F(OrderingTest, WrongOrderCountsOncePerAttemptAndGivesTheSameNumbersBack)
{
    setWaitMode(true);
    openForm11(kSeven);
    chooseNumbers({9, 3, 14, 3});
    for (int attempt = 1; attempt <= 2; ++attempt) {
        // Places 9, 3, 14, 3, which is wrong. The same clicks work on the second attempt only
        // because the numbers came back to the same buttons.
        clickNumbers({0, 1, 2, 3});
        EXPECT_EQ(app->state.Errati, attempt);
        EXPECT_EQ(errati(), QStringLiteral(" %1").arg(attempt));
        expectNumbersBack({9, 3, 14, 3});
    }
    // Two sounds for eight clicks: an attempt is judged once, not at each misplaced number.
    EXPECT_EQ(playedSounds(), (QStringList{"no.wav", "no.wav"}));
    queueRightSound();
    // Gives 3, 3, 9, 14, taking the second of the equal threes first.
    clickNumbers({3, 1, 0, 2});
    EXPECT_EQ(esatti(), QStringLiteral(" 1"));
}

TEST_F(OrderingTest, RicominciaCountsNothingAndGivesTheNumbersBack)
{
    setWaitMode(true);
    openForm11(kSeven);
    // Places 20 and then 12, already wrong for ascending order, yet nothing is counted because the
    // column is unfinished.
    clickNumbers({2, 0});
    EXPECT_EQ(labelText(posto(1)), QStringLiteral("12"));
    click(QStringLiteral("BottoneRicomincia"));
    expectNumbersBack(kSeven);
    EXPECT_EQ(app->state.Esatti, 0);
    EXPECT_EQ(app->state.Errati, 0);
    EXPECT_TRUE(playedSounds().isEmpty());
    // The attempt starts from the first place again.
    clickNumbers({6});
    // Button 6 holds 3. Had the restart kept the old position, the number would have gone to place
    // 2.
    EXPECT_EQ(labelText(posto(0)), QStringLiteral("3"));
}

TEST_F(OrderingTest, AvantiBringsANewSetAndRicominciaInTheSolvedStateIsAnotherAttempt)
{
    setWaitMode(true);
    openForm11(kSeven);
    chooseNumbers({4, 1, 6});
    queueRightSound();
    clickNumbers({1, 0, 2});
    ASSERT_EQ(app->state.Esatti, 1);
    // Restarting after a right answer gives back the same set, and solving it again counts a
    // second time.
    click(QStringLiteral("BottoneRicomincia"));
    expectNumbersBack({4, 1, 6});
    queueRightSound();
    clickNumbers({1, 0, 2});
    EXPECT_EQ(app->state.Esatti, 2);

    // Three numbers again, since "avanti" keeps the chosen count; 9 is the background expected
    // below.
    pushNumbers({0, 20, 10}, 9);
    click(QStringLiteral("BottoneAvanti"));
    expectNumbersBack({0, 20, 10});
    EXPECT_FALSE(enabled(QStringLiteral("BottoneAvanti")));
    EXPECT_EQ(top()->background(), paletteColour(Palette::A, 9));
}

TEST_F(OrderingTest, DrawsAtBothEndsOfRGiveZeroAndTwenty)
{
    setWaitMode(true);
    // One draw is taken before the numbers. If it came later, the alternation below would shift
    // and the first button would not show 0.
    random.push(0.5);
    // Zero is a possible number here, so there are 21 values: 0.0 gives 0, and the largest double
    // below 1, times 21 and truncated, gives 20.
    for (int i = 0; i < 7; ++i) random.push(i % 2 ? 0.9999999999999999 : 0.0);
    open(QStringLiteral("Form11"));
    expectNumbersBack({0, 20, 0, 20, 0, 20, 0});
}

TEST_F(OrderingTest, CountPanelCoversTheExerciseUntilAnOptionIsClicked)
{
    setWaitMode(true);
    openForm11(kSeven);
    trigger(QStringLiteral("MenuQuantiNumeri"));
    EXPECT_TRUE(shown(QStringLiteral("EtNumeri")));
    EXPECT_EQ(find<QGroupBox>(QStringLiteral("EtNumeri"))->title(),
              QStringLiteral("Scegli quanti numeri vuoi ordinare"));
    for (int i = 0; i < 6; ++i) EXPECT_EQ(caption(named("Option3D1", i)), QString::number(i + 3));

    // A click on the option already chosen also closes the panel and draws a new set.
    pushNumbers({3, 4, 5, 6, 7, 8, 9});
    // Option 4 is the count already in force, which is why seven numbers were queued.
    click(named("Option3D1", 4));
    EXPECT_FALSE(shown(QStringLiteral("EtNumeri")));
    expectNumbersBack({3, 4, 5, 6, 7, 8, 9});

    // First up to all eight buttons, then down to three, so the second change has five buttons to
    // hide.
    chooseNumbers({1, 2, 3, 4, 5, 6, 7, 8});
    EXPECT_EQ(app->state.QuantiNumeri, 8);
    expectNumbersBack({1, 2, 3, 4, 5, 6, 7, 8});
    chooseNumbers({11, 12, 13});
    EXPECT_EQ(app->state.QuantiNumeri, 3);
    expectNumbersBack({11, 12, 13});
}

// The ordering sheet reads the count, the order and the check mark of MenuGiu, which shows
// exactly while the descending order is chosen.
TEST_F(OrderingTest, SheetSettingsFollowTheChosenCountAndOrder)
{
    openForm11(kSeven);
    chooseNumbers({1, 2, 3, 4});
    struct Step {
        const char* item;
        bool crescente;
        const char* heading;
    };
    // MenuGiu comes twice in a row to show that choosing it again does not clear its check mark;
    // only MenuSu does.
    for (const Step s : {Step{"MenuGiu", false, "Ordina i numeri dal maggiore al minore"},
                         Step{"MenuGiu", false, "Ordina i numeri dal maggiore al minore"},
                         Step{"MenuSu", true, "Ordina i numeri dal minore al maggiore"}}) {
        trigger(QString::fromLatin1(s.item));
        EXPECT_EQ(app->state.OrdineCrescente, s.crescente);
        EXPECT_EQ(menuGiu()->isChecked(), !s.crescente);
        worksheets::SheetParams params;
        // A single row keeps the number of draws equal to the count chosen, four.
        params.righe = 1;
        params.quantiNumeri = app->state.QuantiNumeri;
        params.ordineCrescente = app->state.OrdineCrescente;
        params.descendingChecked = menuGiu()->isChecked();
        ScriptedRandom sheetRandom{0.1, 0.9, 0.5, 0.3};
        const worksheets::Sheet sheet = worksheets::FaiScheda14(sheetRandom, params);
        // The text starts with a line break of two characters. Searching from position 2 skips it
        // and finds the end of the heading, so the piece cut out is that break plus the heading.
        EXPECT_EQ(sheet.testo.substr(0, sheet.testo.find("\r\n", 2)), std::string("\r\n") + s.heading);
        EXPECT_EQ(sheetRandom.remaining(), 0u);   // four numbers a row
    }
}

TEST_F(OrderingTest, PrintItemOpensTheOrderingSheetInTheChosenOrder)
{
    openForm11(kSeven);
    QAction* stampa = action(QStringLiteral("mnustampa"));
    // Triggering a disabled QAction does nothing, so without this check a failure would show up
    // only later, as a missing window.
    ASSERT_TRUE(stampa->isEnabled());
    chooseNumbers({1, 2, 3, 4});
    trigger(QStringLiteral("MenuGiu"));
    // More draws than are needed, all alike, so the test does not depend on how many the sheet
    // takes. The rest is cleared right after the trigger.
    for (int i = 0; i < 200; ++i) random.push(0.5);   // whatever the sheet's seed
    stampa->trigger();
    random.clear();
    EXPECT_EQ(app->state.TipoScheda, 14);
    // Has to hold before going on, because top() is searched next and must be the print window.
    ASSERT_EQ(app->nav().stack(), (QStringList{"Form11", "formStampa"}));
    QString sheet;
    for (QPlainTextEdit* box : top()->findChildren<QPlainTextEdit*>()) sheet += box->toPlainText();
    EXPECT_TRUE(sheet.contains(QStringLiteral("Ordina i numeri dal maggiore al minore")));
    // Five rows of four numbers to put in order, each followed by its four answer lines.
    int rows = 0;
    for (const QString& line : find<QPlainTextEdit>(QStringLiteral("txtCD"))->toPlainText().split(QLatin1Char('\n'))) {
        if (line.contains(QLatin1Char('_'))) {
            // QString::count also counts overlapping matches, so a blank of seven underscores
            // would count twice. Four matches therefore mean four blanks of exactly six.
            EXPECT_EQ(line.count(QStringLiteral("______")), 4) << line.toStdString();
        } else if (line.contains(QRegularExpression(QStringLiteral("\\d")))) {
            ++rows;
            // Skipping empty parts makes the count independent of how many blanks separate the
            // numbers.
            EXPECT_EQ(line.split(QLatin1Char(' '), Qt::SkipEmptyParts).size(), 4) << line.toStdString();
        }
    }
    // The checks in the loop would pass on an empty sheet; the row count rules that out.
    EXPECT_EQ(rows, 5);
}

}   // namespace
