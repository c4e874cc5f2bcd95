// SPDX-License-Identifier: GPL-3.0-or-later
// The screens with a typed answer: Form2, Form3, Form5, Form6 (a picture to read) and Form7,
// Form8, Form9 (a number written another way).
#include "screens/representation_support.h"

#include <QAbstractButton>

using namespace zelmora;
using zelmora::testing::RepresentationTest;

namespace {

// Opens one of the typed exercise screens with a chosen number, puts an answer into Text1 and
// checks what the screen shows, counts and plays. The cases are rows of data run through
// parameterised tests: first how a text is judged, then the solved state and the move to the next
// number, then the picture or written question itself. Sounds and following exercises are queued
// before the action that uses them, because answering or clicking consumes them at once. Results
// are read from app->state, from the labels and from the list of played sounds.
struct TypedCase {
    const char* screen;
    int numero;
    const char* typed;
    const char* shown;   // what Text1 holds after typing
    bool right;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TypedCase. Without it a failing row would be printed as raw bytes instead of, say, Form3 17
// '17.5'.
void PrintTo(const TypedCase& c, std::ostream* os)
{
    *os << c.screen << " " << c.numero << " '" << c.typed << "'";
}

// RepresentationTest already brings the GoogleTest base class, so only WithParamInterface is
// added; TestWithParam would bring that base in a second time.
class TypedAnswerTest : public RepresentationTest, public ::testing::WithParamInterface<TypedCase> {};

TEST_P(TypedAnswerTest, ChecksAsTheScreenReads)
{
    const TypedCase& c = GetParam();
    openWith(QString::fromLatin1(c.screen), c.numero);
    // Queued before answer(), which checks the text at once. Rows with a wrong answer queue
    // nothing, since the sound for a mistake is not chosen by a draw.
    if (c.right) queueRightSound(2);
    answer(QString::fromLatin1(c.typed));
    // The box keeps the text exactly as typed, apart from capitals: "DICIOTTO " still has its
    // trailing blank although it was accepted. This can be read after a right answer because
    // openWith waits for Avanti by default; in automatic mode the box would already be empty.
    EXPECT_EQ(text1(), QString::fromLatin1(c.shown));
    EXPECT_EQ(app->state.Esatti, c.right ? 1 : 0);
    EXPECT_EQ(app->state.Errati, c.right ? 0 : 1);
    // One sound for each answer, right or wrong.
    EXPECT_EQ(playedSounds().size(), 1);
}

// These three screens want the number in letters, and the spelling has to match in full:
// "diciotoo" lacks one T and fails, and the figures "18" fail on Form8 even though the value is
// right. The same fixture is instantiated three times in this file, so each prefix, here Words,
// must be different.
INSTANTIATE_TEST_SUITE_P(
    Words, TypedAnswerTest,
    ::testing::Values(
        // Lower case appears as capitals; blanks around the word do not matter, inside they do.
        TypedCase{"Form2", 18, "diciotto", "DICIOTTO", true}, TypedCase{"Form2", 18, "DICIOTTO ", "DICIOTTO ", true},
        TypedCase{"Form2", 18, "DICI OTTO", "DICI OTTO", false}, TypedCase{"Form2", 18, "diciotoo", "DICIOTOO", false},
        TypedCase{"Form5", 18, "diciotto", "DICIOTTO", true}, TypedCase{"Form5", 18, " DICIOTTO ", " DICIOTTO ", true},
        TypedCase{"Form5", 18, "DICI OTTO", "DICI OTTO", false}, TypedCase{"Form5", 11, "undici", "UNDICI", true},
        TypedCase{"Form8", 17, "diciassette", "DICIASSETTE", true},
        TypedCase{"Form8", 17, " DICIASSETTE", " DICIASSETTE", true},
        TypedCase{"Form8", 17, "DICIASETTE", "DICIASETTE", false},
        TypedCase{"Form8", 17, "DICIA SSETTE", "DICIA SSETTE", false}, TypedCase{"Form8", 20, "venti", "VENTI", true},
        TypedCase{"Form8", 18, "diciotto", "DICIOTTO", true}, TypedCase{"Form8", 18, "18", "18", false}));

// Worked through for 17: "1 7" skips the blank and gives 17; "17,5" stops at the comma and gives
// 17; "17.5" takes the point as a decimal and gives 17.5, which is wrong; "-17" keeps its sign and
// is wrong; "a17" has no number at its start, so the 17 behind the letter does not help.
INSTANTIATE_TEST_SUITE_P(NumberValue, TypedAnswerTest,
                         ::testing::Values(
                             // The number at the start of the text is read; reading stops where a number cannot go on.
                             TypedCase{"Form3", 17, "17", "17", true}, TypedCase{"Form3", 17, "1 7", "1 7", true},
                             TypedCase{"Form3", 17, "17,5", "17,5", true}, TypedCase{"Form3", 17, "+17", "+17", true},
                             TypedCase{"Form3", 17, "17abc", "17ABC", true},
                             TypedCase{"Form3", 17, "17.5", "17.5", false}, TypedCase{"Form3", 17, "-17", "-17", false},
                             TypedCase{"Form3", 17, "abc", "ABC", false}, TypedCase{"Form3", 17, "a17", "A17", false},
                             TypedCase{"Form6", 17, "17", "17", true}, TypedCase{"Form6", 17, "1 7", "1 7", true},
                             TypedCase{"Form6", 17, "17,5", "17,5", true}, TypedCase{"Form6", 17, "+17", "+17", true},
                             TypedCase{"Form6", 17, "17abc", "17ABC", true},
                             TypedCase{"Form6", 17, "17.5", "17.5", false}, TypedCase{"Form6", 17, "-17", "-17", false},
                             TypedCase{"Form6", 17, "abc", "ABC", false}, TypedCase{"Form6", 17, "a17", "A17", false},
                             TypedCase{"Form6", 20, "20", "20", true}));

// Here the sign and the point are dropped like letters, so results differ from Form3 and Form6:
// "-7" leaves 7 and is right, while "7.0" leaves 70 and is wrong for 7. "017" is right because the
// digits are compared as a number, and "1 da 7 u" leaves 17.
INSTANTIATE_TEST_SUITE_P(Digits, TypedAnswerTest,
                         ::testing::Values(
                             // Only the digits count, in order; letters are not turned into capitals here.
                             TypedCase{"Form7", 17, "17", "17", true}, TypedCase{"Form7", 17, " 17 ", " 17 ", true},
                             TypedCase{"Form7", 17, "1 7", "1 7", true}, TypedCase{"Form7", 17, "017", "017", true},
                             TypedCase{"Form7", 17, "17a", "17a", true},
                             TypedCase{"Form7", 17, "DICIASSETTE", "DICIASSETTE", false},
                             TypedCase{"Form7", 7, "7.0", "7.0", false}, TypedCase{"Form7", 7, "-7", "-7", true},
                             TypedCase{"Form9", 17, "17", "17", true},
                             TypedCase{"Form9", 17, "1 da 7 u", "1 da 7 u", true},
                             TypedCase{"Form9", 17, "7", "7", false}, TypedCase{"Form9", 10, "10", "10", true}));

// --- what every typed screen shares --------------------------------------------------------

class TypedScreenTest : public RepresentationTest, public ::testing::WithParamInterface<const char*> {
protected:
    QString screen() const { return QString::fromLatin1(GetParam()); }
    // Twenty as this screen wants it typed.
    QString twenty() const
    {
        // The value is fixed, so a test that uses it has to open the screen with 20. A screen not
        // listed here is answered in figures.
        const bool words = screen() == QLatin1String("Form2") || screen() == QLatin1String("Form5")
                           || screen() == QLatin1String("Form8");
        return words ? QStringLiteral("VENTI") : QStringLiteral("20");
    }
};

TEST_P(TypedScreenTest, EnterOnAnEmptyBoxOrAnotherKeyCountsNothing)
{
    openWith(screen(), 5);
    pressEnter();
    QTest::keyClick(find<QLineEdit>(QStringLiteral("Text1")), Qt::Key_Tab);
    auto* box = find<QLineEdit>(QStringLiteral("Text1"));
    // For the screens that take figures this is the right answer to 5, but no Enter follows, so
    // even a correct text must not count yet. The keys are sent straight to the box, so it does
    // not matter where Tab moved the focus.
    QTest::keyClicks(box, QStringLiteral("5"));
    EXPECT_EQ(app->state.Esatti + app->state.Errati, 0);
    EXPECT_TRUE(sound.played.isEmpty());
}

TEST_P(TypedScreenTest, SolvedStateKeepsTheAnswerUntilAvanti)
{
    openWith(screen(), 20);
    queueRightSound(2);
    answer(twenty());
    // Stops here if the answer was not accepted, since the checks below describe the solved state
    // only.
    ASSERT_EQ(app->state.Esatti, 1);
    auto* box = find<QLineEdit>(QStringLiteral("Text1"));
    auto* avanti = find<QAbstractButton>(QStringLiteral("BottoneAvanti"));
    // A locked box means the same exercise cannot be answered, and counted, a second time.
    EXPECT_FALSE(box->isEnabled());
    EXPECT_TRUE(avanti->isEnabled());
    EXPECT_FALSE(box->text().isEmpty());

    // The next exercise is scripted before the click because the click asks for it. Its number, 3,
    // differs from the first, 20, so Numero shows that a new question was really set. The pointers
    // box and avanti are used again afterwards: the page stays the same and is only reset.
    scriptExercise(screen(), 3);
    click(QStringLiteral("BottoneAvanti"));
    EXPECT_TRUE(box->isEnabled());
    EXPECT_TRUE(box->text().isEmpty());
    EXPECT_FALSE(avanti->isEnabled());
    EXPECT_EQ(app->state.Numero, 3);
}

TEST_P(TypedScreenTest, AutomaticModeAsksTheNextAtOnce)
{
    openWith(screen(), 20, /*waitMode=*/false);
    queueRightSound(2);
    // Without a wait the answer is checked and the next number asked inside the same call, so both
    // the sound and the exercise must be ready before answer().
    scriptExercise(screen(), 4);
    answer(twenty());
    EXPECT_EQ(app->state.Esatti, 1);
    EXPECT_EQ(app->state.Numero, 4);
    EXPECT_TRUE(text1().isEmpty());
    EXPECT_TRUE(find<QLineEdit>(QStringLiteral("Text1"))->isEnabled());
    // In automatic mode Avanti is hidden, not just disabled as it is while an exercise is open in
    // the other mode.
    EXPECT_FALSE(find<QWidget>(QStringLiteral("BottoneAvanti"))->isVisible());
}

INSTANTIATE_TEST_SUITE_P(SevenScreens, TypedScreenTest,
                         ::testing::Values("Form2", "Form3", "Form5", "Form6", "Form7", "Form8", "Form9"));

// --- the questions -------------------------------------------------------------------------

struct PictureCase {
    const char* screen;
    int numero;
    // The two digits of numero as the picture should show them: 17 is 1 and 7, 9 is 0 and 9, 20 is
    // 2 and 0.
    int tens, units;
};

class ReadPictureTest : public RepresentationTest, public ::testing::WithParamInterface<PictureCase> {};

TEST_P(ReadPictureTest, ShowsTheNumberAsTensAndUnits)
{
    const PictureCase& c = GetParam();
    const QString screen = QString::fromLatin1(c.screen);
    // Form5 and Form6 name their picture parts pal_da and pal_u, the other two Decine and Unita;
    // only the names differ, the expected counts do not.
    const bool abacus = screen == QLatin1String("Form5") || screen == QLatin1String("Form6");
    openWith(screen, c.numero);
    EXPECT_EQ(shownPrefix(abacus ? QStringLiteral("pal_da") : QStringLiteral("Decine"), 2), c.tens);
    EXPECT_EQ(shownPrefix(abacus ? QStringLiteral("pal_u") : QStringLiteral("Unita"), 9), c.units);
    EXPECT_EQ(app->state.Numero, c.numero);
    // The window is not active offscreen, so focus shows as the widget that will have it.
    EXPECT_EQ(window().focusWidget(), find<QLineEdit>(QStringLiteral("Text1")));
}

// The rows include the edges where one part of the picture must stay empty: 9 and 1 have no tens,
// 10 and 20 have no units.
INSTANTIATE_TEST_SUITE_P(FourScreens, ReadPictureTest,
                         ::testing::Values(PictureCase{"Form2", 20, 2, 0}, PictureCase{"Form2", 10, 1, 0},
                                           PictureCase{"Form2", 18, 1, 8}, PictureCase{"Form3", 9, 0, 9},
                                           PictureCase{"Form3", 17, 1, 7}, PictureCase{"Form5", 11, 1, 1},
                                           PictureCase{"Form5", 1, 0, 1}, PictureCase{"Form6", 20, 2, 0},
                                           PictureCase{"Form6", 19, 1, 9}));

// Going from 19 to 2 leaves much to hide: the one ten and seven of the nine units must disappear.
TEST_F(RepresentationTest, ANewPictureHidesWhatTheLastOneShowed)
{
    openWith(QStringLiteral("Form2"), 19);
    queueRightSound(2);
    answer(QStringLiteral("DICIANNOVE"));
    scriptExercise(QStringLiteral("Form2"), 2);
    click(QStringLiteral("BottoneAvanti"));
    EXPECT_EQ(shownPrefix(QStringLiteral("Decine"), 2), 0);
    EXPECT_EQ(shownPrefix(QStringLiteral("Unita"), 9), 2);
}

struct QuestionCase {
    const char* screen;
    int numero;
    // Compared exactly, blanks included, so the leading blank in " 17" is part of what the label
    // must hold.
    const char* question;
    const char* answer;
    const char* solved;
};

class WrittenQuestionTest : public RepresentationTest, public ::testing::WithParamInterface<QuestionCase> {};

TEST_P(WrittenQuestionTest, ShowsTheQuestionThenItsSolution)
{
    const QuestionCase& c = GetParam();
    openWith(QString::fromLatin1(c.screen), c.numero);
    EXPECT_EQ(labelText(QStringLiteral("EtichettaNumero")), QString::fromLatin1(c.question));
    queueRightSound(2);
    answer(QString::fromLatin1(c.answer));
    ASSERT_EQ(app->state.Esatti, 1);
    EXPECT_EQ(labelText(QStringLiteral("EtichettaNumero")), QString::fromLatin1(c.solved));
}

// The solution trims the question at both ends but leaves the blanks inside it: " 1 da    7 u"
// becomes "1 da    7 u = 17", and " 2 da   " becomes "2 da = 20".
INSTANTIATE_TEST_SUITE_P(ThreeScreens, WrittenQuestionTest,
                         ::testing::Values(QuestionCase{"Form7", 17, "DICIASSETTE", "17", "DICIASSETTE = 17"},
                                           QuestionCase{"Form8", 17, " 17", "DICIASSETTE", "17 = DICIASSETTE"},
                                           QuestionCase{"Form9", 17, " 1 da    7 u", "17", "1 da    7 u = 17"},
                                           QuestionCase{"Form9", 20, " 2 da   ", "20", "2 da = 20"},
                                           QuestionCase{"Form9", 7, " 7 u", "7", "7 u = 7"}));

// Both mistakes are counted on the same question, and the box stays open for a third try. answer()
// replaces the earlier text, so after the second try only "DICIA SSETTE" is left in the box.
TEST_F(RepresentationTest, WrongAnswerLeavesQuestionAndTextForCorrection)
{
    openWith(QStringLiteral("Form8"), 17);
    answer(QStringLiteral("diciasete"));
    answer(QStringLiteral("DICIA SSETTE"));
    EXPECT_EQ(labelText(QStringLiteral("EtichettaErrati")), QStringLiteral(" 2"));
    EXPECT_EQ(labelText(QStringLiteral("EtichettaNumero")), QStringLiteral(" 17"));
    EXPECT_EQ(text1(), QStringLiteral("DICIA SSETTE"));
    // The window is not active offscreen, so focus shows as the widget that will have it.
    EXPECT_EQ(window().focusWidget(), find<QLineEdit>(QStringLiteral("Text1")));
    queueRightSound(2);
    answer(QStringLiteral("diciassette"));
    EXPECT_EQ(labelText(QStringLiteral("EtichettaEsatti")), QStringLiteral(" 1"));
    EXPECT_EQ(playedSounds(), (QStringList{"no.wav", "no.wav", "si2.wav"}));
}

}   // namespace
