// SPDX-License-Identifier: GPL-3.0-or-later
// The exercise screens in each language: one screen of each family answered wrong, then right,
// through its own controls, shows the language's own texts, its faces and its counters; and every
// exercise screen fits the laptop, the whiteboard and the 4K monitor in every language.
#include "app/ScreenRegistry.h"
#include "base/Translations.h"
#include "exercises/ExerciseScreen.h"
#include "numbers/NumberLanguage.h"
#include "support/AppFixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QTest>

#include <algorithm>
#include <vector>

namespace zelmora::testing {
namespace {

using numbers::Language;

// How a screen takes its answer.
enum class Answering {
    // The wrong answer is the expected number plus one.
    Typed,          // digits in Text1
    NumberButton,   // Bottone(k)
    Sign,           // Comando(0..2): > < =
    Order,          // the numbers clicked in order
};

// Where a screen shows a text of its own, and that text in each language.
enum class Where { Text, Caption, Title, MenuItem, AccessibleName };

// One row of the table below: the screen to open, how to answer it, and one text to read from it
// with its four translations.
struct ScreenCase {
    const char* screen;
    Answering answering;
    Where where;
    const char* control;        // objectName (unused for the title)
    // Indexed by int(language()), so the order must stay that of the Language enumerators.
    const char* texts[4];       // it, de, fr, sl
    // Rows that leave it out get false; only Form7 sets it.
    bool asksInWords = false;   // the question is the number in words
};

// Google Test prints a parameter through this operator when a test fails; without it the message
// would show the raw bytes of the struct.
std::ostream& operator<<(std::ostream& out, const ScreenCase& c)
{
    return out << c.screen;
}

// The screen names also end up in the test names, so each may appear only once here and must hold
// only letters, digits or underscores. The texts are compared exactly: the trailing space in the
// Form3 row is part of what is expected.
const ScreenCase kScreens[] = {
    // arithmetic
    {"Form21",
     Answering::Typed,
     Where::MenuItem,
     "mnusomma",
     {"trova la somma", "finde die Summe", "trouve la somme", "poi\u0161\u010di vsoto"}},
    {"Form20", Answering::NumberButton, Where::Caption, "BottoneAvanti", {"avanti", "weiter", "suivant", "naprej"}},
    // representation
    {"Form7",
     Answering::Typed,
     Where::Text,
     "Label3",
     {"Scrivi il numero in cifre", "Schreib die Zahl in Ziffern", "\u00c9cris le nombre en chiffres",
      "Napi\u0161i \u0161tevilo s \u0161tevkami"},
     true},
    {"Form3",
     Answering::Typed,
     Where::Text,
     "Label3",
     {"Scrivi il numero in cifre ", "Schreib die Zahl in Ziffern ", "\u00c9cris le nombre en chiffres ",
      "Napi\u0161i \u0161tevilo s \u0161tevkami "}},
    // order
    {"Form10",
     Answering::Sign,
     Where::AccessibleName,
     "Comando(0)",
     {"maggiore", "gr\u00f6\u00dfer", "plus grand", "ve\u010dje"}},
    {"Form13",
     Answering::Typed,
     Where::Title,
     "",
     {"Scrivi il numero seguente", "Schreib die Zahl, die danach kommt", "\u00c9cris le nombre qui vient apr\u00e8s",
      "Napi\u0161i \u0161tevilo, ki sledi"}},
    {"Form11",
     Answering::Order,
     Where::Caption,
     "BottoneRicomincia",
     {"Ricomincia", "Von vorn", "Recommencer", "Znova"}},
    // models
    {"Form15", Answering::NumberButton, Where::Caption, "Command3D1", {"Aiuto", "Hilfe", "Aide", "Pomo\u010d"}},
    {"Form18",
     Answering::Typed,
     Where::MenuItem,
     "MenuRiepilogo",
     {"Riepilogo", "\u00dcbersicht", "R\u00e9sum\u00e9", "Povzetek"}},
};

// Runs once for each pair of language and table row. The row says what to do and the language
// which text to expect, so a new screen usually needs only a new row.
class ExerciseLanguageTest : public AppFixture, public ::testing::WithParamInterface<std::tuple<Language, ScreenCase>> {
protected:
    void SetUp() override
    {
        // The translations go in before the base SetUp(), so whatever it builds already finds
        // them. The state's language can be set only afterwards, since app is ready only then.
        ASSERT_TRUE(installTranslations(*QCoreApplication::instance(), language()));
        AppFixture::SetUp();
        app->state.lingua = language();
        setWaitMode(true);
    }
    void TearDown() override
    {
        AppFixture::TearDown();
        // The translators belong to the one QCoreApplication that all tests of the process share,
        // so Italian is put back for whichever test comes next.
        installItalianTranslations(*QCoreApplication::instance());
    }
    Language language() const { return std::get<0>(GetParam()); }
    const ScreenCase& screenCase() const { return std::get<1>(GetParam()); }
    ExerciseScreen* screen() { return qobject_cast<ExerciseScreen*>(top()); }

    QString shownText()
    {
        const ScreenCase& c = screenCase();
        const QString control = QString::fromLatin1(c.control);
        // Each case reads a different property, because the same kind of text can sit in a label,
        // on a button, in the title bar, in a menu action or only in the name given to screen
        // readers.
        switch (c.where) {
        case Where::Text: return find<QLabel>(control)->text();
        case Where::Caption: return find<QAbstractButton>(control)->text();
        case Where::Title: return top()->windowTitle();
        case Where::MenuItem: return action(control)->text();
        case Where::AccessibleName: return find<QWidget>(control)->accessibleName();
        }
        return {};
    }

    // The right answer, or a wrong one, given through the screen's own controls.
    void give(bool right)
    {
        // The answer is worked out from the question on show at each call, so no particular draw
        // is assumed and the second call does not depend on the first.
        switch (screenCase().answering) {
        case Answering::Typed: {
            const int expected = int(screen()->expected());
            answer(QString::number(right ? expected : expected + 1));
            return;
        }
        case Answering::NumberButton: {
            const int expected = numberButtonAnswer();
            // The wrong button is the one before the right one, 6 for 7. For 0 it is 1, since
            // there is no button -1.
            click(Page::indexed(QStringLiteral("Bottone"), right ? expected : (expected == 0 ? 1 : expected - 1)));
            return;
        }
        case Answering::Sign: {
            const int left = find<QLabel>(QStringLiteral("EtNumero(0)"))->text().trimmed().toInt();
            const int rightNumber = find<QLabel>(QStringLiteral("EtNumero(1)"))->text().trimmed().toInt();
            // The value is the index of the Comando button: 8 and 5 give 0, 5 and 8 give 1, 5 and
            // 5 give 2. A wrong answer takes the next index round, so 2 becomes 0 and the result
            // is still one of the three buttons.
            const int sign = left > rightNumber ? 0 : (left < rightNumber ? 1 : 2);
            click(Page::indexed(QStringLiteral("Comando"), right ? sign : (sign + 1) % 3));
            return;
        }
        case Answering::Order: {
            // Ascending, as the screen starts; descending is wrong as long as two numbers differ.
            std::vector<std::pair<int, QString>> buttons;
            // Numbers and names are collected before the first click, so the order is settled even
            // if clicking changes the buttons. Hidden or empty buttons are left out, as they carry
            // no number to order.
            for (auto* button : top()->findChildren<QAbstractButton*>())
                if (button->objectName().startsWith(QLatin1String("ComandoNumero(")) && button->isVisible()
                    && !button->text().isEmpty())
                    buttons.push_back({button->text().trimmed().toInt(), button->objectName()});
            // Pairs compare by number first, then by name: 12, 5, 9 become 5, 9, 12, and the wrong
            // answer clicks 12, 9, 5.
            std::stable_sort(buttons.begin(), buttons.end());
            if (!right) std::reverse(buttons.begin(), buttons.end());
            for (const auto& [number, name] : buttons) click(name);
            return;
        }
        }
    }

    // Compose 20: what completes the number; the number bars: the bar marked "?".
    int numberButtonAnswer()
    {
        if (QString::fromLatin1(screenCase().screen) == QLatin1String("Form20")) return int(screen()->expected());
        const auto bar = [this](const char* name) {
            // Read as a Qt property, so the helper needs only a QWidget and not the bar's own
            // class.
            return find<QWidget>(QString::fromLatin1(name))->property("text").toString().trimmed();
        };
        const QString n1 = bar("n1"), n2 = bar("n2"), n3 = bar("n3");
        // The third bar is the sum of the other two. With 3, 4, ? the answer is 3 + 4 = 7; with ?,
        // 4, 7 it is 7 - 4 = 3; with 3, ?, 7 it is 7 - 3 = 4.
        if (n3 == QLatin1String("?")) return n1.toInt() + n2.toInt();
        return n3.toInt() - (n1 == QLatin1String("?") ? n2.toInt() : n1.toInt());
    }
};

// The wrong answer comes first, so the right one must also replace the "no" face with the "si"
// face and leave one point on the right counter.
TEST_P(ExerciseLanguageTest, TheScreenSpeaksItsLanguageAndAnswersWrongThenRight)
{
    const ScreenCase& c = screenCase();
    withAnyDraws([&] { open(QString::fromLatin1(c.screen)); });
    ASSERT_NE(screen(), nullptr);
    QCoreApplication::processEvents();
    if (c.asksInWords) {
        // The words are built afresh from the number in the state, so the check holds for whatever
        // number was drawn.
        EXPECT_EQ(
            labelText(QStringLiteral("EtichettaNumero")).trimmed(),
            QString::fromStdString(numbers::numberInWords(app->state.Numero, numbers::numberLanguage(language()))));
    }

    withAnyDraws([&] { give(false); });
    EXPECT_TRUE(shown(QStringLiteral("ComandoIconaNo")));
    EXPECT_FALSE(shown(QStringLiteral("ComandoIconaSi")));
    EXPECT_EQ(errati().trimmed(), QStringLiteral("1"));
    EXPECT_EQ(esatti().trimmed(), QStringLiteral("0"));
    ASSERT_FALSE(playedSounds().isEmpty());
    EXPECT_EQ(playedSounds().last(), QStringLiteral("no.wav"));

    withAnyDraws([&] { give(true); });
    EXPECT_TRUE(shown(QStringLiteral("ComandoIconaSi")));
    EXPECT_FALSE(shown(QStringLiteral("ComandoIconaNo")));
    EXPECT_EQ(esatti().trimmed(), QStringLiteral("1"));
    // Only the beginning is compared, so any sound whose name starts with "si" is accepted, while
    // the wrong answer must play exactly "no.wav".
    EXPECT_TRUE(playedSounds().last().startsWith(QLatin1String("si"))) << playedSounds().last().toStdString();

    // Read once the exercise is solved, because some of these controls, such as "avanti", belong
    // to the solved screen.
    EXPECT_EQ(shownText(), QString::fromUtf8(c.texts[int(language())]));
    // The expected word comes from the installed translators, under the context of the class. When
    // no translation is found translate() returns "Esatti" itself, so this compares the label with
    // the translators and not with a fixed word.
    EXPECT_EQ(find<QLabel>(QStringLiteral("Label1"))->text(),
              QCoreApplication::translate("zelmora::ExerciseScreen", "Esatti"));
}

std::string codeOf(Language language)
{
    return std::string(numbers::languageCode(language));
}

// Combine gives every language with every row. The tuple order, language then screen, is the one
// that language() and screenCase() unpack.
INSTANTIATE_TEST_SUITE_P(Families, ExerciseLanguageTest,
                         ::testing::Combine(::testing::ValuesIn(numbers::kLanguages), ::testing::ValuesIn(kScreens)),
                         [](const auto& info) {
                             // Google Test accepts only letters, digits and underscores in these
                             // names and wants them unique; code and screen together give each
                             // pair its own.
                             return codeOf(std::get<0>(info.param)) + "_" + std::get<1>(info.param).screen;
                         });

// --- layout ---------------------------------------------------------------------------------------

// The overlaps the screens are drawn with, whatever the language: the faces share a place, the
// beads are threaded on the rods, the ticks cross the number line, the solved sum lies under the
// bars, and the prompt of Form8 tucks under its question's box.
QStringList designedOverlaps(const QString& screen)
{
    // The two faces are excused on every screen; the other names are added only where the drawing
    // needs them, so the same overlap elsewhere still counts as a problem.
    QStringList names{QStringLiteral("ComandoIconaSi"), QStringLiteral("ComandoIconaNo")};
    if (screen == QLatin1String("Form4") || screen == QLatin1String("Form5") || screen == QLatin1String("Form6"))
        names << QStringLiteral("FiloAbaco*") << QStringLiteral("pal_*");
    if (screen == QLatin1String("Form18") || screen == QLatin1String("Form19")) names << QStringLiteral("Line*");
    if (screen == QLatin1String("Form8") || screen == QLatin1String("Form15")
        || screen == QLatin1String("FormBarreSott20") || screen == QLatin1String("Form17"))
        names << QStringLiteral("Label3");
    return names;
}

// Here the language alone is the parameter: the one test walks through all the sizes and screens
// itself.
class ExerciseLayoutTest : public AppFixture, public ::testing::WithParamInterface<Language> {
protected:
    void SetUp() override
    {
        // Same order as in ExerciseLanguageTest: translations, then the base SetUp(), then the
        // state.
        ASSERT_TRUE(installTranslations(*QCoreApplication::instance(), GetParam()));
        AppFixture::SetUp();
        app->state.lingua = GetParam();
        setWaitMode(true);
    }
    void TearDown() override
    {
        AppFixture::TearDown();
        installItalianTranslations(*QCoreApplication::instance());
    }
};

// Each exercise is opened, measured while it asks, solved, measured again and unloaded before the
// next one, at each of the three sizes.
TEST_P(ExerciseLayoutTest, EveryScreenFitsAtEverySize)
{
    for (const QSize size : {QSize(1280, 800), QSize(1920, 1080), QSize(3840, 2160)}) {
        window().resize(size);
        QCoreApplication::processEvents();
        for (const ScreenRow& row : screenRegistry()) {
            // Rows without a menu are passed over; every other row must open as an ExerciseScreen,
            // or the assertion below ends the test.
            if (!row.menu) continue;
            // Adds the screen and size to any failure in this round, as in "Form8 1280x800";
            // without it a failure in the loops would not say where it arose.
            SCOPED_TRACE(::testing::Message() << row.name << " " << size.width() << "x" << size.height());
            const QString name = QString::fromLatin1(row.name);
            Page* page = nullptr;
            withAnyDraws([&] { page = open(name); });
            auto* exercise = qobject_cast<ExerciseScreen*>(page);
            // Catches a page that did not open as well as one of another kind, since qobject_cast
            // gives null for both.
            ASSERT_NE(exercise, nullptr);
            QCoreApplication::processEvents();
            EXPECT_EQ(cutTexts(page), "") << "asking";
            // Solved: the solution and "avanti" show.
            withAnyDraws([&] { exercise->Giusto(); });
            // Pending layout and paint events are handled first, so the measures below are those
            // of the solved screen.
            QCoreApplication::processEvents();
            EXPECT_EQ(layoutProblems(page, designedOverlaps(name)), "");
            EXPECT_EQ(cutTexts(page), "") << "solved";
            // The title is measured in the box's own font and must not be wider than the box.
            for (const QGroupBox* box : page->findChildren<QGroupBox*>())
                EXPECT_LE(box->fontMetrics().horizontalAdvance(box->title()), box->width())
                    << box->title().toStdString();
            // Unloaded so that the solved page does not stay behind while the other screens are
            // measured, and the next size opens the screen anew.
            app->nav().unload(name);
            settle();
        }
    }
}

// One test for each language, named by its code alone.
INSTANTIATE_TEST_SUITE_P(Languages, ExerciseLayoutTest, ::testing::ValuesIn(numbers::kLanguages),
                         [](const auto& info) { return codeOf(info.param); });

}   // namespace
}   // namespace zelmora::testing
