// SPDX-License-Identifier: GPL-3.0-or-later
// "Stampa" on FormRiepilogo printing for real, through the production printer to the private
// spooler of scripts/with-printer: a visit with more questions missed than a sheet holds comes
// out on one page, the first questions in order and how many more there were.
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

#include <QAbstractButton>
#include <QFile>
#include <QLineEdit>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using namespace zelmora;
using namespace zelmora::testing;

namespace {

TEST(SummaryRealPrintingTest, AVisitOfManyMissedQuestionsComesOutOnOnePage)
{
    const QString pdfDir = spoolerPdfFolder();
    if (pdfDir.isEmpty()) ZELMORA_SKIP_UNLESS_CI(noSpooler());
    ASSERT_FALSE(QPrinterInfo::defaultPrinter().isNull());
    for (const char* tool : {"pdfinfo", "pdftotext"})
        ASSERT_FALSE(QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) << tool << " is missing";

    SeededRandom random(20240611);
    RecordingSoundPlayer sound;
    ScriptedDialogs dialogs;
    QtPrinter printer;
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
    // The questions printed and the ones counted make the sixty.
    EXPECT_EQ(text.count(QStringLiteral("giusta:")) + rest.captured(1).toInt(), 60) << text.toStdString();
    QFile::remove(pdf);
    window->reject();
}

}   // namespace
