// SPDX-License-Identifier: GPL-3.0-or-later
// Printing for real: "Stampa scheda" and "Stampa correzione" on the worksheet window go through
// the production printer to the system's default printer. scripts/with-printer runs a spooler of
// its own whose default printer writes PDFs, and says in ZELMORA_PDF_DIR where they land; the text
// of each PDF is read back with pdftotext and compared with what the window printed. Every page
// ends with the date, the sheet's code and, over several pages, its number.
#include "app/ScreenRegistry.h"
#include "base/App.h"
#include "base/MainWindow.h"
#include "random/SheetRandom.h"
#include "support/NeededOnCi.h"
#include "support/RecordingSoundPlayer.h"
#include "support/ScriptedDialogs.h"
#include "support/ScriptedRandom.h"
#include "support/SpoolerPdfs.h"
#include "ui/BusyJob.h"
#include "ui/Platform.h"
#include "worksheets/FormStampa.h"
#include "worksheets/PictureSheetWindow.h"
#include "worksheets/PrintableText.h"
#include "worksheets/SheetOutput.h"
#include "worksheets/SheetTextBox.h"
#include "worksheets/generators/PictureSheetNumbers.h"
#include "worksheets/generators/SheetCode.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTransform>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <signal.h>
#include <thread>

using namespace zelmora;
using namespace zelmora::testing;

namespace {

// The non-empty lines of a text, one a line, each without its blanks: the printed page keeps the
// characters of a line and their order, while the widths of the gaps in a proportional font are
// for pdftotext to guess.
std::string linesWithoutBlanks(const QString& text)
{
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\n|\f"));
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    QStringList lines;
    for (QString line : text.split(lineEnd))
        if (line.remove(blanks); !line.isEmpty()) lines.append(line);
    return lines.join(QLatin1Char('\n')).toStdString();
}

// The text of a PDF read back page by page without the foot of each page, after checking that
// each page's last line is its foot: `code` and, over several pages, "pagina i di n".
QString withoutFeet(const QString& pdfText, const QString& code)
{
    QStringList pages = pdfText.split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
    QStringList kept;
    for (int i = 0; i < pages.size(); ++i) {
        QStringList lines = pages[i].split(QLatin1Char('\n'));
        while (!lines.isEmpty() && lines.last().trimmed().isEmpty()) lines.removeLast();
        const QString foot = lines.isEmpty() ? QString() : lines.takeLast().simplified();
        EXPECT_TRUE(foot.contains(QStringLiteral("codice ") + code)) << "page " << i + 1 << ": " << foot.toStdString();
        if (pages.size() > 1) {
            EXPECT_TRUE(foot.endsWith(QStringLiteral("pagina %1 di %2").arg(i + 1).arg(pages.size())))
                << "page " << i + 1 << ": " << foot.toStdString();
        }
        kept.append(lines.join(QLatin1Char('\n')));
    }
    // A form feed after each page, as pdftotext writes them.
    return kept.join(QLatin1Char('\f')) + QLatin1Char('\f');
}

class RealPrintingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        pdfDir_ = spoolerPdfFolder();
        if (pdfDir_.isEmpty()) ZELMORA_SKIP_UNLESS_CI(noSpooler());
        ASSERT_FALSE(QPrinterInfo::defaultPrinter().isNull())
            << "the spooler of scripts/with-printer has no default printer";
        ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) << "pdftotext is missing";
        ASSERT_TRUE(QDir().mkpath(pdfDir_));

        ASSERT_TRUE(sounds_.isValid());
        // The items of the sheets: a fixed, varied sequence.
        for (int i = 0; i < 1000; ++i) random_.push(std::fmod(0.137 + i * 0.6180339887, 1.0));
        app_ = std::make_unique<App>(platform_, screenRegistry(), sounds_.path(), [] {});
        app_->nav().window().resize(1280, 800);
        app_->nav().window().show();
    }

    void TearDown() override
    {
        app_.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void click(const QString& name)
    {
        auto* button = app_->nav().window().findChild<QAbstractButton*>(name);
        ASSERT_NE(button, nullptr) << name.toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
    }

    // Runs `press` and gives the path of the PDF the job made; empty, and a test failure, when
    // none came.
    QString printToPdf(const std::function<void()>& press)
    {
        const PdfFiles before = pdfsIn(pdfDir_);
        press();
        return newPdfSince(pdfDir_, before);
    }

    // Presses `button` and gives the text of the PDF the job made, page by page (a form feed
    // after each page). The PDF is removed once read.
    QString printAndReadBack(const QString& button)
    {
        const QString made = printToPdf([&] { click(button); });
        if (made.isEmpty()) return {};
        const QString text =
            output(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), made, QStringLiteral("-")});
        QFile::remove(made);
        return text;
    }

    // Presses `button` of `window` with the spooler stopped, and resumes the spooler once the
    // press has returned. The window goes on with its timers meanwhile, and a click half a second
    // into the wait is handled ("grande" chosen). The press returns while the spooler is still
    // stopped, well within the minute after which the CUPS client would give up by itself.
    void pressWithTheSpoolerStopped(FormStampa& window, const QString& button)
    {
        const pid_t spooler = static_cast<pid_t>(spoolerProcess());
        ASSERT_GT(spooler, 0) << "scripts/with-printer did not say which process is the spooler";
        auto* grande = window.findChild<QAbstractButton*>(QStringLiteral("OptionCarattere(2)"));
        ASSERT_NE(grande, nullptr);
        ASSERT_NE(window.dimensioneCarattere(), 14);

        int ticks = 0;
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
        timer.start(100);
        // A click on "grande" half a second into the job, as the window system delivers one.
        QTimer::singleShot(500, grande, [grande] {
            const QPointF centre = QRectF(grande->rect()).center();
            const QPointF global = grande->mapToGlobal(centre);
            for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
                QCoreApplication::postEvent(
                    grande,
                    new QMouseEvent(type, centre, global, Qt::LeftButton,
                                    type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier));
        });

        ASSERT_EQ(kill(spooler, SIGSTOP), 0);
        // Resumed whatever happens below.
        auto resume = qScopeGuard([spooler] { kill(spooler, SIGCONT); });
        QElapsedTimer waited;
        waited.start();
        click(button);
        const qint64 took = waited.elapsed();
        resume.dismiss();
        ASSERT_EQ(kill(spooler, SIGCONT), 0);

        EXPECT_GE(ticks, 10) << "the window's timer stood still for " << took << " ms";
        EXPECT_EQ(window.dimensioneCarattere(), 14) << "the click during the job was not handled";
        EXPECT_LT(took, 30'000) << "the press waited for the spooler";
    }

    // The PDF holds the text as the window printed it: the same lines, in order, broken at the
    // same blanks, over more than one page.
    void expectPrinted(const QString& pdfText, const QString& boxText, int width)
    {
        const QString wrapped = wrapForPrinting(boxText, width);
        EXPECT_EQ(linesWithoutBlanks(pdfText), linesWithoutBlanks(wrapped));
        EXPECT_GT(pdfText.count(QLatin1Char('\f')), 1) << "the sheet fits on one page";
        // The rows are wider than the printing width, so some were broken.
        EXPECT_GT(std::count(wrapped.begin(), wrapped.end(), QLatin1Char('\n')),
                  std::count(boxText.begin(), boxText.end(), QLatin1Char('\n')));
        // Every item of the sheet, an item being what stands between wide gaps of its row.
        static const QRegularExpression gap(QStringLiteral(" {3,}"));
        const QString printed = QString::fromStdString(linesWithoutBlanks(pdfText)).remove(QLatin1Char('\n'));
        int items = 0;
        for (const QString& row : boxText.split(QStringLiteral("\r\n")).mid(3))
            for (const QString& item : row.split(gap, Qt::SkipEmptyParts)) {
                ++items;
                EXPECT_TRUE(printed.contains(QString(item).remove(QLatin1Char(' '))))
                    << "missing item " << item.toStdString();
            }
        EXPECT_EQ(items, 25 * 6);
    }

    QString pdfDir_;
    ScriptedRandom random_;
    RecordingSoundPlayer sound_;
    ScriptedDialogs dialogs_;
    // A spooler silent this long loses the job's wait.
    QtPrinter printer_{dialogs_, std::chrono::seconds(5)};
    Platform platform_{random_, sound_, dialogs_, printer_, Speaker::none()};
    QTemporaryDir sounds_;
    std::unique_ptr<App> app_;
};

TEST_F(RealPrintingTest, SheetAndCorrectionOf25RowsAnd6ColumnsReachThePrinter)
{
    app_->state.TipoScheda = 5;
    auto* window = qobject_cast<FormStampa*>(app_->nav().show(QStringLiteral("formStampa")));
    ASSERT_NE(window, nullptr);
    click(QStringLiteral("OptionRighe(5)"));
    click(QStringLiteral("OptionColonne(5)"));
    ASSERT_EQ(window->righe(), 25);
    ASSERT_EQ(window->colonne(), 6);
    auto* sheet = window->findChild<SheetTextBox*>(QStringLiteral("txtCD"));
    auto* correction = window->findChild<SheetTextBox*>(QStringLiteral("TextCor"));
    ASSERT_TRUE(sheet && correction);

    const QString code = window->codice();
    ASSERT_EQ(code.size(), 8);
    expectPrinted(withoutFeet(printAndReadBack(QStringLiteral("btnCD")), code), textWithCrLf(*sheet),
                  FormStampa::kLarghezzaScheda);
    expectPrinted(withoutFeet(printAndReadBack(QStringLiteral("Command1")), code),
                  markedHeading(textWithCrLf(*correction), QStringLiteral("CORREZIONE")),
                  FormStampa::kLarghezzaCorrezione);
    EXPECT_TRUE(dialogs_.shown.isEmpty());
}

// "Salva PDF…" writes what the printer receives: the same words, page by page, feet included.
TEST_F(RealPrintingTest, SalvaPdfHoldsWhatThePrinterReceives)
{
    app_->state.TipoScheda = 28;
    auto* window = qobject_cast<FormStampa*>(app_->nav().show(QStringLiteral("formStampa")));
    ASSERT_NE(window, nullptr);
    click(QStringLiteral("OptionRighe(5)"));
    click(QStringLiteral("OptionColonne(3)"));
    const QString printed = printAndReadBack(QStringLiteral("Command1"));

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("correzione.pdf"));
    dialogs_.savePaths.append(path);
    click(QStringLiteral("BottoneSalvaPdfCorrezione"));
    ASSERT_TRUE(QFile::exists(path));
    const QString saved = output(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    EXPECT_GT(printed.count(QLatin1Char('\f')), 1);
    EXPECT_EQ(linesWithoutBlanks(saved), linesWithoutBlanks(printed));
    EXPECT_EQ(saved.count(QLatin1Char('\f')), printed.count(QLatin1Char('\f')));
    withoutFeet(saved, window->codice());
}

// The pages of a PDF's text, each without its trailing empty lines.
QStringList pagesOf(const QString& pdfText)
{
    QStringList pages = pdfText.split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
    for (QString& page : pages) {
        QStringList lines = page.split(QLatin1Char('\n'));
        while (!lines.isEmpty() && lines.last().trimmed().isEmpty()) lines.removeLast();
        page = lines.join(QLatin1Char('\n'));
    }
    return pages;
}

// The row of each non-empty line of a text, rows parting at empty lines.
std::vector<int> rowOfEachLine(const QString& text)
{
    std::vector<int> rows;
    int row = 0;
    bool gap = false;
    for (const QString& line :
         QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).split(QLatin1Char('\n'))) {
        if (line.trimmed().isEmpty()) {
            gap = true;
            continue;
        }
        if (gap) ++row;
        gap = false;
        rows.push_back(row);
    }
    return rows;
}

// Every size of type, the sheet and its correction over several pages: each row of the window
// once on paper, in order, whole on one page; the correction says so beside its heading and at
// the foot of every page, the sheet nowhere.
TEST_F(RealPrintingTest, EveryRowOnceWholeOnAPageAndOnlyTheCorrectionMarked)
{
    app_->state.TipoScheda = 5;
    auto* window = qobject_cast<FormStampa*>(app_->nav().show(QStringLiteral("formStampa")));
    ASSERT_NE(window, nullptr);
    click(QStringLiteral("OptionRighe(5)"));
    click(QStringLiteral("OptionColonne(5)"));
    auto* sheet = window->findChild<SheetTextBox*>(QStringLiteral("txtCD"));
    auto* correction = window->findChild<SheetTextBox*>(QStringLiteral("TextCor"));
    ASSERT_TRUE(sheet && correction);
    for (int size = 0; size < 3; ++size) {
        click(QStringLiteral("OptionCarattere(%1)").arg(size));
        const QString code = window->codice();
        for (const bool corrected : {false, true}) {
            SCOPED_TRACE(QStringLiteral("size %1, %2").arg(size).arg(corrected ? "correction" : "sheet").toStdString());
            const QString pdfText = printAndReadBack(corrected ? QStringLiteral("Command1") : QStringLiteral("btnCD"));
            const QStringList pages = pagesOf(pdfText);
            ASSERT_GT(pages.size(), 1);
            for (int i = 0; i < pages.size(); ++i) {
                const QString foot = pages[i].split(QLatin1Char('\n')).constLast();
                EXPECT_EQ(foot.contains(QStringLiteral("CORREZIONE")), corrected)
                    << "page " << i + 1 << ": " << foot.toStdString();
            }
            EXPECT_EQ(pdfText.count(QStringLiteral("CORREZIONE")), corrected ? pages.size() + 1 : 0);

            const QString boxText = textWithCrLf(corrected ? *correction : *sheet);
            const QString expected =
                wrapForPrinting(corrected ? markedHeading(boxText, QStringLiteral("CORREZIONE")) : boxText,
                                corrected ? FormStampa::kLarghezzaCorrezione : FormStampa::kLarghezzaScheda);
            const QString body = withoutFeet(pdfText, code);
            ASSERT_EQ(linesWithoutBlanks(body), linesWithoutBlanks(expected));
            // Where a page ends, a row ends.
            const std::vector<int> rows = rowOfEachLine(expected);
            std::size_t line = 0;
            const QStringList bodies = body.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
            for (int i = 0; i + 1 < bodies.size(); ++i) {
                line += QString::fromStdString(linesWithoutBlanks(bodies[i])).count(QLatin1Char('\n')) + 1;
                ASSERT_LT(line, rows.size());
                EXPECT_NE(rows[line - 1], rows[line]) << "a row is cut at the foot of page " << i + 1;
            }
        }
    }
    EXPECT_TRUE(dialogs_.shown.isEmpty());
}

// The print dialog: A5, turned sideways, two copies. The spooler gets all three.
TEST_F(RealPrintingTest, WhatThePrintDialogChoosesReachesThePaper)
{
    for (const char* tool : {"pdfinfo"})
        ASSERT_FALSE(QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) << tool << " is missing";
    app_->state.TipoScheda = 5;
    ASSERT_NE(app_->nav().show(QStringLiteral("formStampa")), nullptr);
    click(QStringLiteral("OptionRighe(2)"));

    bool chosen = false;
    // The properties of the paper open in a dialog of their own, over the print dialog.
    const auto chooseA5Landscape = [&chosen] {
        QWidget* properties = QApplication::activeModalWidget();
        ASSERT_NE(properties, nullptr);
        auto* size = properties->findChild<QComboBox*>(QStringLiteral("pageSizeCombo"));
        auto* landscape = properties->findChild<QRadioButton*>(QStringLiteral("landscape"));
        ASSERT_TRUE(size && landscape) << "the paper's properties have changed";
        const int a5 = size->findText(QStringLiteral("A5"), Qt::MatchStartsWith);
        ASSERT_GE(a5, 0) << "no A5 among the paper sizes";
        size->setCurrentIndex(a5);
        landscape->click();
        chosen = true;
        QMetaObject::invokeMethod(properties, "accept", Qt::QueuedConnection);
    };
    // The dialog opens once the spooler has named its default printer.
    QTimer poll;
    poll.start(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        poll.stop();
        auto* copies = dialog->findChild<QSpinBox*>(QStringLiteral("copies"));
        auto* properties = dialog->findChild<QAbstractButton*>(QStringLiteral("properties"));
        ASSERT_TRUE(copies && properties) << "the print dialog has changed";
        copies->setValue(2);
        QTimer::singleShot(0, chooseA5Landscape);
        properties->click();
        QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
    });
    const QString pdf = printToPdf([&] { click(QStringLiteral("BottoneStampaSu")); });
    ASSERT_TRUE(chosen);
    ASSERT_FALSE(pdf.isEmpty());
    const QString info = output(QStringLiteral("pdfinfo"), {pdf});
    static const QRegularExpression pagesLine(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption);
    static const QRegularExpression sizeLine(QStringLiteral("^Page size:\\s+([\\d.]+) x ([\\d.]+) pts"),
                                             QRegularExpression::MultilineOption);
    const QRegularExpressionMatch size = sizeLine.match(info);
    ASSERT_TRUE(size.hasMatch()) << info.toStdString();
    // A5 paper, 420 x 595 points, with the sheet printed across it: its heading runs up the page.
    const double width = size.captured(1).toDouble();
    const double height = size.captured(2).toDouble();
    EXPECT_NEAR(std::min(width, height), 419.5, 2) << info.toStdString();
    EXPECT_NEAR(std::max(width, height), 595.3, 2) << info.toStdString();
    static const QRegularExpression heading(
        QStringLiteral("xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">ADDIZIONI<"));
    const QRegularExpressionMatch word =
        heading.match(output(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")}));
    ASSERT_TRUE(word.hasMatch()) << "no heading on the paper";
    const double across = word.captured(3).toDouble() - word.captured(1).toDouble();
    const double down = word.captured(4).toDouble() - word.captured(2).toDouble();
    EXPECT_EQ(down > across, width < height) << "the sheet is not turned sideways on the paper";
    // Two copies: every page twice.
    const int printed = pagesLine.match(info).captured(1).toInt();
    EXPECT_EQ(printed % 2, 0) << info.toStdString();
    const QString text = output(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    const QStringList pages = pagesOf(text);
    ASSERT_EQ(pages.size(), printed);
    for (int i = 0; i < printed / 2; ++i) EXPECT_EQ(pages[i], pages[i + printed / 2]) << "page " << i + 1;
    QFile::remove(pdf);
}

// A spooler that stops answering: the window goes on with its timers and clicks while the job
// waits, then says so in Italian; the sheet is still there, and prints once the spooler is back.
TEST_F(RealPrintingTest, AStoppedSpoolerLeavesTheWindowAnsweringAndIsReported)
{
    app_->state.TipoScheda = 5;
    auto* window = qobject_cast<FormStampa*>(app_->nav().show(QStringLiteral("formStampa")));
    ASSERT_NE(window, nullptr);
    const QString sheetText = window->findChild<SheetTextBox*>(QStringLiteral("txtCD"))->toPlainText();

    pressWithTheSpoolerStopped(*window, QStringLiteral("btnCD"));
    if (HasFatalFailure()) return;
    ASSERT_EQ(dialogs_.shown.size(), 1);
    EXPECT_EQ(dialogs_.shown[0].title, QStringLiteral("Stampa"));
    EXPECT_TRUE(dialogs_.shown[0].text.startsWith(QStringLiteral("La stampante non risponde")))
        << dialogs_.shown[0].text.toStdString();
    EXPECT_EQ(window->findChild<SheetTextBox*>(QStringLiteral("txtCD"))->toPlainText(), sheetText);

    // The job given up ends once the spooler is back, without being sent.
    QElapsedTimer ending;
    ending.start();
    while (printer_.abandonedJobsRunning() > 0 && ending.elapsed() < 60'000) QTest::qWait(100);
    EXPECT_EQ(printer_.abandonedJobsRunning(), 0);
    EXPECT_TRUE(output(QStringLiteral("lpstat"), {QStringLiteral("-o")}).trimmed().isEmpty());
    const QString text = printAndReadBack(QStringLiteral("btnCD"));
    EXPECT_TRUE(text.contains(window->codice())) << text.toStdString();
    EXPECT_EQ(dialogs_.shown.size(), 1);
}

// The print dialog and the preview: what they need of the spooler is asked off the window's
// thread, so a spooler that has stopped answering leaves the window answering; after the wait one
// plain message says what could not open, and neither opens while the spooler is silent. Once it
// is back, both open again.
struct SilentSpoolerCase {
    const char* button;
    const char* message;
    const char* opens;   // the window the button opens when the spooler answers
};

class RealPrintingDialogsTest : public RealPrintingTest, public ::testing::WithParamInterface<SilentSpoolerCase> {};

TEST_P(RealPrintingDialogsTest, AStoppedSpoolerLeavesTheWindowAnsweringAndOpensNothing)
{
    app_->state.TipoScheda = 5;
    auto* window = qobject_cast<FormStampa*>(app_->nav().show(QStringLiteral("formStampa")));
    ASSERT_NE(window, nullptr);
    const QString opens = QString::fromLatin1(GetParam().opens);
    // Every window that opens over the sheet, closed at once.
    QStringList opened;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (QWidget* open = QApplication::activeModalWidget()) {
            opened.append(qobject_cast<QPrintDialog*>(open) ? QStringLiteral("QPrintDialog") : open->objectName());
            open->close();
        }
    });
    poll.start(20);

    pressWithTheSpoolerStopped(*window, QString::fromLatin1(GetParam().button));
    if (HasFatalFailure()) return;
    EXPECT_TRUE(opened.isEmpty()) << opened.join(QLatin1Char(' ')).toStdString();
    ASSERT_EQ(dialogs_.shown.size(), 1);
    EXPECT_EQ(dialogs_.shown[0].title, QStringLiteral("Stampa"));
    EXPECT_EQ(dialogs_.shown[0].text,
              QStringLiteral("La stampante non risponde: %1.\nNon si \u00e8 perso niente: controlla che la stampante "
                             "sia accesa e collegata, poi riprova.")
                  .arg(QString::fromUtf8(GetParam().message)));

    // What was asked of the spooler ends once it is back; then the window opens.
    EXPECT_TRUE(printer_.finishJobs(std::chrono::seconds(60)));
    click(QString::fromLatin1(GetParam().button));
    EXPECT_EQ(opened, QStringList{opens});
    EXPECT_EQ(dialogs_.shown.size(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    PrintDialogAndPreview, RealPrintingDialogsTest,
    ::testing::Values(SilentSpoolerCase{"BottoneStampaSu", "non si pu\u00f2 aprire la finestra di stampa",
                                        "QPrintDialog"},
                      SilentSpoolerCase{"BottoneAnteprima", "non si pu\u00f2 mostrare l'anteprima", "FormAnteprima"}),
    [](const auto& info) { return std::string(info.param.button); });

// --- the end of the program while the spooler holds a job ----------------------------------------

// The program itself (tests/probes/exit_while_printing.cpp) asked to end, through its window's close
// request and its exit question, while the stopped spooler holds its print job: while the window
// still waits for the job, and after the window has given the job up and said so. The spooler
// stays stopped until the program has ended: the program ends within its bounded wait for the
// printing, with status 0, and the sanitizers it runs under report nothing.
struct ExitCase {
    const char* when;
    bool told;   // the window said that the printer does not answer before the question
};

class RealPrintingExitTest : public ::testing::TestWithParam<ExitCase> {};

TEST_P(RealPrintingExitTest, TheProgramEndsWhileAStoppedSpoolerHoldsItsJob)
{
    if (spoolerPdfFolder().isEmpty()) ZELMORA_SKIP_UNLESS_CI(noSpooler());
    const pid_t spooler = static_cast<pid_t>(spoolerProcess());
    ASSERT_GT(spooler, 0) << "scripts/with-printer did not say which process is the spooler";
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // The settings the program reads and writes are a home of its own.
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::MergedChannels);

    ASSERT_EQ(kill(spooler, SIGSTOP), 0);
    auto resume = qScopeGuard([spooler] { kill(spooler, SIGCONT); });
    program.start(QStringLiteral(ZELMORA_EXIT_PROBE), {QString::fromLatin1(GetParam().when)});
    ASSERT_TRUE(program.waitForStarted()) << program.errorString().toStdString();
    QByteArray log;
    QElapsedTimer clock;
    clock.start();
    qint64 asked = -1;
    // The CUPS client gives up on a silent spooler by itself after a minute: a program that waited
    // for its job would end by then too, so the wait stops short of it.
    const bool ended = QTest::qWaitFor(
        [&] {
            log += program.readAll();
            if (asked < 0 && log.contains("asking to end")) asked = clock.elapsed();
            return program.state() == QProcess::NotRunning;
        },
        50'000);
    const qint64 endedAt = clock.elapsed();
    if (!ended) {
        program.kill();
        program.waitForFinished();
    }
    resume.dismiss();
    kill(spooler, SIGCONT);
    log += program.readAll();

    const std::string text = log.toStdString();
    ASSERT_TRUE(ended) << "the program did not end:\n" << text;
    ASSERT_GE(asked, 0) << "the program was never asked to end:\n" << text;
    EXPECT_EQ(log.contains("told \"La stampante non risponde"), GetParam().told) << text;
    EXPECT_LT(endedAt - asked, 20'000) << "the program waited for its job:\n" << text;
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << text;
    EXPECT_EQ(program.exitCode(), 0) << text;
    for (const char* report : {"Sanitizer", "runtime error", "the program did not end"})
        EXPECT_EQ(text.find(report), std::string::npos) << text;
}

INSTANTIATE_TEST_SUITE_P(WhileWaitingAndAfterGivingUp, RealPrintingExitTest,
                         ::testing::Values(ExitCase{"during", false}, ExitCase{"after", true}),
                         [](const auto& info) { return std::string(info.param.when); });

// --- picture worksheets -------------------------------------------------------------------------

// Dark enough to be ink rather than the paper or the soft edge of a line.
bool ink(const QImage& image, int x, int y)
{
    return qGray(image.pixel(x, y)) < 160;
}

int inkIn(const QImage& image, const QRect& area)
{
    int count = 0;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) count += ink(image, x, y);
    return count;
}

QRect inkBounds(const QImage& image)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (ink(image, x, y)) bounds |= QRect(x, y, 1, 1);
    return bounds;
}

// The paper above the line at its foot: up from the bottom, past the blank paper, past the foot's
// ink, to the first row of blank paper above it.
QImage withoutFoot(const QImage& paper)
{
    const auto blankRow = [&](int y) {
        for (int x = 0; x < paper.width(); ++x)
            if (ink(paper, x, y)) return false;
        return true;
    };
    int y = paper.height() - 1;
    while (y > 0 && blankRow(y)) --y;
    while (y > 0 && !blankRow(y)) --y;
    return paper.copy(0, 0, paper.width(), y);
}

class RealPictureSheetTest : public RealPrintingTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override
    {
        RealPrintingTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        for (const char* tool : {"pdfinfo", "pdftoppm"})
            ASSERT_FALSE(QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) << tool << " is missing";
    }

    // The one page of a PDF as a grey image; a test failure when the PDF has another number of pages.
    QImage onlyPage(const QString& pdf)
    {
        static const QRegularExpression pages(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption);
        const QRegularExpressionMatch match = pages.match(output(QStringLiteral("pdfinfo"), {pdf}));
        EXPECT_TRUE(match.hasMatch()) << "pdfinfo cannot read " << pdf.toStdString();
        EXPECT_EQ(match.captured(1), QStringLiteral("1")) << "pages of the printed sheet";
        QTemporaryDir images;
        const QString prefix = images.filePath(QStringLiteral("page"));
        output(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-gray"),
                                            QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf, prefix});
        return QImage(prefix + QStringLiteral(".png"));
    }
};

// The page that comes out of the printer is the window's page: every cell where the window has
// it, with ink in it, and blank paper between the four columns and between the two rows.
TEST_P(RealPictureSheetTest, StampaPrintsTheEightCellsOnOnePage)
{
    const QString name = QString::fromLatin1(GetParam());
    // The sheets of words get the longest words there are.
    const bool words = name == QLatin1String("formStampa1") || name == QLatin1String("formStampa2");
    if (words) {
        std::uint32_t seed = 0;
        for (;; ++seed) {
            SheetRandom same(seed);
            const auto numeri = worksheets::ottoNumeriDiversi(same);
            const auto has = [&](int n) { return std::find(numeri.begin(), numeri.end(), n) != numeri.end(); };
            if (has(14) && has(17) && has(19)) break;
        }
        random_.clear();
        random_.pushDraw(static_cast<int>(seed), static_cast<int>(worksheets::kSeedCount));
    }
    auto* sheet = qobject_cast<PictureSheetWindow*>(app_->nav().show(name));
    ASSERT_NE(sheet, nullptr);
    QCoreApplication::processEvents();
    const QRect part = sheet->printedPart();
    const QImage screen = sheet->canvas()->grab(part).toImage();
    auto* stampa = sheet->findChild<QAction*>(QStringLiteral("mnustampa"));
    ASSERT_NE(stampa, nullptr);

    const QString pdf = printToPdf([stampa] { stampa->trigger(); });
    ASSERT_FALSE(pdf.isEmpty());
    QImage paper = onlyPage(pdf);
    const QString text = output(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    EXPECT_TRUE(text.contains(QStringLiteral("codice ") + sheet->codice())) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("pagina")));
    QFile::remove(pdf);
    ASSERT_FALSE(paper.isNull()) << "pdftoppm made no image";
    // The wide page is printed across the paper turned sideways: turned back, it reads as on screen.
    ASSERT_GT(paper.height(), paper.width()) << "the sheet of paper";
    paper = paper.transformed(QTransform().rotate(90));
    paper = withoutFoot(paper);

    // The same ink on screen and on paper, one scale across and down.
    const QRect onScreen = inkBounds(screen);
    const QRect onPaper = inkBounds(paper);
    ASSERT_FALSE(onScreen.isEmpty());
    ASSERT_FALSE(onPaper.isEmpty()) << "the printed page is blank";
    const double sx = double(onPaper.width()) / onScreen.width();
    const double sy = double(onPaper.height()) / onScreen.height();
    EXPECT_NEAR(sx, sy, 0.03 * sx) << "the page is stretched";
    const auto toPaper = [&](const QRect& r) {
        const QPointF topLeft = onPaper.topLeft() + QPointF(r.topLeft() - part.topLeft() - onScreen.topLeft()) * sx;
        return QRectF(topLeft, QSizeF(r.size()) * sx).toAlignedRect();
    };

    std::array<QRect, PictureSheetWindow::kCells> cells;
    for (int k = 0; k < PictureSheetWindow::kCells; ++k) {
        QWidget* picture = sheet->findChild<QWidget*>(Page::indexed(QStringLiteral("Frame1"), k));
        if (!picture) picture = sheet->findChild<QWidget*>(Page::indexed(QStringLiteral("Image1"), k));
        auto* box = sheet->findChild<QLineEdit*>(Page::indexed(QStringLiteral("Text1"), k));
        ASSERT_TRUE(picture && box) << "cell " << k;
        cells[std::size_t(k)] = toPaper(picture->geometry() | box->geometry());
        EXPECT_GT(inkIn(paper, cells[std::size_t(k)]), 20) << "cell " << k << " is empty on paper";
        if (words) {
            // The word stands whole inside its box, paper showing on both sides of it: a word too
            // long for its box would be scrolled and cut at an edge.
            const QRect boxOnPaper = toPaper(box->geometry()).intersected(paper.rect());
            const QRect written = inkBounds(paper.copy(boxOnPaper));
            ASSERT_FALSE(written.isEmpty()) << box->text().toStdString() << " is not on the paper";
            EXPECT_GT(written.left(), 1) << box->text().toStdString();
            EXPECT_LT(written.right(), boxOnPaper.width() - 2) << box->text().toStdString();
        }
    }
    // Two rows of four: the gaps between the columns and between the rows are blank paper.
    constexpr int edge = 2;   // pixels of a line's soft edge
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 3; ++column) {
            const QRect& left = cells[std::size_t(4 * row + column)];
            const QRect& right = cells[std::size_t(4 * row + column + 1)];
            const QRect gap(QPoint(left.right() + edge, left.top()), QPoint(right.left() - edge, left.bottom()));
            ASSERT_GT(gap.width(), 0) << "columns " << column << " and " << column + 1 << " touch";
            EXPECT_EQ(inkIn(paper, gap), 0)
                << "ink between columns " << column << " and " << column + 1 << " of row " << row;
        }
    const QRect between(QPoint(cells[0].left(), cells[0].bottom() + edge),
                        QPoint(cells[3].right(), cells[4].top() - edge));
    ASSERT_GT(between.height(), 0) << "the rows touch";
    EXPECT_EQ(inkIn(paper, between), 0) << "ink between the rows";
    EXPECT_TRUE(dialogs_.shown.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(FourWindows, RealPictureSheetTest,
                         ::testing::Values("formStampa1", "formStampa2", "formStampa3", "formStampa4"),
                         [](const auto& info) { return std::string(info.param); });

}   // namespace
