// Printing for real: "Stampa scheda" and "Stampa correzione" on the worksheet window go through
// the production printer to the system's default printer. scripts/with-printer runs a spooler of
// its own whose default printer writes PDFs, and says in ZELMORA_PDF_DIR where they land; the text
// of each PDF is read back with pdftotext and compared with what the window printed.
#include "app/App.h"
#include "app/MainWindow.h"
#include "ui/Platform.h"
#include "worksheets/FormStampa.h"
#include "worksheets/PrintableText.h"
#include "worksheets/SheetTextBox.h"

#include <QAbstractButton>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <algorithm>
#include <map>
#include <memory>

using namespace zelmora;

namespace {

// How long a job may take through the spooler before the test gives up on it.
constexpr int kJobLimitMs = 120'000;

// Runs a program and gives its standard output; empty when it fails.
QString output(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60'000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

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

class RealPrintingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        pdfDir_ = qEnvironmentVariable("ZELMORA_PDF_DIR");
        if (pdfDir_.isEmpty())
            GTEST_SKIP() << "no print spooler to print to: scripts/with-printer starts one (it needs root, cupsd and "
                            "cups-pdf) and sets ZELMORA_PDF_DIR; real printing is NOT tested in this run";
        ASSERT_FALSE(QPrinterInfo::defaultPrinter().isNull()) << "the spooler of scripts/with-printer has no default printer";
        ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) << "pdftotext is missing";
        ASSERT_TRUE(QDir().mkpath(pdfDir_));

        ASSERT_TRUE(sounds_.isValid());
        // The items of the sheets: a fixed, varied sequence.
        for (int i = 0; i < 1000; ++i) random_.push(std::fmod(0.137 + i * 0.6180339887, 1.0));
        app_ = std::make_unique<App>(platform_, sounds_.path(), [] {});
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

    std::map<QString, QDateTime> pdfsNow() const
    {
        std::map<QString, QDateTime> files;
        for (const QFileInfo& info : QDir(pdfDir_).entryInfoList({QStringLiteral("*.pdf")}, QDir::Files))
            files[info.absoluteFilePath()] = info.lastModified();
        return files;
    }

    // Presses `button` and gives the text of the PDF the job made, page by page (a form feed
    // after each page). The PDF is removed once read.
    QString printAndReadBack(const QString& button)
    {
        const auto before = pdfsNow();
        click(button);
        QElapsedTimer waited;
        waited.start();
        QString made;
        while (waited.elapsed() < kJobLimitMs) {
            QTest::qWait(250);
            // The job is done when the spooler holds no job and a new PDF is there.
            if (!output(QStringLiteral("lpstat"), {QStringLiteral("-o")}).trimmed().isEmpty()) continue;
            for (const auto& [path, modified] : pdfsNow()) {
                const auto old = before.find(path);
                if (old == before.end() || old->second != modified) made = path;
            }
            if (!made.isEmpty()) break;
        }
        EXPECT_FALSE(made.isEmpty()) << "no PDF appeared in " << pdfDir_.toStdString();
        if (made.isEmpty()) return {};
        const QString text = output(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), made, QStringLiteral("-")});
        QFile::remove(made);
        return text;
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
                EXPECT_TRUE(printed.contains(QString(item).remove(QLatin1Char(' ')))) << "missing item " << item.toStdString();
            }
        EXPECT_EQ(items, 25 * 6);
    }

    QString pdfDir_;
    ScriptedRandom random_;
    RecordingSoundPlayer sound_;
    ScriptedDialogs dialogs_;
    QtPrinter printer_;
    Platform platform_{random_, sound_, dialogs_, printer_};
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

    expectPrinted(printAndReadBack(QStringLiteral("btnCD")), textWithCrLf(*sheet), FormStampa::kLarghezzaScheda);
    expectPrinted(printAndReadBack(QStringLiteral("Command1")), textWithCrLf(*correction), FormStampa::kLarghezzaCorrezione);
    EXPECT_TRUE(dialogs_.shown.isEmpty());
}

} // namespace
