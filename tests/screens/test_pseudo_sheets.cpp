// SPDX-License-Identifier: GPL-3.0-or-later
// The worksheet windows, the preview and the printed sheets in a made-up language that marks every
// translated text: nothing a teacher reads on them, and no word printed on a sheet, its correction
// or the foot of their pages, is left unmarked, so every one of them reaches every language.
#include "numbers/NumberLanguage.h"
#include "support/AppFixture.h"
#include "support/PseudoLanguage.h"
#include "ui/PreviewWindow.h"
#include "worksheets/generators/SheetCode.h"
#include "worksheets/generators/SheetGenerators.h"

#include <QAction>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace zelmora::testing {
namespace {

// `text` without its marked parts, nested ones included.
QString outsideMarks(QString text)
{
    for (qsizetype close = text.indexOf(kPseudoClose); close >= 0; close = text.indexOf(kPseudoClose)) {
        const qsizetype open = text.lastIndexOf(kPseudoOpen, close);
        if (open < 0) break;
        text.remove(open, close - open + kPseudoClose.size());
    }
    return text;
}

class PseudoSheetsTest : public AppFixture {
protected:
    void SetUp() override
    {
        QCoreApplication::installTranslator(&marking);
        AppFixture::SetUp();
        const numbers::NumberLanguage& language = numbers::numberLanguage(app->state.lingua);
        const auto add = [this](std::string_view text) {
            for (const QString& word : lettersIn(QString::fromUtf8(text.data(), qsizetype(text.size()))))
                numberWords_.insert(word.toLower());
        };
        for (int n = 0; n <= 20; ++n) {
            add(language.words[static_cast<std::size_t>(n)]);
            add(numbers::spokenWord(n, language));
            add(numbers::numberInWords(n, language));
        }
        add(language.tensMark);
        add(language.unitsMark);
    }
    void TearDown() override
    {
        AppFixture::TearDown();
        QCoreApplication::removeTranslator(&marking);
    }

    static QStringList lettersIn(const QString& text)
    {
        static const QRegularExpression notLetters(QStringLiteral("[^\\p{L}]+"));
        return text.split(notLetters, Qt::SkipEmptyParts);
    }
    // A text made of numbers, signs and a number's words in the language, which no translation
    // gives: the numbers on the sheets, the marks of tens and units.
    bool numbersOnly(const QString& text) const
    {
        for (const QString& word : lettersIn(text))
            if (!numberWords_.contains(word.toLower())) return false;
        return true;
    }
    // The lines of a printed text with anything unmarked that is not a number or a number's word.
    QStringList unmarkedLines(const QString& text) const
    {
        QStringList found;
        for (const QString& line : text.split(QRegularExpression(QStringLiteral("[\r\n]+")), Qt::SkipEmptyParts))
            if (!numbersOnly(outsideMarks(line))) found.append(line);
        return found;
    }
    // What a printed job puts on paper: its text and the foot of a first page of two.
    QStringList unmarkedPrint(const PrintJob& job) const
    {
        QStringList found = unmarkedLines(job.text);
        EXPECT_TRUE(job.foot);
        if (job.foot) found += unmarkedLines(job.foot(1, 2));
        return found;
    }
    // The texts of a window that unmarkedTexts does not read: the menu bar's commands, the text
    // of a plain box, the hint in an empty field.
    QStringList unmarkedOthers(QWidget* page) const
    {
        QStringList found;
        const auto check = [&](const QObject* owner, const QString& text) {
            if (!text.isEmpty() && !numbersOnly(outsideMarks(text)))
                found.append(owner->objectName() + QStringLiteral(": ") + text);
        };
        for (const QAction* command : page->findChildren<QAction*>())
            if (!command->objectName().isEmpty()) check(command, command->text());
        for (const QLineEdit* field : page->findChildren<QLineEdit*>()) check(field, field->placeholderText());
        return found;
    }
    std::string joined(const QStringList& texts) const { return texts.join(QLatin1Char('\n')).toStdString(); }
    // What unmarkedTexts finds on a worksheet window, but for the sheet's code and the numbers.
    QStringList unmarkedOnWindow(QWidget* page) const
    {
        static const QRegularExpression code(
            QStringLiteral("^[%1]{8,9}$")
                .arg(QString::fromLatin1(worksheets::kCodeAlphabet.data(),
                                         qsizetype(worksheets::kCodeAlphabet.size()))));
        return unmarkedTexts(page,
                             [this](const QString& text) { return numbersOnly(text) || code.match(text).hasMatch(); });
    }

    MarkingTranslator marking;

private:
    QSet<QString> numberWords_;
};

TEST_F(PseudoSheetsTest, ThePrintWindowAndEverySheetAndCorrectionItPrints)
{
    struct Case {
        int kind;
        bool ascending;
        int limite;
    };
    std::vector<Case> cases;
    for (const int kind : worksheets::sheetKinds()) cases.push_back({kind, true, kLimiteMassimo});
    cases.push_back({14, false, kLimiteMassimo});   // the other heading of the ordering sheet
    cases.push_back({2, true, 10});                 // and of the sheet that composes 10
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "kind " << c.kind << (c.ascending ? "" : " descending") << " up to " << c.limite);
        app->state.TipoScheda = c.kind;
        app->state.OrdineCrescente = c.ascending;
        app->state.percorso.limite = c.limite;
        Page* page = nullptr;
        withAnyDraws([&] { page = open(QStringLiteral("formStampa")); });
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(joined(unmarkedOnWindow(page)), "");
        EXPECT_EQ(joined(unmarkedOthers(page)), "");

        printer.jobs.clear();
        click(QStringLiteral("btnCD"));
        click(QStringLiteral("Command1"));
        ASSERT_EQ(printer.jobs.size(), 2);
        for (const PrintJob& job : printer.jobs) {
            // The heading at least is marked, and nothing else is left unmarked.
            EXPECT_TRUE(job.text.contains(kPseudoOpen)) << job.text.toStdString();
            EXPECT_EQ(joined(unmarkedPrint(job)), "");
        }
        // The correction says so beside its heading and at its foot.
        EXPECT_TRUE(printer.jobs[1].foot(1, 1).startsWith(kPseudoOpen + QStringLiteral("CORREZIONE")));
        app->nav().unload(page->objectName());
        settle();
    }
}

TEST_F(PseudoSheetsTest, ThePictureSheetWindowsAndTheirPrintedFoot)
{
    for (const char* name : {"formStampa1", "formStampa2", "formStampa3", "formStampa4"}) {
        SCOPED_TRACE(name);
        Page* page = nullptr;
        withAnyDraws([&] { page = open(QString::fromLatin1(name)); });
        ASSERT_NE(page, nullptr);
        const QStringList unmarked = unmarkedOnWindow(page);
        EXPECT_EQ(joined(unmarked), "");
        EXPECT_EQ(joined(unmarkedOthers(page)), "");
        // The instruction printed on the sheet.
        auto* instruction = page->findChild<QPlainTextEdit*>(QStringLiteral("Text2"));
        ASSERT_NE(instruction, nullptr);
        EXPECT_TRUE(instruction->toPlainText().startsWith(kPseudoOpen)) << instruction->toPlainText().toStdString();

        printer.jobs.clear();
        trigger(QStringLiteral("mnustampa"));
        ASSERT_EQ(printer.jobs.size(), 1);
        EXPECT_EQ(joined(unmarkedPrint(printer.jobs[0])), "");
        app->nav().unload(page->objectName());
        settle();
    }
}

TEST_F(PseudoSheetsTest, ThePreview)
{
    QPrinter paper(QPrinter::HighResolution);
    paper.setOutputFormat(QPrinter::PdfFormat);
    PreviewWindow preview(
        paper, &window(), [](QPrinter*) {}, [](QWidget*) {});
    preview.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(joined(unmarkedTexts(&preview)), "");
}

}   // namespace
}   // namespace zelmora::testing
