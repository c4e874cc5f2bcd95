// SPDX-License-Identifier: GPL-3.0-or-later
// The worksheets in each language: a sheet and its correction saved as PDF and read back with the
// language's heading, date, code and correction mark; a code made in Italian making the same numbers
// in German; the print and picture-sheet windows laid out whole at three screen sizes.
#include "base/Translations.h"
#include "numbers/NumberLanguage.h"
#include "support/AppFixture.h"
#include "support/NeededOnCi.h"
#include "support/SpoolerPdfs.h"
#include "ui/Printer.h"
#include "worksheets/generators/SheetCode.h"

#include <QDate>
#include <QLocale>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace zelmora::testing {
namespace {

using numbers::Language;

// The tests here open the worksheet windows under four languages, one LanguageCase row each. A
// test first calls speak(), which switches both the installed catalogue and the language in the
// application state, and only then opens a window through one of the openSheet() overloads. The
// PDF suite and the layout suite run once per row, while the test between them stands alone and
// carries a code from an Italian window into a German one. TearDown() puts Italian back, because
// the catalogue belongs to the application object that the tests share.
struct LanguageCase {
    Language language;
    QLocale::Language locale;
    const char* additions;      // the heading of kind 5
    const char* correction;     // beside the heading of a correction and at its foot
    const char* code;           // "codice %1"
    const char* dateFormat;     // as QDate writes the date at the foot
    const char* firstOfMonth;   // the first of the month
};

// Both suites run over these rows. The headings and marks hold accented letters and are decoded
// with fromUtf8, while dateFormat is plain ASCII and goes through fromLatin1.
const LanguageCase kLanguages[] = {
    {Language::Italian, QLocale::Italian, "ESEGUI LE ADDIZIONI", "CORREZIONE", "codice %1", "d MMMM yyyy", "1\u00ba"},
    {Language::German, QLocale::German, "RECHNE DIE PLUSAUFGABEN", "L\u00d6SUNG", "Code %1", "d. MMMM yyyy", "1."},
    {Language::French, QLocale::French, "CALCULE LES ADDITIONS", "CORRIG\u00c9", "code %1", "d MMMM yyyy", "1er"},
    {Language::Slovene, QLocale::Slovenian, "SE\u0160TEJ", "RE\u0160ITVE", "koda %1", "d. MMMM yyyy", "1."},
};

// Names each case after its language code instead of its index. GoogleTest wants these suffixes
// unique and made of letters, digits and underscores.
std::string languageName(const ::testing::TestParamInfo<LanguageCase>& info)
{
    return std::string(numbers::languageCode(info.param.language));
}

// Used on both sides of a comparison, because pdftotext pads a line with blanks to imitate
// positions on the page. The text is taken by value, so remove() works on a copy.
QString withoutBlanks(QString text)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    return text.remove(blanks);
}

// The digits of `text` in the order they stand, the numbers apart.
QStringList numbersIn(const QString& text)
{
    // A whole run of digits is one number: "12 + 7" gives "12" and "7", not three digits.
    static const QRegularExpression number(QStringLiteral("\\d+"));
    QStringList numbers;
    for (auto match = number.globalMatch(text); match.hasNext();) numbers.append(match.next().captured());
    return numbers;
}

class SheetLanguageTest : public AppFixture {
protected:
    // The base is torn down first, while the test's language is still in force. Without the second
    // step the next test in the process would start in this one's language.
    void TearDown() override
    {
        AppFixture::TearDown();
        installItalianTranslations(*QCoreApplication::instance());
    }
    // The assertion leaves only this function when it fails: the test is marked as failed,
    // state.lingua keeps its old value and the caller goes on.
    void speak(Language language)
    {
        ASSERT_TRUE(installTranslations(*QCoreApplication::instance(), language));
        app->state.lingua = language;
    }
    // The window with a sheet of the given seed.
    Page* openSheet(const QString& window, std::uint32_t seed)
    {
        // The draw has to be queued before the window opens, as the seed is drawn while it opens.
        random.pushDraw(static_cast<int>(seed), static_cast<int>(worksheets::kSeedCount));
        Page* page = open(window);
        // ASSERT_NE cannot be used in a function that returns a value, so callers that need the
        // page assert on it themselves.
        EXPECT_NE(page, nullptr) << window.toStdString();
        return page;
    }
    // For tests that don't depend on which sheet comes up.
    Page* openSheet(const QString& window)
    {
        Page* page = nullptr;
        withAnyDraws([&] { page = open(window); });
        EXPECT_NE(page, nullptr) << window.toStdString();
        return page;
    }
};

class SheetPdfTest : public SheetLanguageTest, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(SheetPdfTest, TheSheetAndItsCorrectionOnPaperInTheLanguage)
{
    // Checked before any window is opened, since the saved files can't be read back without this
    // tool.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        ZELMORA_SKIP_UNLESS_CI("pdftotext is missing");
    const LanguageCase& c = GetParam();
    speak(c.language);
    // A real PDF writer takes the place of the fixture's own, so that a file reaches the disk for
    // pdftotext to read.
    QtPrinter pdfPrinter(dialogs);
    printer.pdfWriter = &pdfPrinter;
    app->state.TipoScheda = 5;
    ASSERT_NE(openSheet(QStringLiteral("formStampa")), nullptr);
    // The seed is left to chance here, so the code expected at the foot is taken from the window.
    const QString code = labelText(QStringLiteral("EtichettaCodice"));
    ASSERT_FALSE(code.isEmpty());

    const QDate today = QDate::currentDate();
    // The locale supplies the month names; the format alone would not put them in the right
    // language.
    QString date = QLocale(c.locale).toString(today, QString::fromLatin1(c.dateFormat));
    // QDate's "d" writes a bare 1, so everything before the first blank is replaced: in French "1
    // mars 2025" becomes "1er mars 2025". In German "1." replaces an equal "1.".
    if (today.day() == 1) date.replace(0, date.indexOf(QLatin1Char(' ')), QString::fromUtf8(c.firstOfMonth));
    const QString foot = date + QStringLiteral("   ") + QString::fromUtf8(c.code).arg(code);

    QTemporaryDir folder;
    for (const bool correction : {false, true}) {
        SCOPED_TRACE(correction ? "correction" : "sheet");
        const QString path =
            folder.filePath(correction ? QStringLiteral("correzione.pdf") : QStringLiteral("scheda.pdf"));
        // The path must be waiting before the click, which asks for one while it is being handled.
        dialogs.savePaths.append(path);
        click(correction ? QStringLiteral("BottoneSalvaPdfCorrezione") : QStringLiteral("BottoneSalvaPdf"));
        // "-layout" keeps the lines in the order they have on the page, and the final "-" sends
        // the text to standard output instead of a file.
        const QString text =
            output(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
        ASSERT_FALSE(text.isEmpty()) << "no text in " << path.toStdString();
        QStringList lines;
        // pdftotext marks the end of a page with a form feed, so that splits lines too. With blank
        // lines dropped, the first line is the heading and the last is the foot.
        for (const QString& line : text.split(QRegularExpression(QStringLiteral("[\n\f]"))))
            if (!line.trimmed().isEmpty()) lines.append(line);
        ASSERT_FALSE(lines.isEmpty());
        // The heading, and on the correction its mark beside it.
        const QString mark = QString::fromUtf8(c.correction);
        QString heading = QString::fromUtf8(c.additions);
        if (correction) heading += QStringLiteral("   ") + mark;
        EXPECT_EQ(withoutBlanks(lines.first()), withoutBlanks(heading)) << lines.first().toStdString();
        // The foot: the date in the language's words, the code; a correction says so first.
        EXPECT_EQ(withoutBlanks(lines.last()),
                  withoutBlanks((correction ? mark + QStringLiteral("   ") : QString()) + foot))
            << lines.last().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, SheetPdfTest, ::testing::ValuesIn(kLanguages), languageName);

TEST_F(SheetLanguageTest, ACodeMadeInItalianMakesTheSameNumbersInGerman)
{
    app->state.TipoScheda = 7;
    ASSERT_NE(openSheet(QStringLiteral("formStampa"), 1234), nullptr);
    const QString code = labelText(QStringLiteral("EtichettaCodice"));
    // Both lambdas look the text box up on each call, because the window is unloaded and opened
    // again halfway through. A pointer kept from the Italian window would not refer to the German
    // one.
    const auto correction = [this] { return find<QPlainTextEdit>(QStringLiteral("TextCor"))->toPlainText(); };
    const auto sheet = [this] { return find<QPlainTextEdit>(QStringLiteral("txtCD"))->toPlainText(); };
    const QString italianSheet = sheet();
    const QString italianCorrection = correction();
    ASSERT_TRUE(italianSheet.contains(QStringLiteral("SCRIVI I NUMERI IN CIFRE"))) << italianSheet.toStdString();
    // The Italian window goes before the language changes, so the next openSheet() builds a new
    // one in German. Its texts were copied above.
    app->nav().unload(QStringLiteral("formStampa"));
    settle();

    speak(Language::German);
    // A different seed makes the check on the code below meaningful: if the German window already
    // showed the same sheet, recreating it would prove nothing.
    ASSERT_NE(openSheet(QStringLiteral("formStampa"), 4321), nullptr);
    ASSERT_NE(labelText(QStringLiteral("EtichettaCodice")), code) << "the German window drew the same sheet";
    find<QLineEdit>(QStringLiteral("TextCodice"))->setText(code);
    click(QStringLiteral("BottoneRicrea"));
    EXPECT_EQ(labelText(QStringLiteral("EtichettaCodice")), code);
    // The same numbers, in German words under a German heading.
    EXPECT_EQ(numbersIn(correction()), numbersIn(italianCorrection));
    // Two empty lists would also compare equal, so the match above counts only if there are
    // numbers.
    EXPECT_FALSE(numbersIn(correction()).isEmpty());
    EXPECT_TRUE(sheet().contains(QStringLiteral("SCHREIBE DIE ZAHLEN MIT ZIFFERN"))) << sheet().toStdString();
    EXPECT_FALSE(sheet().contains(QStringLiteral("SCRIVI")));
    // Row by row, the German word of the number the Italian row had.
    int rows = 0;
    for (const QString& line : correction().split(QLatin1Char('\n'))) {
        // Lines without digits are skipped. On the others the last number is the one written in
        // digits, and the word expected before it is worked out from that number.
        const QStringList numbers = numbersIn(line);
        if (numbers.isEmpty()) continue;
        ++rows;
        const QString word = QString::fromStdString(
            numbers::spokenWord(numbers.last().toInt(), numbers::numberLanguage(Language::German)));
        EXPECT_EQ(line.trimmed(), word + QStringLiteral("   ") + numbers.last());
    }
    // Fixes the number of rows checked, as the loop would pass just as well if it found none.
    EXPECT_EQ(rows, 5);
}

struct WindowCase {
    const char* window;
    // 0 marks a picture window, which has no text kind of its own.
    int kind;   // the text sheet's, for formStampa
};

class SheetWindowLayoutTest : public SheetLanguageTest, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(SheetWindowLayoutTest, ThePrintAndPictureWindowsShowEveryTextWholeAtEverySize)
{
    speak(GetParam().language);
    // Six openings at three sizes make 18 for each language. formStampa comes twice, with two
    // different kinds.
    const WindowCase windows[] = {{"formStampa", 9},  {"formStampa", 14}, {"formStampa1", 0},
                                  {"formStampa2", 0}, {"formStampa3", 0}, {"formStampa4", 0}};
    for (const QSize size : {QSize(1280, 800), QSize(1920, 1080), QSize(3840, 2160)}) {
        window().resize(size);
        // Lets the window take its new size before a page is laid out in it.
        QCoreApplication::processEvents();
        for (const WindowCase& w : windows) {
            SCOPED_TRACE(::testing::Message()
                         << w.window << " kind " << w.kind << " at " << size.width() << "x" << size.height());
            // Picture windows get kind 5, so the 14 from the second row does not stay in the state
            // for the rows after it.
            app->state.TipoScheda = w.kind == 0 ? 5 : w.kind;
            Page* page = openSheet(QString::fromLatin1(w.window));
            ASSERT_NE(page, nullptr);
            QCoreApplication::processEvents();
            const bool picture = w.kind == 0;
            // The layout helpers return their findings as text: an empty string means none, and a
            // failure prints what was found.
            EXPECT_EQ(picture ? layoutProblems(page, {"Text2", "Line1*", "Label1*", "Shape*"}) : layoutProblems(page),
                      "");
            EXPECT_EQ(cutTexts(page), "");
            // Unloaded before the next row, so that the second formStampa is opened afresh for its
            // own kind.
            app->nav().unload(page->objectName());
            settle();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, SheetWindowLayoutTest, ::testing::ValuesIn(kLanguages), languageName);

}   // namespace
}   // namespace zelmora::testing
