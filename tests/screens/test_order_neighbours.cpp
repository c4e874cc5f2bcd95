// SPDX-License-Identifier: GPL-3.0-or-later
// Form12, Form13, Form14: typing the missing neighbour of a number.
#include "app/ScreenRegistry.h"
#include "exercises/ExerciseScreen.h"
#include "screens/OrderFixture.h"

#include <QLineEdit>

using namespace zelmora;
using zelmora::testing::OrderFixture;

namespace {

// Checks three screens that show the neighbours of a number N and take N itself in Text1: Form12
// shows both neighbours, Form13 the one before and Form14 the one after. Two tables feed shared
// test bodies, one with questions and typed answers, the other with titles and sheet kinds. N is
// queued before the step that draws it, then an answer is sent and the question text, Text1, the
// counters and app->state.Numero are compared. In wait mode a right answer disables Text1 until
// BottoneAvanti brings a new N.
struct NeighbourCase {
    const char* screen;
    int numero;
    // A middle dot stands for a blank, so that the number of blanks can be seen in the table:
    // "·4·_______·6" is compared as " 4 _______ 6".
    const char* question;
    const char* solved;
    const char* typed;   // a right answer as a pupil may type it
};

// GoogleTest finds this by argument-dependent lookup and uses it to name the failing row; without
// it the struct would be printed as raw bytes.
std::ostream& operator<<(std::ostream& out, const NeighbourCase& c)
{
    return out << c.screen << " N=" << c.numero;
}

class NeighbourTest : public OrderFixture {
protected:
    QLineEdit* text1() { return find<QLineEdit>(QStringLiteral("Text1")); }
    QString question() { return labelText(QStringLiteral("EtichettaNumero")); }
};

class NeighbourRows : public NeighbourTest, public ::testing::WithParamInterface<NeighbourCase> {};

TEST_P(NeighbourRows, QuestionThenSolvedRowAfterTheRightAnswer)
{
    const NeighbourCase& c = GetParam();
    const QString screen = QString::fromLatin1(c.screen);
    setWaitMode(true);
    openNeighbour(screen, c.numero, 4);
    EXPECT_EQ(app->state.Numero, c.numero);
    // The dot takes two bytes in UTF-8. Read as Latin-1 it would become two characters, and the
    // replacement would leave a stray one behind.
    EXPECT_EQ(question(), QString::fromUtf8(c.question).replace(QStringLiteral("\u00B7"), QStringLiteral(" ")));
    EXPECT_EQ(top()->background(), paletteColour(zelmora::testing::neighbourDraw(screen).palette, 4));

    // N + 1 is wrong on all three screens, even where it is the neighbour on display, as 6 is for
    // N = 5.
    answer(QString::number(c.numero + 1));
    EXPECT_EQ(errati(), QStringLiteral(" 1"));
    EXPECT_EQ(text1()->text(), QString::number(c.numero + 1));   // left for the pupil to correct

    queueRightSound();
    // The typed forms "05", "5a" and "-5" are all accepted for 5, and " 19 " for 19.
    answer(QString::fromLatin1(c.typed));
    EXPECT_EQ(esatti(), QStringLiteral(" 1"));
    EXPECT_EQ(question(), QString::fromUtf8(c.solved).replace(QStringLiteral("\u00B7"), QStringLiteral(" ")));
    EXPECT_FALSE(text1()->isEnabled());
    EXPECT_TRUE(enabled(QStringLiteral("BottoneAvanti")));
}

// Only Form13 has a row for 20. The other two screens show N + 1, so their rows stop at 19, where
// that neighbour is 20.
INSTANTIATE_TEST_SUITE_P(Rows, NeighbourRows,
                         ::testing::Values(NeighbourCase{"Form12", 1, "·0·_______·2", "·0··1··2", "1"},
                                           NeighbourCase{"Form12", 5, "·4·_______·6", "·4··5··6", "05"},
                                           NeighbourCase{"Form12", 19, "·18·_______·20", "·18··19··20", " 19 "},
                                           NeighbourCase{"Form13", 1, "·0·___", "·0··1", "1"},
                                           NeighbourCase{"Form13", 5, "·4·___", "·4··5", "5a"},
                                           NeighbourCase{"Form13", 19, "·18·___", "·18··19", "19"},
                                           NeighbourCase{"Form13", 20, "·19·___", "·19··20", "20"},
                                           NeighbourCase{"Form14", 1, "··___··2", "·1····2", "1"},
                                           NeighbourCase{"Form14", 5, "··___··6", "·5····6", "-5"},
                                           NeighbourCase{"Form14", 19, "··___··20", "·19····20", "19"}));

struct ScreenCase {
    const char* screen;
    const char* title;
    // The value expected in state.TipoScheda once the print item has been triggered.
    int sheetKind;
};

class NeighbourScreens : public NeighbourTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(NeighbourScreens, LoadZeroesTheCountersAndSetsTheTitle)
{
    const QString screen = QString::fromLatin1(GetParam().screen);
    // Nonzero counters beforehand show that the zeros below come from loading the screen.
    app->state.Esatti = 4;
    app->state.Errati = 2;
    setWaitMode(false);
    openNeighbour(screen, 7);
    EXPECT_EQ(top()->windowTitle(), QString::fromLatin1(GetParam().title));
    EXPECT_EQ(app->state.Esatti, 0);
    EXPECT_EQ(app->state.Errati, 0);
    EXPECT_EQ(esatti(), QStringLiteral("0"));
    EXPECT_FALSE(shown(QStringLiteral("BottoneAvanti")));
    EXPECT_TRUE(shown(QStringLiteral("ComandoIconaNo")));

    // Automatic mode: the right answer brings the next question at once.
    queueRightSound();
    // Queued before the answer, because in automatic mode the same step judges 7 and draws 12.
    pushNeighbour(screen, 12);
    answer(QStringLiteral("7"));
    EXPECT_EQ(app->state.Numero, 12);
    EXPECT_TRUE(text1()->isEnabled());
    EXPECT_TRUE(text1()->text().isEmpty());
}

// Coming back from the worksheet window while solved: a new question, Text1 still disabled until
// "avanti", which draws one more.
TEST_P(NeighbourScreens, ReturnFromTheWorksheetWhileSolvedKeepsTheSolvedState)
{
    const QString screen = QString::fromLatin1(GetParam().screen);
    setWaitMode(true);
    openNeighbour(screen, 5);
    queueRightSound();
    answer(QStringLiteral("5"));
    ASSERT_FALSE(text1()->isEnabled());

    // Activate draws a new question at once, so its number has to be queued before the direct call
    // that stands in for the return.
    pushNeighbour(screen, 9, 3);
    top()->Activate();
    EXPECT_EQ(app->state.Numero, 9);
    // Compared as std::string, so that a failure prints readable text.
    EXPECT_EQ(question().toStdString(), order::domandaVicino(zelmora::testing::neighbourDraw(screen).kind, 9));
    EXPECT_FALSE(text1()->isEnabled());
    EXPECT_TRUE(enabled(QStringLiteral("BottoneAvanti")));
    EXPECT_EQ(esatti(), QStringLiteral(" 1"));   // counters kept

    // The 9 is never answered: the numbers run 5, 9, 14, and only the last one can be typed in
    // again.
    pushNeighbour(screen, 14, 2);
    click(QStringLiteral("BottoneAvanti"));
    EXPECT_EQ(app->state.Numero, 14);
    EXPECT_TRUE(text1()->isEnabled());
    EXPECT_FALSE(enabled(QStringLiteral("BottoneAvanti")));
}

TEST_P(NeighbourScreens, PrintItemAsksForItsSheetKind)
{
    const QString screen = QString::fromLatin1(GetParam().screen);
    setWaitMode(true);
    openNeighbour(screen, 5);
    QAction* stampa = action(QStringLiteral("mnuStampa"));
    ASSERT_TRUE(stampa->isEnabled());
    triggerOpeningSheet(stampa);
    EXPECT_EQ(app->state.TipoScheda, GetParam().sheetKind);
    EXPECT_EQ(app->nav().stack(), (QStringList{screen, QStringLiteral("formStampa")}));
}

// The screen name becomes the test's suffix. GoogleTest allows only letters, digits and
// underscores there, so a title would not do.
INSTANTIATE_TEST_SUITE_P(Screens, NeighbourScreens,
                         ::testing::Values(ScreenCase{"Form12", "Scrivi il numero in mezzo", 18},
                                           ScreenCase{"Form13", "Scrivi il numero seguente", 17},
                                           ScreenCase{"Form14", "Scrivi il numero precedente", 23}),
                         [](const auto& info) { return std::string(info.param.screen); });

}   // namespace
