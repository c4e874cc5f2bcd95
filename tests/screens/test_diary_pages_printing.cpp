// SPDX-License-Identifier: GPL-3.0-or-later
// "Stampa" on the teacher's diary printing for real, through the production printer to the private
// spooler of scripts/with-printer: a pupil's page for the parents' meeting comes out on one page,
// with the date and page at its foot and the colours of the facts on it.
#include "app/DiaryGridLogic.h"
#include "app/FormDiario.h"
#include "app/ScreenRegistry.h"
#include "base/App.h"
#include "base/MainWindow.h"
#include "diary/Diary.h"
#include "support/NeededOnCi.h"
#include "support/RecordingSoundPlayer.h"
#include "support/ScriptedDialogs.h"
#include "support/SeededRandom.h"
#include "support/SpoolerPdfs.h"
#include "ui/Platform.h"
#include "ui/Printer.h"
#include "worksheets/generators/SheetFooter.h"

#include <QAbstractButton>
#include <QDate>
#include <QFile>
#include <QImage>
#include <QPrinterInfo>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace zelmora;
using namespace zelmora::testing;

namespace {

// One pupil with a missed fact is put in a new diary, her page is opened and "Stampa" is pressed
// with a real mouse click. What reaches the spooler folder is then examined from outside with the
// pdf tools: its page count, its text and its rendered pixels.
TEST(DiaryRealPrintingTest, APupilsPageComesOutOnOnePage)
{
    const QString pdfDir = spoolerPdfFolder();
    if (pdfDir.isEmpty()) ZELMORA_SKIP_UNLESS_CI(noSpooler());
    ASSERT_FALSE(QPrinterInfo::defaultPrinter().isNull());
    // Looked for before anything is printed, so a missing tool fails under its own name and not
    // later as an empty text or image.
    for (const char* tool : {"pdfinfo", "pdftotext", "pdftoppm"})
        ASSERT_FALSE(QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) << tool << " is missing";

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    diary::Diary diary;
    ASSERT_EQ(diary.open(folder.filePath(QStringLiteral("diario.sqlite"))), diary::OpenStatus::Ok);
    const qint64 classId = diary.addClass(QStringLiteral("1A")).id;
    const qint64 anna = diary.addPupil(classId, QStringLiteral("Anna"), 0).id;
    // In both sessions 12 is given before the right 13, so 8+5 stands as a missed fact. The colour
    // check at the end relies on it.
    for (int i = 0; i < 2; ++i) {
        diary::Answer answer;
        answer.session = diary.startSession(anna);
        answer.exercise = QStringLiteral("Form21");
        answer.fact = QStringLiteral("8+5");
        answer.given = {QStringLiteral("12"), QStringLiteral("13")};
        ASSERT_FALSE(diary.record(answer).isEmpty());
    }
    diary.flush();

    SeededRandom random(20250304);
    RecordingSoundPlayer sound;
    ScriptedDialogs dialogs;
    QtPrinter printer(dialogs);
    // Only the printer is the production one; chance, sound and dialogs are test doubles. All are
    // declared before the App, so they are destroyed after it.
    Platform platform{random, sound, dialogs, printer, Speaker::none()};
    QTemporaryDir sounds;
    App app(platform, screenRegistry(), sounds.path(), [] {});
    app.nav().window().resize(1280, 800);
    app.nav().window().show();
    Page* menu = app.nav().show(QStringLiteral("FormMenu"));
    ASSERT_NE(menu, nullptr);
    auto* page = new FormDiario(*menu, diary);
    page->open();
    page->findChild<QRadioButton*>(QStringLiteral("OptionVista(1)"))->click();
    ASSERT_EQ(page->shownPupil(), anna);

    // Taken before the click, so that newPdfSince() can tell this print from files already in the
    // folder.
    const PdfFiles before = pdfsIn(pdfDir);
    QTest::mouseClick(page->findChild<QAbstractButton*>(QStringLiteral("BottoneStampa")), Qt::LeftButton);
    const QString pdf = newPdfSince(pdfDir, before);
    ASSERT_FALSE(pdf.isEmpty());

    const QString info = output(QStringLiteral("pdfinfo"), {pdf});
    // Multiline, because pdfinfo writes one field to a line and "Pages:" is not the first. Without
    // a match captured(1) is empty, which fails the comparison too.
    static const QRegularExpression pages(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption);
    EXPECT_EQ(pages.match(info).captured(1), QStringLiteral("1")) << info.toStdString();
    // The foot, as the worksheets and the riepilogo have it: the date and the page.
    const QString text = output(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    const QDate today = QDate::currentDate();
    const QString foot = QString::fromStdString(worksheets::italianDate(today.day(), today.month(), today.year()))
                         + QStringLiteral("   pagina 1 di 1");
    EXPECT_TRUE(text.simplified().contains(foot.simplified())) << text.toStdString();

    // The missed fact's red is on the paper.
    QTemporaryDir images;
    const QString prefix = images.filePath(QStringLiteral("page"));
    // With -singlefile pdftoppm adds no page number to the name, so the image is exactly the
    // prefix plus ".png".
    output(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("50"), QStringLiteral("-png"),
                                        QStringLiteral("-singlefile"), pdf, prefix});
    const QImage paper(prefix + QStringLiteral(".png"));
    ASSERT_FALSE(paper.isNull()) << "pdftoppm made no image";
    const QColor missed = QColor::fromRgb(QRgb(0xFF000000u | diary::masteryColour(diary::Mastery::Sbagliato)));
    int near = 0;
    for (int y = 0; y < paper.height(); ++y)
        for (int x = 0; x < paper.width(); ++x) {
            const QColor seen = paper.pixelColor(x, y);
            // The sum is compared before it is added, so each pixel counts 0 or 1. Channel
            // differences of 10, 15 and 10 make 35 and count; 20, 15 and 10 make 45 and do not.
            // The margin lets smoothed edges through.
            near += std::abs(seen.red() - missed.red()) + std::abs(seen.green() - missed.green())
                        + std::abs(seen.blue() - missed.blue())
                    < 40;
        }
    EXPECT_GT(near, 4) << "the missed fact is not on the paper";
    QFile::remove(pdf);
    // The page works on the diary, so it is dismissed before the diary closes.
    page->reject();
    diary.close();
}

}   // namespace
