// SPDX-License-Identifier: GPL-3.0-or-later
// Keeping a worksheet: its code in the window and at the foot of the pages, "Ricrea" from a code,
// the preview, the PDF and the print dialog, on formStampa and on the picture sheets.
#include "random/SheetRandom.h"
#include "support/AppFixture.h"
#include "support/NeededOnCi.h"
#include "support/SpoolerPdfs.h"
#include "ui/Printer.h"
#include "worksheets/FormStampa.h"
#include "worksheets/PictureSheetWindow.h"
#include "worksheets/PrintableText.h"
#include "worksheets/SheetOutput.h"
#include "worksheets/SheetTextBox.h"
#include "worksheets/generators/LineWrap.h"
#include "worksheets/generators/PictureSheetNumbers.h"
#include "worksheets/generators/SheetCode.h"
#include "worksheets/generators/SheetFooter.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPrintPreviewWidget>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTimer>

using namespace zelmora;
using worksheets::SheetRecipe;
using zelmora::testing::AppFixture;

namespace {

// Opens worksheet windows with a known seed and follows the sheet through its ways out: code,
// preview, PDF, chosen printer. The seed is queued before a window opens; with the settings it
// makes up a SheetRecipe, from which the tests compute the expected text and code for themselves.
// The fixture's printer and dialogs record what they are asked to do and take their answers from
// lists filled beforehand, so an answer must be appended before the click that needs it. Two tests
// also use the real QtPrinter to write PDF files, and one compares its preview with its PDF.
const QString kWindow = QStringLiteral("formStampa");

QString today()
{
    const QDate date = QDate::currentDate();
    return QString::fromStdString(worksheets::italianDate(date.day(), date.month(), date.year()));
}

// A recipe that cannot be encoded gives an empty string, so the comparison fails in the test
// instead of an empty optional being read.
QString codeFor(const SheetRecipe& recipe)
{
    return QString::fromStdString(worksheets::encodeSheetCode(recipe).value_or(""));
}

// Taken by value because remove() changes the string in place. The pattern also covers line ends
// and the form feed that pdftotext puts after a page.
QString withoutBlanks(QString text)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    return text.remove(blanks);
}

class SheetKeepingTest : public AppFixture {
protected:
    // Opening a sheet window draws one seed, so this has to come before open().
    void queueSeed(std::uint32_t seed)
    {
        random.pushDraw(static_cast<int>(seed), static_cast<int>(worksheets::kSeedCount));
    }
    // TipoScheda is set before opening because the window makes its sheet from it at once. The
    // cast gives null if another page, or none, was opened, so a test that uses the pointer
    // asserts it first.
    FormStampa* openText(int kind, std::uint32_t seed)
    {
        app->state.TipoScheda = static_cast<qint16>(kind);
        queueSeed(seed);
        return qobject_cast<FormStampa*>(open(kWindow));
    }
    // Picture sheets are told apart by their window, formStampa1 to formStampa4, so TipoScheda is
    // not needed here.
    PictureSheetWindow* openPicture(int number, std::uint32_t seed)
    {
        queueSeed(seed);
        return qobject_cast<PictureSheetWindow*>(open(QStringLiteral("formStampa%1").arg(number)));
    }
    QString sheetText() { return find<SheetTextBox>(QStringLiteral("txtCD"))->toPlainText(); }
    QString correctionText() { return find<SheetTextBox>(QStringLiteral("TextCor"))->toPlainText(); }
    QString shownCode() { return labelText(QStringLiteral("EtichettaCodice")); }
    void ricrea(const QString& code)
    {
        find<QLineEdit>(QStringLiteral("TextCodice"))->setText(code);
        click(QStringLiteral("BottoneRicrea"));
    }
    // The generators end their lines with CR LF while toPlainText() returns a bare LF; without
    // this two equal sheets would compare as different.
    static QString inBox(const std::string& text)
    {
        return QString::fromStdString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    }
};

TEST_F(SheetKeepingTest, TheWindowShowsTheCodeOfItsSheetAndEveryPrintedPageCarriesIt)
{
    FormStampa* page = openText(5, 1234);
    ASSERT_NE(page, nullptr);
    // Members left out keep their defaults, which must match the settings a newly opened window
    // starts with; otherwise the two codes would differ.
    const SheetRecipe recipe{.tipoScheda = 5, .seed = 1234};
    const QString code = codeFor(recipe);
    EXPECT_EQ(shownCode(), code);
    EXPECT_EQ(page->codice(), code);
    EXPECT_EQ(sheetText(), inBox(worksheets::generateSheet(recipe).testo));

    // "grande": the size is part of the code.
    click(QStringLiteral("OptionCarattere(2)"));
    // The seed is still 1234: a new character size changes the code from the default one to that
    // of size 14, but draws no new numbers.
    const QString bigger = codeFor({.tipoScheda = 5, .dimensione = 14, .seed = 1234});
    EXPECT_EQ(shownCode(), bigger);
    EXPECT_NE(bigger, code);

    click(QStringLiteral("btnCD"));
    click(QStringLiteral("Command1"));
    ASSERT_EQ(printer.jobs.size(), 2);
    for (const PrintJob& job : printer.jobs) {
        // The loop has to go by reference, since the correction is recognised by its address as
        // the second job; a copy would have another address and lose its mark.
        ASSERT_TRUE(job.foot);
        // The correction says so first.
        const QString mark = &job == &printer.jobs[1] ? QStringLiteral("CORREZIONE   ") : QString();
        EXPECT_EQ(job.foot(1, 1), mark + today() + QStringLiteral("   codice ") + bigger);
        // A foot is asked for by page and page count. With one page, as above, it ends at the
        // code; with three, page 2 adds "pagina 2 di 3".
        EXPECT_EQ(job.foot(2, 3),
                  mark + today() + QStringLiteral("   codice ") + bigger + QStringLiteral("   pagina 2 di 3"));
        EXPECT_EQ(job.pointSize, 14);
    }
    EXPECT_EQ(printer.targets[0].kind, PrintTarget::Kind::DefaultPrinter);
}

TEST_F(SheetKeepingTest, RicreaMakesTheSameSheetAndCorrectionWithTheCodesSettings)
{
    openText(5, 1);
    // Kind, rows, columns, size and seed are all given here, while the window was opened with kind
    // 5 and seed 1, so a setting not taken from the code would show.
    const SheetRecipe wanted{.tipoScheda = 28, .righe = 10, .colonne = 3, .dimensione = 10, .seed = 987'654};
    const worksheets::Sheet expected = worksheets::generateSheet(wanted);
    // Small letters and a dash after the fourth character are accepted, as someone might copy the
    // code by hand.
    ricrea(codeFor(wanted).toLower().insert(4, QLatin1Char('-')));

    EXPECT_EQ(sheetText(), inBox(expected.testo));
    EXPECT_EQ(correctionText(), inBox(expected.correzione));
    EXPECT_EQ(shownCode(), codeFor(wanted));
    auto* window = qobject_cast<FormStampa*>(top());
    EXPECT_EQ(window->righe(), 10);
    EXPECT_EQ(window->colonne(), 3);
    EXPECT_EQ(window->dimensioneCarattere(), 10);
    // The buttons must follow the code as well as the values: index 2 stands for 10 rows, index 2
    // for 3 columns and index 0 for size 10.
    EXPECT_TRUE(find<QRadioButton>(QStringLiteral("OptionRighe(2)"))->isChecked());
    EXPECT_TRUE(find<QRadioButton>(QStringLiteral("OptionColonne(2)"))->isChecked());
    EXPECT_TRUE(find<QRadioButton>(QStringLiteral("OptionCarattere(0)"))->isChecked());
    EXPECT_TRUE(dialogs.shown.isEmpty());
    // The one queued seed was used when the window opened. Making the sheet again takes its seed
    // from the code and draws nothing.
    EXPECT_EQ(random.remaining(), 0u);

    // The printed correction is the one the code stands for, byte for byte.
    click(QStringLiteral("Command1"));
    ASSERT_EQ(printer.textJobs.size(), 1);
    // The heading is marked before the text is wrapped, so the added word CORREZIONE counts
    // towards the line width too.
    EXPECT_EQ(printer.textJobs[0].text,
              wrapForPrinting(markedHeading(QString::fromStdString(expected.correzione), QStringLiteral("CORREZIONE")),
                              FormStampa::kLarghezzaCorrezione));
    EXPECT_EQ(printer.textJobs[0].pointSize, 10);

    // An ordering sheet brings its own count and order, whatever the screen underneath says.
    const SheetRecipe ordering{.tipoScheda = 14, .righe = 3, .quantiNumeri = 5, .ordineCrescente = false, .seed = 42};
    ricrea(codeFor(ordering));
    EXPECT_EQ(sheetText(), inBox(worksheets::generateSheet(ordering).testo));
    EXPECT_TRUE(find<QWidget>(QStringLiteral("Frame2"))->isHidden());
}

TEST_F(SheetKeepingTest, AMistypedCodeIsRefusedInItalianAndChangesNothing)
{
    openText(2, 555);
    // Size 14 is chosen first so that the check at the end of the loop can tell whether a refused
    // code has touched the settings.
    click(QStringLiteral("OptionCarattere(2)"));
    const QString sheet = sheetText();
    const QString correction = correctionText();
    const QString code = shownCode();
    // The typos below change characters by position, up to index 5, so the length is checked
    // before they are made.
    ASSERT_EQ(code.size(), 8);

    QString swapped = code;
    std::swap(swapped[2], swapped[3]);
    // Swapping two equal characters changes nothing and would leave a valid code. In that case the
    // next pair is swapped instead.
    if (swapped == code) std::swap(swapped[3], swapped[4]);
    QString wrong = code;
    // Puts in a 7, or an 8 where a 7 already stands, so the character is certain to change.
    wrong[5] = wrong[5] == QLatin1Char('7') ? QLatin1Char('8') : QLatin1Char('7');
    struct Typo {
        QString typed;
        const char* says;
    };
    // Each mistake has its own message, and only a telling fragment of it is compared. The last
    // row is no typo: the code is valid but belongs to a picture sheet, which this window cannot
    // make. The O replaces one character, so that code still has 8 and is refused for the letter,
    // not for its length.
    for (const Typo& t :
         {Typo{swapped, "scambiati"}, Typo{wrong, "sbagliato"},
          Typo{code.left(3) + QStringLiteral("O") + code.mid(4), "\u00abO\u00bb"}, Typo{code.left(7), "8 caratteri"},
          Typo{QString(), "8 caratteri"}, Typo{codeFor({.picture = 2, .seed = 5}), "disegni"}}) {
        SCOPED_TRACE(t.typed.toStdString());
        dialogs.shown.clear();
        ricrea(t.typed);
        ASSERT_EQ(dialogs.shown.size(), 1);
        EXPECT_FALSE(dialogs.shown[0].question);
        EXPECT_EQ(dialogs.shown[0].title, QStringLiteral("Codice della scheda"));
        EXPECT_TRUE(dialogs.shown[0].text.contains(QString::fromUtf8(t.says))) << dialogs.shown[0].text.toStdString();
        EXPECT_EQ(sheetText(), sheet);
        EXPECT_EQ(correctionText(), correction);
        EXPECT_EQ(shownCode(), code);
        EXPECT_EQ(qobject_cast<FormStampa*>(top())->dimensioneCarattere(), 14);
    }
    EXPECT_TRUE(printer.jobs.isEmpty());
}

TEST_F(SheetKeepingTest, PictureSheetsShowTheirCodeAndAreMadeAgainFromIt)
{
    auto* sheet = openPicture(1, 31'337);
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(shownCode(), codeFor({.picture = 1, .seed = 31'337}));
    // Repeats the sheet's own steps from the seed: a SheetRandom gives eight different numbers and
    // each is written in words. The order counts too, since the cells are compared one by one.
    const auto wordsOf = [](std::uint32_t seed) {
        SheetRandom same(seed);
        QStringList texts;
        for (const int n : worksheets::ottoNumeriDiversi(same))
            texts.append(QString::fromStdString(worksheets::numeroDaScrivere(n)));
        return texts;
    };
    const auto cells = [&] {
        QStringList texts;
        for (int k = 0; k < PictureSheetWindow::kCells; ++k)
            texts.append(find<QLineEdit>(Page::indexed(QStringLiteral("Text1"), k))->text());
        return texts;
    };
    EXPECT_EQ(cells(), wordsOf(31'337));

    ricrea(codeFor({.picture = 1, .seed = 8}));
    EXPECT_EQ(cells(), wordsOf(8));
    EXPECT_EQ(shownCode(), codeFor({.picture = 1, .seed = 8}));
    EXPECT_TRUE(dialogs.shown.isEmpty());

    // The code of another sheet, or of a text sheet, is refused.
    for (const SheetRecipe& other : {SheetRecipe{.picture = 3, .seed = 8}, SheetRecipe{.tipoScheda = 5, .seed = 8}}) {
        dialogs.shown.clear();
        ricrea(codeFor(other));
        ASSERT_EQ(dialogs.shown.size(), 1);
        EXPECT_TRUE(dialogs.shown[0].text.contains(QStringLiteral("un'altra scheda")));
        EXPECT_EQ(cells(), wordsOf(8));
    }

    trigger(QStringLiteral("mnustampa"));
    ASSERT_EQ(printer.jobs.size(), 1);
    ASSERT_TRUE(printer.jobs[0].foot);
    EXPECT_EQ(printer.jobs[0].foot(1, 1), today() + QStringLiteral("   codice ") + shownCode());
}

// --- preview, PDF, print dialog ----------------------------------------------------------------

struct KeepCase {
    const char* suffix;   // "" for the sheet, "Correzione" for the correction
    const char* direct;   // the button that prints it straight away
};

class KeepingButtonsTest : public SheetKeepingTest, public ::testing::WithParamInterface<KeepCase> {
protected:
    // The correction's buttons have the same names with a suffix: BottoneAnteprima becomes
    // BottoneAnteprimaCorrezione.
    QString button(const char* name) { return QString::fromLatin1(name) + QString::fromLatin1(GetParam().suffix); }
    // What the direct button sends, as the reference for every other way out.
    PrintJob direct()
    {
        click(QString::fromLatin1(GetParam().direct));
        EXPECT_FALSE(printer.jobs.isEmpty());
        // Copied before the lists are cleared, because the caller keeps it as the reference.
        // Clearing them lets the tests count jobs from zero afterwards. If nothing was printed,
        // value() gives an empty job instead of reading outside the list.
        const PrintJob job = printer.jobs.value(printer.jobs.size() - 1);
        printer.jobs.clear();
        printer.targets.clear();
        printer.textJobs.clear();
        return job;
    }
    static void expectSamePages(const PrintJob& a, const PrintJob& b)
    {
        EXPECT_EQ(a.text, b.text);
        EXPECT_EQ(a.fontName, b.fontName);
        EXPECT_EQ(a.pointSize, b.pointSize);
        // A foot is a function and cannot be compared itself, so both are called for the same
        // page, 2 of 3. The assertion before that keeps an empty one from being called; it leaves
        // this helper only, not the test.
        ASSERT_TRUE(a.foot && b.foot);
        EXPECT_EQ(a.foot(2, 3), b.foot(2, 3));
    }
};

TEST_P(KeepingButtonsTest, PreviewAndPrintDialogShowTheSamePagesAsTheDirectPrinting)
{
    openText(6, 4242);
    const PrintJob reference = direct();

    click(button("BottoneAnteprima"));
    ASSERT_EQ(printer.previews.size(), 1);
    expectSamePages(printer.previews[0], reference);
    EXPECT_TRUE(printer.jobs.isEmpty());

    // Cancelled: nothing printed.
    click(button("BottoneStampaSu"));
    EXPECT_EQ(printer.printerDialogs, 1);
    EXPECT_TRUE(printer.jobs.isEmpty());

    // The click before this found no choice in the list, which counts as Cancel. Now one is
    // waiting, with a printer name and three copies, and both must reach the print target.
    printer.printerChoices.append(PrintTarget::printer(QStringLiteral("Corridoio"), 3));
    click(button("BottoneStampaSu"));
    ASSERT_EQ(printer.jobs.size(), 1);
    expectSamePages(printer.jobs[0], reference);
    EXPECT_EQ(printer.targets[0].kind, PrintTarget::Kind::NamedPrinter);
    EXPECT_EQ(printer.targets[0].name, QStringLiteral("Corridoio"));
    EXPECT_EQ(printer.targets[0].copies, 3);
    EXPECT_TRUE(dialogs.shown.isEmpty());
}

TEST_P(KeepingButtonsTest, SalvaPdfWritesTheSamePagesIntoTheFileChosen)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        ZELMORA_SKIP_UNLESS_CI("pdftotext is missing");
    QtPrinter pdfPrinter(dialogs);
    // The recording printer hands PDF jobs on to the real one, so the job can be checked as usual
    // while a true file is written.
    printer.pdfWriter = &pdfPrinter;
    openText(5, 99);
    const PrintJob reference = direct();
    const bool correction = QString::fromLatin1(GetParam().suffix) == QLatin1String("Correzione");

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("per la classe.pdf"));
    dialogs.savePaths.append(path);
    click(button("BottoneSalvaPdf"));

    // Offered in the Documents folder under a name that says what the sheet is, and the day.
    ASSERT_EQ(dialogs.suggestedPaths.size(), 1);
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    EXPECT_EQ(dialogs.suggestedPaths[0],
              QDir(documents).filePath(QStringLiteral("scheda-addizioni%1-%2.pdf")
                                           .arg(correction ? QStringLiteral("-correzione") : QString(),
                                                QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")))));
    ASSERT_TRUE(QFile::exists(path));
    // Nothing but the chosen file may be left in the folder, so a temporary file left behind would
    // fail here.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("per la classe.pdf")});
    ASSERT_EQ(printer.jobs.size(), 1);
    expectSamePages(printer.jobs[0], reference);

    // The characters on the paper, in order: the sheet's, then its foot (how wide the gaps between
    // them are is for pdftotext to guess).
    const QString text = zelmora::testing::output(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    EXPECT_EQ(withoutBlanks(text), withoutBlanks(reference.text + reference.foot(1, 1)));
    EXPECT_TRUE(text.contains(shownCode()));
    EXPECT_EQ(dialogs.shown.size(), 1);   // the save dialog, no message
}

TEST_P(KeepingButtonsTest, ACancelledSaveOrAFolderThatCannotBeWrittenChangesNothing)
{
    QtPrinter pdfPrinter(dialogs);
    printer.pdfWriter = &pdfPrinter;
    openText(2, 7);
    const QString sheet = sheetText();
    const QString code = shownCode();

    // An empty path stands for Cancel in the save dialog. That dialog is itself recorded in
    // dialogs.shown, which is why one entry is expected below although no message appears.
    dialogs.savePaths.append(QString());   // cancelled
    click(button("BottoneSalvaPdf"));
    EXPECT_TRUE(printer.jobs.isEmpty());
    EXPECT_EQ(dialogs.shown.size(), 1);

    // A "folder" that is a file: not even root can write there.
    QTemporaryDir folder;
    const QString notAFolder = folder.filePath(QStringLiteral("documento"));
    {
        QFile file(notAFolder);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("gi\xc3\xa0 qui");
    }
    const QString path = notAFolder + QStringLiteral("/scheda.pdf");
    dialogs.savePaths.append(path);
    click(button("BottoneSalvaPdf"));
    // Three entries in all: the cancelled save dialog, the second save dialog, and the message
    // that the file could not be written.
    ASSERT_EQ(dialogs.shown.size(), 3);
    EXPECT_FALSE(dialogs.shown[2].question);
    EXPECT_EQ(dialogs.shown[2].title, QStringLiteral("Salva PDF"));
    EXPECT_TRUE(dialogs.shown[2].text.startsWith(QStringLiteral("Non riesco a salvare il file\n") + path));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("documento")});
    EXPECT_EQ(sheetText(), sheet);
    EXPECT_EQ(shownCode(), code);
    EXPECT_EQ(app->nav().stack(), QStringList{kWindow});
}

// The last argument names the two runs, since GoogleTest allows no empty names: the first
// character of "" is zero and gives "sheet", that of "Correzione" gives "correction".
INSTANTIATE_TEST_SUITE_P(SheetAndCorrection, KeepingButtonsTest,
                         ::testing::Values(KeepCase{"", "btnCD"}, KeepCase{"Correzione", "Command1"}),
                         [](const auto& info) { return std::string(*info.param.suffix ? "correction" : "sheet"); });

TEST_F(SheetKeepingTest, PictureSheetMenuKeepsTheSamePageAsStampa)
{
    auto* sheet = openPicture(4, 2026);
    ASSERT_NE(sheet, nullptr);
    trigger(QStringLiteral("mnustampa"));
    trigger(QStringLiteral("BottoneAnteprima"));
    printer.printerChoices.append(PrintTarget::printer(QStringLiteral("Aula 2"), 1));
    trigger(QStringLiteral("BottoneStampaSu"));
    ASSERT_EQ(printer.jobs.size(), 2);
    ASSERT_EQ(printer.previews.size(), 1);
    // The recorded pages of both jobs must be equal: the first came from Stampa, the second from
    // the printer chosen in the dialog.
    EXPECT_EQ(printer.pages[0], printer.pages[1]);
    for (const PrintJob& job : {printer.jobs[1], printer.previews[0]}) {
        EXPECT_EQ(job.widget, printer.jobs[0].widget);
        EXPECT_EQ(job.part, sheet->printedPart());
        EXPECT_EQ(job.foot(1, 1), printer.jobs[0].foot(1, 1));
    }
    EXPECT_EQ(printer.targets[1].name, QStringLiteral("Aula 2"));

    // The save is cancelled, so the suggested name can be checked without writing a file; the
    // number of jobs stays at 2.
    dialogs.savePaths.append(QString());
    trigger(QStringLiteral("BottoneSalvaPdf"));
    ASSERT_EQ(dialogs.suggestedPaths.size(), 1);
    EXPECT_TRUE(dialogs.suggestedPaths[0].endsWith(
        QStringLiteral("/scheda-leggi-decine-e-unita-%1.pdf").arg(QDate::currentDate().toString(Qt::ISODate))));
    EXPECT_EQ(printer.jobs.size(), 2);
}

// The production printer: the preview shows as many pages as the PDF of the same job holds.
TEST_F(SheetKeepingTest, ThePreviewShowsAsManyPagesAsArePrinted)
{
    for (const char* tool : {"pdfinfo", "pdftotext"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            ZELMORA_SKIP_UNLESS_CI(std::string(tool) + " is missing");
    openText(5, 3);
    // Another number of rows or columns makes new numbers. Their values do not matter here, only
    // that the sheet grows beyond one page, so any draws are allowed.
    withAnyDraws([this] { click(QStringLiteral("OptionRighe(5)")); });
    withAnyDraws([this] { click(QStringLiteral("OptionColonne(5)")); });
    click(QStringLiteral("OptionCarattere(2)"));
    click(QStringLiteral("btnCD"));
    ASSERT_EQ(printer.jobs.size(), 1);
    const PrintJob job = printer.jobs[0];

    QtPrinter real(dialogs);
    // Stays at -1 if the dialog is never found, and then cannot equal the number of printed pages.
    int previewed = -1;
    // The dialog opens once the spooler has named its default printer.
    QTimer poll;
    // Started before preview(), because the dialog runs its own event loop and the calls after
    // preview() wait until it is closed. Each tick looks for the preview widget and returns if it
    // is not there yet.
    poll.start(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog || !dialog->findChild<QPrintPreviewWidget*>()) return;
        poll.stop();
        auto* pages = dialog->findChild<QPrintPreviewWidget*>();
        ASSERT_NE(pages, nullptr);
        // The page count is read after the preview has been laid out again, so that it belongs to
        // this job.
        pages->updatePreview();
        previewed = pages->pageCount();
        dialog->close();
    });
    real.preview(top(), job);

    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("scheda.pdf"));
    ASSERT_TRUE(real.print(job, PrintTarget::pdf(pdf)));
    static const QRegularExpression pagesLine(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption);
    // If pdfinfo prints no such line, the captured text is empty and becomes 0, so the check for
    // more than one page fails. More than one is needed because a single page carries no "pagina"
    // in its foot.
    const int printed = pagesLine.match(zelmora::testing::output(QStringLiteral("pdfinfo"), {pdf})).captured(1).toInt();
    EXPECT_GT(printed, 1);
    EXPECT_EQ(previewed, printed);
    // Every page says which it is.
    const QString text = zelmora::testing::output(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    for (int page = 1; page <= printed; ++page)
        EXPECT_TRUE(text.contains(QStringLiteral("pagina %1 di %2").arg(page).arg(printed))) << page;
}

TEST_F(SheetKeepingTest, TheNewControlsFitAtEveryScreenSize)
{
    for (const QSize size : {QSize(1280, 800), QSize(1920, 1080), QSize(3840, 2160)}) {
        SCOPED_TRACE(size.width());
        window().resize(size);
        // Lets the resize and the layout take effect before anything is measured; the same is done
        // again after each page is opened.
        QCoreApplication::processEvents();
        openText(2, 1);
        QCoreApplication::processEvents();
        EXPECT_EQ(layoutProblems(top()), "");
        for (const char* name :
             {"BottoneAnteprima", "BottoneSalvaPdfCorrezione", "TextCodice", "BottoneRicrea", "EtichettaCodice"}) {
            QWidget* control = find<QWidget>(QString::fromLatin1(name));
            ASSERT_NE(control, nullptr);
            EXPECT_TRUE(control->isVisible()) << name;
            // The caption is not cut off.
            if (auto* b = qobject_cast<QAbstractButton*>(control)) {
                // Measures the caption in the button's own font; a text wider than the button
                // would be cut.
                EXPECT_LE(b->fontMetrics().horizontalAdvance(b->text()), b->width()) << name;
            }
        }
        // The page is unloaded so that the next one is opened afresh, and in the next round laid
        // out for the new window size.
        app->nav().unload(kWindow);
        settle();
        for (int number = 1; number <= 4; ++number) {
            openPicture(number, 1);
            QCoreApplication::processEvents();
            EXPECT_EQ(layoutProblems(top(), {"Text2", "Line1*", "Label1*", "Shape*"}), "") << number;
            app->nav().unload(top()->objectName());
            settle();
        }
    }
}

}   // namespace
