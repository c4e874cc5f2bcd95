// SPDX-License-Identifier: GPL-3.0-or-later
// Every exercise screen shown in a made-up language that marks every translated text: asking, after
// a wrong answer, solved, and its summary window. Nothing a pupil or teacher reads is left
// unmarked but the numbers in the language's own words, so every text reaches every language.
#include "app/ScreenRegistry.h"
#include "exercises/ExerciseScreen.h"
#include "numbers/NumberLanguage.h"
#include "support/AppFixture.h"
#include "support/PseudoLanguage.h"

#include <QAction>
#include <QCoreApplication>
#include <QDialog>

#include <algorithm>
#include <vector>

namespace zelmora::testing {
namespace {

struct PseudoCase {
    const char* screen;
    int limite;
    bool whiteboard = false;   // the keys on the screen and the whiteboard's own controls
};

std::ostream& operator<<(std::ostream& out, const PseudoCase& c)
{
    return out << c.screen << " to " << c.limite << (c.whiteboard ? " on a whiteboard" : "");
}

// A key of the whiteboard's keyboard writes one capital letter: A..Z or one of the language's own.
bool letterKey(const QString& text, const numbers::NumberLanguage& language)
{
    if (text.size() == 1 && text.at(0) >= QLatin1Char('A') && text.at(0) <= QLatin1Char('Z')) return true;
    for (const std::string_view letter : language.extraLetters)
        if (!letter.empty() && text == QString::fromUtf8(letter.data(), qsizetype(letter.size()))) return true;
    return false;
}

// The numbers 0..20 as the language writes them on the screens, in words and in tens and units,
// longest first, so that DICIASSETTE goes before SETTE.
QStringList numberTexts(const numbers::NumberLanguage& language)
{
    QStringList texts;
    for (int n = 0; n <= 20; ++n) {
        texts.append(QString::fromStdString(numbers::numberInWords(n, language)));
        texts.append(QString::fromStdString(numbers::tensUnitsMarks(n, language)).simplified());
    }
    texts.removeAll(QString());
    std::sort(texts.begin(), texts.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
    return texts;
}

// A text made of nothing but numbers in the language's words, digits and signs ("DICIASSETTE = 17").
bool onlyNumbersInWords(const QString& text, const QStringList& numberWords)
{
    QString rest = text.simplified();
    for (const QString& words : numberWords) rest.replace(words, QStringLiteral(" "));
    return needsNoTranslation(rest);
}

// The menu bar's items and menus of a page that did not come through the translation.
QStringList unmarkedMenuTexts(QWidget* page)
{
    QStringList found;
    for (const QAction* item : page->findChildren<QAction*>()) {
        const QString text = item->text();
        if (item->isSeparator() || text.isEmpty() || needsNoTranslation(text) || text.contains(kPseudoOpen)) continue;
        found.append(QStringLiteral("%1 menu: %2").arg(item->objectName(), text));
    }
    return found;
}

class PseudoExercisesTest : public AppFixture, public ::testing::WithParamInterface<PseudoCase> {
protected:
    void SetUp() override
    {
        QCoreApplication::installTranslator(&marking);
        AppFixture::SetUp();
        setWaitMode(true);   // the solved state shows the solution
        app->state.percorso.limite = GetParam().limite;
        app->state.Lavagna = GetParam().whiteboard;
    }
    void TearDown() override
    {
        AppFixture::TearDown();
        QCoreApplication::removeTranslator(&marking);
    }
    std::string unmarked(QWidget* root)
    {
        const numbers::NumberLanguage& language = numbers::numberLanguage(app->state.lingua);
        const QStringList words = numberTexts(language);
        QStringList found = unmarkedTexts(root, [&](const QString& text) {
            return onlyNumbersInWords(text, words) || (GetParam().whiteboard && letterKey(text, language));
        });
        found += unmarkedMenuTexts(root);
        return found.join(QLatin1Char('\n')).toStdString();
    }
    MarkingTranslator marking;
};

TEST_P(PseudoExercisesTest, EveryTextOfTheScreenIsTranslatable)
{
    const QString name = QString::fromLatin1(GetParam().screen);
    Page* page = nullptr;
    withAnyDraws([&] { page = open(name); });
    auto* screen = qobject_cast<ExerciseScreen*>(page);
    ASSERT_NE(screen, nullptr) << GetParam().screen;
    QCoreApplication::processEvents();
    EXPECT_EQ(unmarked(page), "") << "asking";

    withAnyDraws([&] { screen->Sbagliato(); });
    EXPECT_EQ(unmarked(page), "") << "after a wrong answer";
    withAnyDraws([&] { screen->Giusto(); });
    EXPECT_EQ(unmarked(page), "") << "after a right answer";
    EXPECT_EQ(errati().trimmed(), QStringLiteral("1"));

    withAnyDraws([&] { trigger(QStringLiteral("MenuRiepilogo")); });
    auto* summary = page->findChild<QDialog*>(QStringLiteral("FormRiepilogo"));
    ASSERT_NE(summary, nullptr);
    EXPECT_EQ(unmarked(summary), "") << "summary";
    summary->accept();
    settle();

    withAnyDraws([&] { screen->Avanti(); });
    EXPECT_EQ(unmarked(page), "") << "the next question";
}

// Every screen with a button on the main menu, for a class that counts to 20 and for one that counts
// to 10 (other numbers, other captions: "componi il 10").
std::vector<PseudoCase> everyScreen()
{
    std::vector<PseudoCase> cases;
    for (const int limite : {20, 10})
        for (const ScreenRow& row : screenRegistry())
            if (row.menu) cases.push_back({row.name, limite});
    // On a whiteboard: the keys for digits and for words, and the abacus's "togli" buttons.
    for (const char* screen : {"Form7", "Form8", "Form4", "Form1"}) cases.push_back({screen, 20, true});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Screens, PseudoExercisesTest, ::testing::ValuesIn(everyScreen()), [](const auto& info) {
    return std::string(info.param.screen) + "_" + std::to_string(info.param.limite)
           + (info.param.whiteboard ? "_whiteboard" : "");
});

}   // namespace
}   // namespace zelmora::testing
