// SPDX-License-Identifier: GPL-3.0-or-later
// The screens in each language: numbers in words as the language writes them, answers in words in its
// usual spellings, a whiteboard's keys with its own letters, the sheets' words.
#include "base/Settings.h"
#include "exercises/ExerciseScreen.h"
#include "numbers/NumberLanguage.h"
#include "support/AppFixture.h"
#include "worksheets/generators/SheetCode.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace zelmora::testing {
namespace {

using numbers::Language;

struct KeysCase {
    Language language;
    QStringList ownLetters;   // the keys after Z
};

class LanguageKeysTest : public AppFixture, public ::testing::WithParamInterface<KeysCase> {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        app->settings = Settings(soundDir.filePath(QStringLiteral("zelmora.conf")));
        app->state.Lavagna = true;
        app->state.lingua = GetParam().language;
        setWaitMode(true);
    }
    void press(const QString& key)
    {
        auto* button = find<QAbstractButton>(key);
        ASSERT_NE(button, nullptr) << key.toStdString();
        ASSERT_TRUE(button->isVisible()) << key.toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    // The keys that write the capitals: A to Z, the language's own letters, a blank for a hyphen.
    void pressWord(const QString& capitals)
    {
        for (const QChar c : capitals) {
            if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
                press(Page::indexed(QStringLiteral("Lettera"), c.unicode() - u'A'));
            else if (c == QLatin1Char('-') || c == QLatin1Char(' '))
                press(QStringLiteral("TastoSpazio"));
            else
                press(Page::indexed(QStringLiteral("Lettera"), 26 + int(GetParam().ownLetters.indexOf(QString(c)))));
        }
    }
};

TEST_P(LanguageKeysTest, TheWordsScreenTakesItsLanguagesWordsFromTheKeysAlone)
{
    const Language language = GetParam().language;
    for (const QSize size : {QSize(1280, 800), QSize(1920, 1080), QSize(3840, 2160)}) {
        SCOPED_TRACE(::testing::Message() << size.width() << "x" << size.height());
        window().resize(size);
        QCoreApplication::processEvents();
        Page* page = nullptr;
        withAnyDraws([&] { page = open(QStringLiteral("Form8")); });
        ASSERT_NE(page, nullptr);
        QStringList own;
        for (int k = 26; auto* key = window().findChild<QAbstractButton*>(Page::indexed(QStringLiteral("Lettera"), k));
             ++k)
            own.append(key->text());
        EXPECT_EQ(own, GetParam().ownLetters);
        // Nothing of the keys sticks out or overlaps (the page's own controls are the layout tests' concern).
        for (const QString& problem : QString::fromStdString(layoutProblems(page)).split(QStringLiteral(", ")))
            EXPECT_FALSE(problem.contains(QStringLiteral("Tasto")) || problem.contains(QStringLiteral("Lettera")))
                << problem.toStdString();

        // One wrong answer, then the right one, written by the keys in the language's words.
        const int numero = app->state.Numero;
        const auto words = [&](int n) {
            return QString::fromStdString(numbers::numberInWords(n, numbers::numberLanguage(language)));
        };
        withAnyDraws([&] {
            pressWord(words(numero == 12 ? 5 : 12));
            press(QStringLiteral("TastoInvio"));
        });
        EXPECT_EQ(errati().trimmed(), QStringLiteral("1"));
        while (!find<QLineEdit>(QStringLiteral("Text1"))->text().isEmpty()) press(QStringLiteral("TastoCancella"));
        pressWord(words(numero));
        // What the keys wrote reads as the screen's words (ß stays small: its capital is two letters).
        EXPECT_EQ(find<QLineEdit>(QStringLiteral("Text1"))->text(),
                  words(numero).replace(QLatin1Char('-'), QLatin1Char(' ')));
        withAnyDraws([&] { press(QStringLiteral("TastoInvio")); });
        EXPECT_EQ(esatti().trimmed(), QStringLiteral("1")) << words(numero).toStdString();
        app->nav().unload(QStringLiteral("Form8"));
        settle();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Languages, LanguageKeysTest,
    ::testing::Values(
        KeysCase{Language::Italian, {}},
        KeysCase{
            Language::German,
            {QStringLiteral("\u00c4"), QStringLiteral("\u00d6"), QStringLiteral("\u00dc"), QStringLiteral("\u00df")}},
        KeysCase{Language::French, {QStringLiteral("\u00c9"), QStringLiteral("\u00c8"), QStringLiteral("\u00c7")}},
        KeysCase{Language::Slovene, {QStringLiteral("\u010c"), QStringLiteral("\u0160"), QStringLiteral("\u017d")}}),
    [](const auto& info) { return std::string(numbers::languageCode(info.param.language)); });

}   // namespace
}   // namespace zelmora::testing
