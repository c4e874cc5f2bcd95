// SPDX-License-Identifier: GPL-3.0-or-later
// "Stampa" on FormRiepilogo printing for real, through the production printer to the private
// spooler of scripts/with-printer: a visit with more questions missed than a sheet holds comes
// out on one page, filled with the first questions in order and closed by how many more there
// were, with a line for the name and the date at its foot.
#include "app/ScreenRegistry.h"
#include "base/App.h"
#include "base/MainWindow.h"
#include "exercises/ExerciseScreen.h"
#include "exercises/SummaryWindow.h"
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
#include <QLineEdit>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

using namespace zelmora;
using namespace zelmora::testing;

namespace {

TEST(SummaryRealPrintingTest, AVisitOfManyMissedQuestionsComesOutOnOnePage)
{
    const QString pdfDir = spoolerPdfFolder();
    if (pdfDir.isEmpty()) ZELMORA_SKIP_UNLESS_CI(noSpooler());
    ASSERT_FALSE(QPrinterInfo::defaultPrinter().isNull());
    for (const char* tool : {"pdfinfo", "pdftotext", "pdftoppm"})
        ASSERT_FALSE(QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) << tool << " is missing";

    SeededRandom random(20240611);
    RecordingSoundPlayer sound;
    ScriptedDialogs dialogs;
    QtPrinter printer(dialogs);
    Platform platform{random, sound, dialogs, printer, Speaker::none()};
    QTemporaryDir sounds;
    App app(platform, screenRegistry(), sounds.path(), [] {});
    app.state.AttendiBottone = false;
    app.nav().window().resize(1280, 800);
    app.nav().window().show();

    // Sixty additions, each answered wrong once, then right.
    auto* screen = qobject_cast<ExerciseScreen*>(app.nav().show(QStringLiteral("Form21")));
    ASSERT_NE(screen, nullptr);
    auto* text1 = screen->findChild<QLineEdit*>(QStringLiteral("Text1"));
    QString first;
    for (int i = 0; i < 60; ++i) {
        if (i == 0) first = screen->findChild<QWidget*>(QStringLiteral("EtichettaNumero"))->property("text").toString();
        for (const bool right : {false, true}) {
            text1->setText(QString::number(screen->expected() + (right ? 0 : 1)));
            QTest::keyClick(text1, Qt::Key_Return);
        }
    }
    ASSERT_EQ(screen->answerRecord().summary().missedCount, 60u);

    screen->Riepilogo();
    auto* window = screen->findChild<SummaryWindow*>(QStringLiteral("FormRiepilogo"));
    ASSERT_NE(window, nullptr);
    const PdfFiles before = pdfsIn(pdfDir);
    QTest::mouseClick(window->findChild<QAbstractButton*>(QStringLiteral("BottoneStampa")), Qt::LeftButton);
    const QString pdf = newPdfSince(pdfDir, before);
    ASSERT_FALSE(pdf.isEmpty());

    static const QRegularExpression pages(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption);
    EXPECT_EQ(pages.match(output(QStringLiteral("pdfinfo"), {pdf})).captured(1), QStringLiteral("1"));
    const QString text = output(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    EXPECT_TRUE(text.contains(QStringLiteral("Riepilogo - addizioni"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Giuste: 60"))) << text.toStdString();
    EXPECT_TRUE(text.contains(first.simplified())) << text.toStdString();
    static const QRegularExpression more(QStringLiteral("e altre (\\d+) domande"));
    const QRegularExpressionMatch rest = more.match(text);
    ASSERT_TRUE(rest.hasMatch()) << text.toStdString();
    // The questions printed and the ones counted make the sixty; each says what was answered and
    // what was right, in words a parent reads right.
    const int printed = int(text.count(QStringLiteral("risposta giusta:")));
    EXPECT_EQ(printed + rest.captured(1).toInt(), 60) << text.toStdString();
    EXPECT_EQ(text.count(QStringLiteral("risposta data:")), printed) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("sbagliate:"))) << text.toStdString();
    // A page like the worksheets': a line for the name, and the date and page at its foot.
    static const QRegularExpression name(QStringLiteral("^Nome _{20,}$"), QRegularExpression::MultilineOption);
    EXPECT_TRUE(name.match(text).hasMatch()) << text.toStdString();
    const QDate today = QDate::currentDate();
    const QString foot = QString::fromStdString(worksheets::italianDate(today.day(), today.month(), today.year()))
                         + QStringLiteral("   pagina 1 di 1");
    QStringList lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty()) lines.removeLast();
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.last().simplified(), foot.simplified());

    // The list fills the page: below the line that counts the rest, less room is left than one
    // more question (two lines of 14 points) would take, besides the band of the foot.
    QTemporaryDir images;
    const QString prefix = images.filePath(QStringLiteral("page"));
    output(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-gray"),
                                        QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf, prefix});
    const QImage paper(prefix + QStringLiteral(".png"));
    ASSERT_FALSE(paper.isNull()) << "pdftoppm made no image";
    std::vector<bool> inked(std::size_t(paper.height()), false);
    for (int y = 0; y < paper.height(); ++y)
        for (int x = 0; x < paper.width() && !inked[std::size_t(y)]; ++x)
            inked[std::size_t(y)] = qGray(paper.pixel(x, y)) < 160;
    int footTop = paper.height() - 1;
    while (footTop > 0 && !inked[std::size_t(footTop)]) --footTop;
    while (footTop > 0 && inked[std::size_t(footTop)]) --footTop;
    int listBottom = footTop;
    while (listBottom > 0 && !inked[std::size_t(listBottom)]) --listBottom;
    // 72 dots an inch: a pixel is a point. Two lines of 14 points and the foot's band of 20.
    EXPECT_LT(footTop - listBottom, 2 * 14 * 1.2 + 20 + 6) << "the page is left empty below the list";
    QFile::remove(pdf);
    window->reject();
}

}   // namespace
