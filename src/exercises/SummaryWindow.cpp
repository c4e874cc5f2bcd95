// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/SummaryWindow.h"

#include "base/App.h"
#include "base/Page.h"
#include "exercises/SummaryText.h"
#include "ui/Button.h"
#include "ui/DialogScale.h"
#include "ui/FocusFrame.h"
#include "ui/PrintAndTell.h"
#include "ui/TwipsLayout.h"
#include "worksheets/SheetOutput.h"
#include "worksheets/generators/SheetFooter.h"

#include <QApplication>
#include <QDate>
#include <QLabel>
#include <QPlainTextEdit>

#include <algorithm>

namespace zelmora {

namespace {

const QString kPrintFont = QStringLiteral("Arial");
constexpr double kPrintPoints = 14;
const FontSpec kCountsFont{QStringLiteral("Arial"), 20, true};
const FontSpec kListFont{QStringLiteral("Arial"), 18, true};
const FontSpec kButtonFont{QStringLiteral("Arial"), 14.25, true};

// In twips within kDesign, 8400 by 5700. The left margin is 300, and the counts, the list and
// "Chiudi" all end at 8100 (6195 + 1905 for the button), which leaves 300 on the right as well. A
// change of width has to keep these sums.
constexpr QRect kCounts{300, 210, 7800, 690};
constexpr QRect kList{300, 1020, 7800, 3480};
constexpr QRect kStampa{300, 4740, 1905, 750};
constexpr QRect kChiudi{6195, 4740, 1905, 750};

// Adds up the lengths first, one more per line for its break, so that a list of a thousand
// questions is built without the text being moved again and again as it grows.
QString joined(const std::vector<std::string>& lines)
{
    std::string text;
    std::size_t size = 0;
    for (const std::string& line : lines) size += line.size() + 1;
    text.reserve(size);
    for (const std::string& line : lines) {
        if (!text.empty()) text += '\n';
        text += line;
    }
    return QString::fromStdString(text);
}

}   // namespace

// The order matters: words_ is filled before the body runs, the title is set before printedText
// reads it back, and build comes last because it needs the words. Screen and paper therefore carry
// the same title. What printing needs later is stored here as text and two counts, since the
// summary itself is not kept.
SummaryWindow::SummaryWindow(Page& over, const QString& exercise, const record::Summary& summary)
    : PageDialog(over, QStringLiteral("FormRiepilogo"), kDesign),
      words_(words())
{
    setWindowTitle(exercise.isEmpty() ? tr("Riepilogo") : tr("Riepilogo - %1").arg(exercise));
    printed_ = record::printedText(windowTitle().toStdString(), summary, words_);
    listed_ = summary.missed.size();
    missed_ = summary.missedCount;
    build(summary);
}

// Each phrase is written out as a literal inside tr, where Qt's translation tools can find it. The
// %1 and %2 are left in place here: they are filled in later, when the numbers are known.
record::SummaryWords SummaryWindow::words()
{
    const auto text = [](const QString& translated) { return translated.toStdString(); };
    record::SummaryWords words;
    words.counts = text(tr("Giuste: %1     Sbagliate: %2"));
    words.givenOne = text(tr("risposta data: "));
    words.givenMany = text(tr("risposte date: "));
    words.empty = text(tr("(vuoto)"));
    words.moreAnswers = text(tr("(e altre %1)"));
    words.right = text(tr("risposta giusta: "));
    words.oneMoreQuestion = text(tr("... e un'altra domanda."));
    words.moreQuestions = text(tr("... e altre %1 domande."));
    words.toReview = text(tr("Da ripassare:"));
    words.noAnswer = text(tr("Ancora nessuna risposta."));
    words.noneWrong = text(tr("Nessuna risposta sbagliata."));
    words.page = text(tr("pagina %1 di %2"));
    return words;
}

void SummaryWindow::build(const record::Summary& summary)
{
    auto* counts = new QLabel(QString::fromStdString(record::countsLine(summary, words_)), this);
    counts->setObjectName(QStringLiteral("EtichettaConteggio"));
    counts->setAlignment(Qt::AlignCenter);
    counts->setWordWrap(true);
    twips().place(counts, kCounts);
    twips().setFont(counts, kCountsFont);

    // The list keeps the desktop's colours for reading, and scrolls when it is long; the pupil
    // cannot change it.
    auto* list = new QPlainTextEdit(this);
    list->setObjectName(QStringLiteral("TestoRiepilogo"));
    list->setReadOnly(true);
    // Tab passes over the list and a click does not give it the focus, so the keyboard stays with
    // the buttons.
    list->setFocusPolicy(Qt::NoFocus);
    list->setAccessibleName(tr("domande sbagliate"));
    // Set explicitly, since a child widget would otherwise take its colours from the window.
    list->setPalette(QApplication::palette());
    list->setAutoFillBackground(true);
    list->setPlainText(joined(record::missedLines(summary, words_)));
    twips().place(list, kList);
    twips().setFont(list, kListFont);

    auto* stampa = new Button(tr("Stampa"), this);
    stampa->setObjectName(QStringLiteral("BottoneStampa"));
    stampa->setPicture(QStringLiteral(":/pictures/stampante.svg"));
    // An auto-default button becomes the dialog's default while it has the focus. Switched off, it
    // leaves Enter to "Chiudi" even when the focus is on "Stampa".
    stampa->setAutoDefault(false);
    twips().place(stampa, kStampa);
    twips().setFont(stampa, kButtonFont);
    connect(stampa, &QPushButton::clicked, this, [this] { Stampa(); });
    stampa->setAccessibleName(tr("stampa il riepilogo"));

    // Enter and Escape close the window, as "Chiudi" does.
    auto* chiudi = new Button(tr("Chiudi"), this);
    chiudi->setObjectName(QStringLiteral("BottoneChiudi"));
    chiudi->setDefault(true);
    chiudi->setAccessibleName(tr("chiudi il riepilogo"));
    twips().place(chiudi, kChiudi);
    twips().setFont(chiudi, kButtonFont);
    connect(chiudi, &QPushButton::clicked, this, [this] { accept(); });
    // The list's scroll bar and its menu (Copia, Seleziona tutto) grow with the page too.
    scaleDialog(*this, &page());
    // The frame is given a function rather than a number, so it can ask for the scale in force at
    // the time.
    new FocusFrame(this, [this] { return twips().scale(); });
    twips().relayout();
}

void SummaryWindow::Stampa()
{
    // One page, through the same page maker as the worksheets: the questions that do not fit are
    // counted on its last line.
    PrintJob job = PrintJob::ofText(kPrintFont, kPrintPoints, QString::fromStdString(printed_));
    // One row is one question: the text parts a question from its answers with U+2028, not with a
    // line end, so the rows counted below match listed_.
    job.rowPerLine = true;
    job.nameLine = true;
    job.countedRows = static_cast<int>(listed_);
    // `shown` is the number of questions that fitted on the page. It is set against all those
    // missed, not just those listed: with 40 missed and 12 printed the last line counts 28 more,
    // and with all printed it is empty. The values are captured by copy, so the function does not
    // depend on the window still being there.
    job.closingLine = [missed = missed_, words = words_](int shown) {
        const auto printed = static_cast<std::size_t>(shown);
        return printed < missed ? QString::fromStdString(record::moreQuestions(missed - printed, words)) : QString();
    };
    // Read once, so that day, month and year belong to the same date even around midnight.
    const QDate today = QDate::currentDate();
    const std::string date = worksheets::sheetDate(sheetWords(), today.day(), today.month(), today.year());
    job.foot = [date, words = words_](int page, int pages) {
        return QString::fromStdString(record::printedFoot(date, page, pages, words));
    };
    // As with the text worksheets, a print that fails goes on silently: the window stays. A
    // spooler that does not answer is reported.
    Platform& platform = page().app().platform;
    printAndTell(platform.printer, platform.dialogs, this, job, PrintTarget::defaultPrinter());
}

}   // namespace zelmora
