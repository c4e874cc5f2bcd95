// SPDX-License-Identifier: GPL-3.0-or-later
// The nine number-representation screens as a whole: their draws, what Activate does on the
// return from a worksheet window, their menus, the main menu's buttons and the layout of their
// pictures at two window sizes.
#include "app/ScreenRegistry.h"
#include "exercises/representation/PictureScreen.h"
#include "screens/representation_support.h"

#include <QAbstractButton>
#include <QMenu>
#include <QMenuBar>

using namespace zelmora;
using zelmora::testing::RepresentationTest;

namespace {

// Drives the loops over the screens and the main menu suite; a screen left out here is silently
// not covered by them.
const QStringList kScreens{"Form1", "Form2", "Form3", "Form4", "Form5", "Form6", "Form7", "Form8", "Form9"};

// These two are answered by building and pressing Conferma, the other seven by typing, so a shared
// test asks this before it answers or inspects a screen.
bool buildsThePicture(const QString& screen)
{
    return screen == QLatin1String("Form1") || screen == QLatin1String("Form4");
}

// --- the draws ---------------------------------------------------------------------------------

struct RangeCase {
    const char* screen;
    // The raw random value handed to the draw, from 0 up to but not including 1.
    double r;
    int numero;
};

class DrawRangeTest : public RepresentationTest, public ::testing::WithParamInterface<RangeCase> {};

// Feeds the smallest and the largest random value to each screen, which pins both ends of its
// range without repeating the formula.
TEST_P(DrawRangeTest, ExtremesOfRGiveTheEndsOfTheRange)
{
    const RangeCase& c = GetParam();
    // The screen draws its background colour before its number, so the palette draw is queued
    // first.
    random.pushDraw(1, kPaletteSize, 1);
    random.push(c.r);
    open(QString::fromLatin1(c.screen));
    EXPECT_EQ(app->state.Numero, c.numero);
    // Nothing left over means that opening the screen used up both queued values.
    EXPECT_EQ(random.remaining(), 0u);
}

// The largest double below 1. A range that is one too wide would show here: twenty numbers from 0
// must end at 19, not 20.
constexpr double kJustBelowOne = 0.9999999999999999;
// Two rows for each screen, low end and high end. Only the build screens can ask for zero, since
// an empty picture is an answer there, and Form1 alone stops at 19.
INSTANTIATE_TEST_SUITE_P(NineScreens, DrawRangeTest,
                         ::testing::Values(RangeCase{"Form1", 0.0, 0}, RangeCase{"Form1", kJustBelowOne, 19},
                                           RangeCase{"Form4", 0.0, 0}, RangeCase{"Form4", kJustBelowOne, 20},
                                           RangeCase{"Form2", 0.0, 1}, RangeCase{"Form2", kJustBelowOne, 20},
                                           RangeCase{"Form3", 0.0, 1}, RangeCase{"Form3", kJustBelowOne, 20},
                                           RangeCase{"Form5", 0.0, 1}, RangeCase{"Form5", kJustBelowOne, 20},
                                           RangeCase{"Form6", 0.0, 1}, RangeCase{"Form6", kJustBelowOne, 20},
                                           RangeCase{"Form7", 0.0, 1}, RangeCase{"Form7", kJustBelowOne, 20},
                                           RangeCase{"Form8", 0.0, 1}, RangeCase{"Form8", kJustBelowOne, 20},
                                           RangeCase{"Form9", 0.0, 1}, RangeCase{"Form9", kJustBelowOne, 20}));

TEST_F(RepresentationTest, OnlyForm8AndForm9ReseedOnLoad)
{
    for (const QString& screen : kScreens) {
        // The counter runs on through the whole loop, so each screen is judged by the difference.
        const int before = random.reseeds();
        openWith(screen, 5);
        const bool reseeds = screen == QLatin1String("Form8") || screen == QLatin1String("Form9");
        EXPECT_EQ(random.reseeds() - before, reseeds ? 1 : 0) << screen.toStdString();
        // Each screen is closed before the next one opens, so a reseed is charged to the right
        // screen.
        app->nav().unload(screen);
        settle();
    }
}

// --- Activate: the return from a worksheet window ----------------------------------------------

struct ActivateCase {
    const char* screen;
    // Whether Activate sets the counts back to zero.
    bool countsRestart;
    // Whether Activate replaces the number and the background. No row restarts the counts without
    // this.
    bool drawsAnew;
};

class ActivateTest : public RepresentationTest, public ::testing::WithParamInterface<ActivateCase> {};

// Brings the screen to one error on the number 5, calls Activate directly, and compares the
// counts, the number, the background and the answer with what they were.
TEST_P(ActivateTest, ReturnFromAWorksheetWindow)
{
    const ActivateCase& c = GetParam();
    const QString screen = QString::fromLatin1(c.screen);
    Page* page = openWith(screen, 5);
    // One wrong answer; the build screens answer with one unit on the picture.
    if (buildsThePicture(screen)) {
        click(screen == QLatin1String("Form1") ? QStringLiteral("BottoneUnita") : QStringLiteral("Bot_u"));
        click(QStringLiteral("BottoneConferma"));
    } else {
        // A letter can never be the number asked, so this is wrong on any typing screen.
        answer(QStringLiteral("x"));
    }
    // Stops here if the error was not counted; otherwise the rows that expect a restart would find
    // zero and pass for nothing.
    ASSERT_EQ(app->state.Errati, 1);
    const QColor background = page->background();

    // The last argument picks another palette colour than the opening did, so a new draw is
    // visible in the background. Nothing is scripted for Form1 and Form4, which must keep their
    // exercise.
    if (c.drawsAnew) scriptExercise(screen, 8, 2);
    page->Activate();

    EXPECT_EQ(app->state.Errati, c.countsRestart ? 0 : 1);
    // The label is checked apart from the counter, because a reset that forgot to repaint it would
    // leave " 1" on the screen.
    EXPECT_EQ(labelText(QStringLiteral("EtichettaErrati")),
              c.countsRestart ? QStringLiteral("0") : QStringLiteral(" 1"));
    EXPECT_EQ(app->state.Numero, c.drawsAnew ? 8 : 5);
    EXPECT_EQ(page->background() != background, c.drawsAnew);
    // A build screen keeps the one unit placed above; a typing screen comes back with an empty
    // field.
    if (buildsThePicture(screen))
        EXPECT_EQ(shownPrefix(screen == QLatin1String("Form1") ? QStringLiteral("Unita") : QStringLiteral("pal_u"), 9),
                  1);
    else
        EXPECT_TRUE(text1().isEmpty());
}

// Three behaviours occur: the build screens keep everything, Form2, Form3, Form5 and Form6 restart
// the counts and draw, and Form7, Form8 and Form9 draw but keep the counts.
INSTANTIATE_TEST_SUITE_P(NineScreens, ActivateTest,
                         ::testing::Values(ActivateCase{"Form1", false, false}, ActivateCase{"Form4", false, false},
                                           ActivateCase{"Form2", true, true}, ActivateCase{"Form3", true, true},
                                           ActivateCase{"Form5", true, true}, ActivateCase{"Form6", true, true},
                                           ActivateCase{"Form7", false, true}, ActivateCase{"Form8", false, true},
                                           ActivateCase{"Form9", false, true}));

// Activate draws a new number but does not leave the solved state. The question changes from 6 to
// 13 while the field stays disabled, so the pupil still has to press Avanti.
TEST_F(RepresentationTest, ReturnInTheSolvedStateShowsANewQuestionStillSolved)
{
    Page* page = openWith(QStringLiteral("Form7"), 6);
    queueRightSound(2);
    answer(QStringLiteral("6"));
    scriptExercise(QStringLiteral("Form7"), 13);
    page->Activate();
    EXPECT_EQ(labelText(QStringLiteral("EtichettaNumero")), QStringLiteral("TREDICI"));
    EXPECT_FALSE(find<QLineEdit>(QStringLiteral("Text1"))->isEnabled());
    EXPECT_TRUE(find<QAbstractButton>(QStringLiteral("BottoneAvanti"))->isEnabled());
    EXPECT_EQ(labelText(QStringLiteral("EtichettaEsatti")), QStringLiteral(" 1"));
}

// --- menus -------------------------------------------------------------------------------------

struct MenuCase {
    const char* screen;
    // The object name of the print menu differs in letter case between the groups, mnuStampa and
    // mnustampa, and the comparison is case sensitive.
    const char* menu;
    const char* caption;
    const char* stampa1;
    // The window that stampa1 must open; the numbers in item and window names need not agree, as
    // stampa1 on Form4 opens formStampa3.
    const char* window1;
    const char* stampa2;
    const char* window2;
};

class PictureMenuTest : public RepresentationTest, public ::testing::WithParamInterface<MenuCase> {};

TEST_P(PictureMenuTest, PrintMenuOpensThePictureWorksheets)
{
    const MenuCase& c = GetParam();
    openWith(QString::fromLatin1(c.screen), 5);
    const QList<QAction*> bar = top()->menuBar()->actions();
    // Fatal, because the lines below index five entries.
    ASSERT_EQ(bar.size(), 5);
    EXPECT_EQ(bar[0]->objectName(), QStringLiteral("MenuAzzera"));
    // The trailing spaces belong to the caption and are compared too.
    EXPECT_EQ(bar[0]->text(), QStringLiteral("Azzera conteggio        "));
    EXPECT_EQ(bar[1]->objectName(), QString::fromLatin1(c.menu));
    EXPECT_EQ(bar[1]->text(), QString::fromLatin1(c.caption));
    EXPECT_EQ(bar[2]->objectName(), QStringLiteral("MenuRiepilogo"));
    EXPECT_EQ(bar[3]->objectName(), QStringLiteral("MenuInformazioni"));
    EXPECT_EQ(bar[4]->objectName(), QStringLiteral("mnuEsci"));
    EXPECT_EQ(bar[4]->text(), QStringLiteral("Esci"));

    QAction* stampa1 = action(QStringLiteral("stampa1"));
    QAction* stampa2 = action(QStringLiteral("stampa2"));
    // Fatal, since both actions are dereferenced below.
    ASSERT_TRUE(stampa1 && stampa2);
    EXPECT_EQ(stampa1->text(), QString::fromLatin1(c.stampa1));
    EXPECT_EQ(stampa2->text(), QString::fromLatin1(c.stampa2));
    // Compares the whole list, so an extra item or a changed order fails as well.
    EXPECT_EQ(bar[1]->menu()->actions(), (QList<QAction*>{stampa1, stampa2}));
    // Each item opens its own window over the screen.
    for (const auto& [item, window] : {std::pair{stampa1, c.window1}, std::pair{stampa2, c.window2}}) {
        EXPECT_TRUE(item->isEnabled());
        triggerOpeningSheet(item);
        // The stack runs from the bottom up: the screen stays open beneath its worksheet window.
        EXPECT_EQ(app->nav().stack(), (QStringList{QString::fromLatin1(c.screen), QString::fromLatin1(window)}));
        // Closing the window activates the screen, which draws anew on Form2, Form3, Form5 and
        // Form6 but not on Form1 and Form4. Allowing any draws lets one test serve both kinds.
        withAnyDraws([this, window] {
            app->nav().unload(QString::fromLatin1(window));
            settle();
        });
    }
}

// Each group of three has one build screen and two typing screens that share the same captions and
// windows.
INSTANTIATE_TEST_SUITE_P(SixScreens, PictureMenuTest,
                         ::testing::Values(MenuCase{"Form1", "mnuStampa", "Stampa una scheda        ", "disegna tu",
                                                    "formStampa1", "scrivi il numero", "formStampa4"},
                                           MenuCase{"Form2", "mnuStampa", "Stampa una scheda        ", "disegna tu",
                                                    "formStampa1", "scrivi il numero", "formStampa4"},
                                           MenuCase{"Form3", "mnuStampa", "Stampa una scheda        ", "disegna tu",
                                                    "formStampa1", "scrivi il numero", "formStampa4"},
                                           MenuCase{"Form4", "mnustampa", "Stampa scheda        ", "Scrivi il numero",
                                                    "formStampa3", "Metti le palline", "formStampa2"},
                                           MenuCase{"Form5", "mnustampa", "Stampa scheda        ", "Scrivi il numero",
                                                    "formStampa3", "Metti le palline", "formStampa2"},
                                           MenuCase{"Form6", "mnustampa", "Stampa scheda        ", "Scrivi il numero",
                                                    "formStampa3", "Metti le palline", "formStampa2"}));

struct SheetKindCase {
    const char* screen;
    // The value expected in TipoScheda once the window is open.
    int kind;
};

class TextSheetTest : public RepresentationTest, public ::testing::WithParamInterface<SheetKindCase> {};

// Here the print entry sits directly in the menu bar and opens one shared window; TipoScheda tells
// that window which sheet to make. The second half closes it for real, where ActivateTest only
// calls Activate.
TEST_P(TextSheetTest, StampaSchedaOpensTheTextWorksheetOfItsKind)
{
    const SheetKindCase& c = GetParam();
    const QString screen = QString::fromLatin1(c.screen);
    openWith(screen, 5);
    QAction* item = action(QStringLiteral("mnustampa"));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), QStringLiteral("Stampa scheda        "));
    const QList<QAction*> bar = top()->menuBar()->actions();
    ASSERT_EQ(bar.size(), 5);
    EXPECT_EQ(bar[1], item);
    EXPECT_TRUE(item->isEnabled());

    answer(QStringLiteral("x"));   // one wrong answer, to see that the count outlives the window
    triggerOpeningSheet(item);
    EXPECT_EQ(app->state.TipoScheda, c.kind);
    EXPECT_EQ(app->nav().stack(), (QStringList{screen, QStringLiteral("formStampa")}));

    // Closing the window brings a new exercise and keeps the counts.
    scriptExercise(screen, 12, 2);
    app->nav().unload(QStringLiteral("formStampa"));
    settle();
    EXPECT_EQ(app->nav().stack(), QStringList{screen});
    EXPECT_EQ(app->state.Numero, 12);
    EXPECT_EQ(labelText(QStringLiteral("EtichettaErrati")), QStringLiteral(" 1"));
    EXPECT_EQ(app->state.Errati, 1);
}

// The kind is not the screen's number: Form7 and Form8 share 7, and Form9 uses 8.
INSTANTIATE_TEST_SUITE_P(ThreeScreens, TextSheetTest,
                         ::testing::Values(SheetKindCase{"Form7", 7}, SheetKindCase{"Form8", 7},
                                           SheetKindCase{"Form9", 8}));

// --- the main menu -----------------------------------------------------------------------------

class FromTheMenuTest : public RepresentationTest, public ::testing::WithParamInterface<QString> {};

// Goes the full way round, from the main menu to a screen and back, using the registry row to find
// the button that belongs to the screen.
TEST_P(FromTheMenuTest, MenuButtonOpensTheScreenAndEsciComesBack)
{
    const QString screen = GetParam();
    const ScreenRow* row = findScreen(screen);
    // Fatal, because the button's name is read through both pointers.
    ASSERT_TRUE(row && row->menu);
    // The main menu draws a palette colour when it opens, and again on the return below.
    random.pushDraw(1, kPaletteSize, 1);
    open(QStringLiteral("FormMenu"));
    auto* button = find<QAbstractButton>(QString::fromLatin1(row->menu->name));
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isEnabled());

    scriptExercise(screen, 6);
    QTest::mouseClick(button, Qt::LeftButton);
    settle();
    // The screen takes the place of the menu instead of lying over it, unlike a worksheet window.
    EXPECT_EQ(app->nav().stack(), QStringList{screen});

    // The yes has to be ready before Esci is triggered, since leaving asks for confirmation.
    dialogs.answer(true);
    random.pushDraw(1, kPaletteSize, 1);
    trigger(QStringLiteral("mnuEsci"));
    settle();
    EXPECT_EQ(app->nav().stack(), QStringList{QStringLiteral("FormMenu")});
}

INSTANTIATE_TEST_SUITE_P(NineScreens, FromTheMenuTest, ::testing::ValuesIn(kScreens),
                         [](const auto& info) { return info.param.toStdString(); });

// --- layout ------------------------------------------------------------------------------------

struct PlaceCase {
    const char* screen;
    const char* control;
    // Position and size in twips, the 1/1440 inch units of the design, before scaling to the
    // window.
    QRect twips;   // as designed
};

// The parameter is the window size, so the same places are checked at each scale.
class PictureLayoutTest : public RepresentationTest, public ::testing::WithParamInterface<QSize> {
protected:
    // Shows every shape of the picture, the fullest drawing the screen can hold.
    void fillPicture(Page* page)
    {
        // The cast gives null for a page of another class. ASSERT_NE returns from this helper
        // only, and needs it to return void.
        auto* screen = qobject_cast<PictureScreen*>(page);
        ASSERT_NE(screen, nullptr);
        // Sets the shapes directly, past the exercise, so the picture shows 29 whatever number was
        // asked.
        screen->picture().tens().setShown(2);
        screen->picture().units().setShown(9);
    }
};

// Rows of one screen must stay together, because the loop reopens a screen whenever the name
// changes. The steps are regular: on Form1 the units lie 630 twips apart, so Unita(4) is at 2625 +
// 4 * 630 = 5145, and Unita(5) starts a second column at the top.
const PlaceCase kPlaces[] = {
    {"Form1", "Decine(0)", QRect(105, 2625, 4845, 540)},   {"Form1", "Decine(1)", QRect(105, 3255, 4845, 540)},
    {"Form1", "Unita(0)", QRect(5145, 2625, 540, 540)},    {"Form1", "Unita(4)", QRect(5145, 5145, 540, 540)},
    {"Form1", "Unita(5)", QRect(5775, 2625, 540, 540)},    {"Form1", "Unita(8)", QRect(5775, 4515, 540, 540)},
    {"Form2", "Decine(1)", QRect(525, 1875, 4845, 540)},   {"Form2", "Unita(2)", QRect(5775, 2400, 540, 540)},
    {"Form2", "Unita(4)", QRect(6510, 1770, 540, 540)},    {"Form2", "Unita(7)", QRect(7245, 2400, 540, 540)},
    {"Form2", "Unita(8)", QRect(6510, 2415, 540, 540)},    {"Form3", "Decine(0)", QRect(315, 1155, 4845, 540)},
    {"Form3", "Unita(3)", QRect(6300, 1050, 540, 540)},    {"Form3", "Unita(5)", QRect(7035, 1050, 540, 540)},
    {"Form3", "Unita(8)", QRect(6300, 2325, 540, 540)},    {"Form4", "FiloAbaco(1)", QRect(3078, 1260, 45, 4440)},
    {"Form4", "pal_da(0)", QRect(2835, 5250, 540, 435)},   {"Form4", "pal_da(1)", QRect(2835, 4830, 540, 435)},
    {"Form4", "pal_u(0)", QRect(4620, 5250, 435, 435)},    {"Form4", "pal_u(8)", QRect(4620, 1890, 435, 435)},
    {"Form4", "Bot_da", QRect(2640, 5760, 975, 735)},      {"Form4", "Bot_u", QRect(4320, 5760, 975, 735)},
    {"Form5", "FiloAbaco(2)", QRect(2183, 105, 60, 3855)}, {"Form5", "pal_da(1)", QRect(210, 3150, 540, 435)},
    {"Form5", "pal_u(0)", QRect(1995, 3570, 435, 435)},    {"Form6", "pal_u(8)", QRect(1995, 210, 435, 435)},
    {"Form6", "Bot_u", QRect(1695, 4080, 975, 735)},
};

TEST_P(PictureLayoutTest, ShapesKeepTheirPlacesAndProportions)
{
    // Resized before a screen opens, so the page is laid out for this size from the start.
    window().resize(GetParam());
    QString opened;
    for (const PlaceCase& c : kPlaces) {
        const QString screen = QString::fromLatin1(c.screen);
        if (screen != opened) {
            if (!opened.isEmpty()) {
                app->nav().unload(opened);
                settle();
            }
            openWith(screen, 19);
            // Lets pending resize and layout events run, so that the geometry read below is final.
            QCoreApplication::processEvents();
            // Needed for the visibility check: 19 has a single ten, so Decine(1) would otherwise
            // be hidden.
            fillPicture(top());
            opened = screen;
        }
        QWidget* control = find<QWidget>(QString::fromLatin1(c.control));
        ASSERT_NE(control, nullptr);
        const double scale = top()->twips().scale();
        const QRect expected = top()->twips().toPixels(c.twips);
        // Compares with the page's own conversion; the two checks after it use the bare scale, so
        // a conversion that stretched one direction would still be caught.
        EXPECT_EQ(control->geometry(), expected) << c.screen << " " << c.control;
        // Width and height scale alike: the ratio stays within a pixel's rounding.
        EXPECT_NEAR(control->width(), c.twips.width() * scale, 1.0) << c.control;
        EXPECT_NEAR(control->height(), c.twips.height() * scale, 1.0) << c.control;
        EXPECT_TRUE(control->isVisible()) << c.control;
    }
}

// Fills each picture first, because a hidden shape could not reveal an overlap.
TEST_P(PictureLayoutTest, NothingSticksOutOrOverlapsButWhatTheDesignStacks)
{
    window().resize(GetParam());
    for (const QString& screen : kScreens) {
        openWith(screen, 19);
        QCoreApplication::processEvents();
        // Pages that are not picture screens are checked as they opened.
        if (auto* picture = qobject_cast<PictureScreen*>(top())) fillPicture(picture);
        // Beads are threaded on the rods; the question label of Form7 and Form8 runs under the
        // icons and, on Form8, under the prompt.
        const QStringList mayOverlap{"FiloAbaco*", "EtichettaNumero"};
        // The helper reports problems as text, so an empty string means none and a failure prints
        // what it found.
        EXPECT_EQ(layoutProblems(top(), mayOverlap), "") << screen.toStdString();
        app->nav().unload(screen);
        settle();
    }
}

INSTANTIATE_TEST_SUITE_P(TwoWindows, PictureLayoutTest, ::testing::Values(QSize(1280, 800), QSize(1920, 1080)),
                         [](const auto& info) {
                             // Gives names such as 1280x800, which hold only letters and digits as
                             // GoogleTest requires.
                             return std::to_string(info.param.width()) + "x" + std::to_string(info.param.height());
                         });

}   // namespace
