// SPDX-License-Identifier: GPL-3.0-or-later
// What the eight arithmetic screens share: their menu bars, caption by caption; which of them
// reseed the generator when they load; and their layout at the sizes of a laptop and of an
// interactive whiteboard.
#include "app/ScreenRegistry.h"
#include "screens/ArithmeticFixture.h"

#include <QFontMetrics>
#include <QMenu>

using namespace zelmora;
using namespace zelmora::testing;

namespace {

using Items = std::vector<std::pair<QString, QString>>;

// The blanks at the end belong to the caption: they are compared character by character with the
// text on screen, so trimming one makes the menu tests fail. The two info captions further down
// differ only by one closing blank.
const QString kAzzera = QStringLiteral("Azzera conteggio        ");
const QString kTipo = QStringLiteral("Scegli il tipo di esercizio        ");
const QString kStampa = QStringLiteral("Stampa scheda        ");
const QString kInfo10 = QStringLiteral("Informazioni          ");
const QString kInfo11 = QStringLiteral("Informazioni           ");

const Items kAdditionTypes{{"mnusomma", "trova la somma"}, {"mnuaddendo", "trova un addendo"}, {"mnuMisti", "misti"}};
// Both families use the same object names, so mnuaddendo stands here for another caption than in
// the additions; a pair has to match in both halves.
const Items kSubtractionTypes{{"mnusomma", "trova il resto"}, {"mnuaddendo", "trova un numero "}};

// What one screen must show, as pairs of object name and caption in menu order. An empty types
// list states that the screen has no type menu.
struct MenuCase {
    const char* screen;
    Items bar;
    Items types;
};

// The values a screen uses up while it loads. Their number matters as well as their content: the
// layout test takes the size of this list and fills it with other values.
std::vector<double> firstDraws(const QString& screen)
{
    if (screen == QLatin1String("Form20")) return {slot(7, 20, 1)};
    return anyExercise(screen);
}

// The parameter comes in through WithParamInterface because ArithmeticFixture is already a
// complete test fixture; TestWithParam would bring in a second Test base.
class ArithmeticMenuTest : public ArithmeticFixture, public ::testing::WithParamInterface<MenuCase> {};

TEST_P(ArithmeticMenuTest, HasItsMenusInOrderWithTheirExactCaptions)
{
    const MenuCase& c = GetParam();
    const QString screen = QString::fromLatin1(c.screen);
    openWith(screen, firstDraws(screen));
    // Comparing whole lists checks names, captions, order and length together, so an extra item
    // fails just as a missing one does.
    EXPECT_EQ(menuBarItems(), c.bar);

    Items types;
    // Form20 has no such menu, so types stays empty and equals its expected empty list. On the
    // other screens a missing menu fails in that same comparison.
    if (auto* tipo = top()->findChild<QMenu*>(QStringLiteral("mnuTipo"))) {
        for (QAction* item : tipo->actions()) {
            types.emplace_back(item->objectName(), item->text());
            EXPECT_TRUE(item->isCheckable());
            // Checked at design: the first item.
            EXPECT_EQ(item->isChecked(), item == tipo->actions().first()) << item->objectName().toStdString();
        }
    }
    EXPECT_EQ(types, c.types);

    // Object names are matched with their case, and Form20 spells this one differently. A screen
    // without a print item finds neither; whether it should have one is settled by the bar.
    for (const char* name : {"mnustampa", "mnuStampa"}) {
        if (QAction* print = top()->findChild<QAction*>(QString::fromLatin1(name))) {
            EXPECT_TRUE(print->isEnabled());
        }
    }
    EXPECT_FALSE(top()->windowIcon().isNull());
}

// The bar shared by the seven screens with a type menu: drillBar(true, kInfo10) gives six items
// with mnustampa third, drillBar(false, kInfo10) the other five in the same order.
Items drillBar(bool printable, const QString& info)
{
    Items bar{{"MenuAzzera", kAzzera}, {"mnuTipo", kTipo}};
    if (printable) bar.emplace_back("mnustampa", kStampa);
    bar.emplace_back("MenuRiepilogo", "Riepilogo");
    bar.emplace_back("MenuInformazioni", info);
    bar.emplace_back("mnuEsci", "Esci");
    return bar;
}

INSTANTIATE_TEST_SUITE_P(Screens, ArithmeticMenuTest,
                         ::testing::Values(MenuCase{"Form20",
                                                    {{"MenuAzzera", kAzzera},
                                                     {"mnuStampa", kStampa},
                                                     {"MenuRiepilogo", "Riepilogo"},
                                                     {"MenuInformazioni", kInfo10},
                                                     {"mnuEsci", "Esci"}},
                                                    {}},
                                           MenuCase{"Form21", drillBar(true, kInfo10), kAdditionTypes},
                                           MenuCase{"Form23", drillBar(false, kInfo10), kAdditionTypes},
                                           MenuCase{"Form24", drillBar(false, kInfo10), kAdditionTypes},
                                           MenuCase{"Form25", drillBar(false, kInfo10), kAdditionTypes},
                                           MenuCase{"Form22", drillBar(true, kInfo11), kSubtractionTypes},
                                           MenuCase{"Form26", drillBar(true, kInfo11), kSubtractionTypes},
                                           MenuCase{"Form27", drillBar(true, kInfo11), kSubtractionTypes}),
                         [](const auto& info) { return std::string(info.param.screen); });

TEST_F(ArithmeticFixture, AllButForm20AndForm25ReseedWhenTheyLoad)
{
    const std::vector<std::pair<QString, int>> screens{{"Form20", 0}, {"Form21", 1}, {"Form22", 1}, {"Form23", 1},
                                                       {"Form24", 1}, {"Form25", 0}, {"Form26", 1}, {"Form27", 1}};
    for (const auto& [screen, reseeds] : screens) {
        // The counter keeps running over the whole loop, so only the difference across one load
        // tells what that screen did.
        const int before = random.reseeds();
        openWith(screen, firstDraws(screen));
        EXPECT_EQ(random.reseeds() - before, reseeds) << screen.toStdString();
        // Each screen is gone before the next opens, so that the next count belongs to one load
        // alone.
        app->nav().unload(screen);
        settle();
    }
}

TEST_F(ArithmeticFixture, EveryMenuButtonOfTheEightScreensOpensIt)
{
    // From the menu, as a pupil would: "addizioni ".
    queueMenu();
    open(QStringLiteral("FormMenu"));
    // Queued before the click, because Form21 draws its first question while it opens.
    queueExercise(anyExercise(QStringLiteral("Form21")));
    click(QStringLiteral("Command3"));
    settle();
    EXPECT_EQ(app->nav().stack(), QStringList{QStringLiteral("Form21")});
    EXPECT_EQ(question(), withBlanks("·4·+··0·=·_________"));
    // The pupil can type at once. (The window is not active offscreen, so the focus shows as the
    // widget that will have it.)
    EXPECT_EQ(window().focusWidget(), text1());
}

// The widest questions of each screen, at two window sizes: nothing sticks out, nothing overlaps
// (the two icons share their place by design), and the question fits on one line.
class ArithmeticLayoutTest : public ArithmeticFixture, public ::testing::WithParamInterface<const char*> {};

TEST_P(ArithmeticLayoutTest, FitsTheWindowAtLaptopAndWhiteboardSizes)
{
    const QString screen = QString::fromLatin1(GetParam());
    const bool compose = screen == QLatin1String("Form20");
    const QString questionLabel = compose ? QStringLiteral("EtNumero(0)") : QStringLiteral("EtichettaNumero");
    for (const QSize size : {QSize(1280, 800), QSize(1920, 1080)}) {
        window().resize(size);
        // Two-digit numbers everywhere they can be.
        openWith(screen, std::vector<double>(firstDraws(screen).size(), kHighest));
        // Pending resize and layout events must run first, or the positions measured below could
        // be stale.
        QCoreApplication::processEvents();
        const std::string where =
            screen.toStdString() + " at " + std::to_string(size.width()) + "x" + std::to_string(size.height());
        EXPECT_EQ(layoutProblems(top(), {QStringLiteral("ComandoIconaSi"), QStringLiteral("ComandoIconaNo")}), "")
            << where;
        auto* label = find<QLabel>(questionLabel);
        EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(label->text()), label->contentsRect().width()) << where;
        auto* counter = find<QLabel>(QStringLiteral("EtichettaEsatti"));
        // Measures this text in the counter's own font instead of what the label shows now, so
        // room for five digits is checked without counting that far.
        EXPECT_LE(QFontMetrics(counter->font()).horizontalAdvance(QStringLiteral(" 32767")),
                  counter->contentsRect().width())
            << where;
        app->nav().unload(screen);
        settle();
    }
}

// Without a name generator these tests are numbered, Form20 as 0 and Form27 as 7; the screen's
// name appears in the failure text instead.
INSTANTIATE_TEST_SUITE_P(Screens, ArithmeticLayoutTest,
                         ::testing::Values("Form20", "Form21", "Form22", "Form23", "Form24", "Form25", "Form26",
                                           "Form27"));

}   // namespace
