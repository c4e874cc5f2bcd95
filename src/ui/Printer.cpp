// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Printer.h"

#include "ui/BusyJob.h"
#include "ui/DialogScale.h"
#include "ui/Dialogs.h"
#include "ui/PageMaker.h"
#include "ui/PreviewWindow.h"
#include "ui/PrintAndTell.h"

#include <QCoreApplication>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QWidget>

#include <algorithm>
#include <memory>

namespace zelmora {

namespace {

// What the print dialog chose, on the printer.
void applyChoices(QPrinter& printer, const PrintTarget& target)
{
    printer.setCopyCount(std::max(1, target.copies));
    if (target.pageSize) printer.setPageSize(*target.pageSize);
    if (target.orientation) printer.setPageOrientation(*target.orientation);
    if (target.sides) {
        switch (*target.sides) {
        case PrintTarget::Sides::OneSided: printer.setDuplex(QPrinter::DuplexNone); break;
        case PrintTarget::Sides::LongEdge: printer.setDuplex(QPrinter::DuplexLongSide); break;
        case PrintTarget::Sides::ShortEdge: printer.setDuplex(QPrinter::DuplexShortSide); break;
        }
    }
    if (target.colour) printer.setColorMode(*target.colour ? QPrinter::Color : QPrinter::GrayScale);
}

// Points the printer at the target; false when there is no such printer.
bool aimAt(QPrinter& printer, const PrintTarget& target)
{
    printer.setDocName(QStringLiteral("Zelmora"));
    switch (target.kind) {
    case PrintTarget::Kind::DefaultPrinter: {
        const QPrinterInfo info = QPrinterInfo::defaultPrinter();
        if (info.isNull()) return false;
        printer.setPrinterName(info.printerName());
        break;
    }
    case PrintTarget::Kind::NamedPrinter:
        if (QPrinterInfo::printerInfo(target.name).isNull()) return false;
        printer.setPrinterName(target.name);
        break;
    case PrintTarget::Kind::PdfFile:
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(target.name);
        break;
    }
    applyChoices(printer, target);
    return printer.isValid();
}

PrintTarget::Sides sidesOf(QPrinter::DuplexMode duplex)
{
    switch (duplex) {
    case QPrinter::DuplexLongSide: return PrintTarget::Sides::LongEdge;
    case QPrinter::DuplexShortSide: return PrintTarget::Sides::ShortEdge;
    default: return PrintTarget::Sides::OneSided;
    }
}

}   // namespace

QtPrinter::QtPrinter(Dialogs& dialogs, std::chrono::milliseconds answerWithin)
    : dialogs_(dialogs),
      answerWithin_(answerWithin),
      jobs_(std::make_unique<JobPool>())
{}

QtPrinter::~QtPrinter() = default;

bool QtPrinter::finishJobs(std::chrono::milliseconds within)
{
    return jobs_->finish(within);
}

int QtPrinter::abandonedJobsRunning()
{
    return jobs_->abandonedRunning();
}

PrintOutcome QtPrinter::print(const PrintJob& job, const PrintTarget& target)
{
    // A widget paints only where widgets live: its picture is taken here, and the paper, the
    // spooler and the sending are the worker's. The job holds copies of its own of all it uses;
    // of the widget it reads nothing but the picture, for the widget may be gone by then.
    const auto picture = std::make_shared<const QImage>(job.widget ? pictureForPaper(job) : QImage());
    if (job.widget && picture->isNull()) return false;
    bool busy = false;
    const std::optional<bool> done = jobs_->runWithinLimit(
        [job, target, picture](JobProgress& progress) {
            QPrinter printer(QPrinter::HighResolution);
            if (!aimAt(printer, target)) return false;
            progress.alive();
            if (progress.abandoned()) return false;
            return paintPages(printer, job, job.widget ? picture.get() : nullptr, [&] {
                progress.alive();
                // Nobody waits for it any more: it is not sent when the spooler wakes.
                if (progress.abandoned()) printer.abort();
            });
        },
        answerWithin_, &busy);
    if (done) return *done;
    return PrintOutcome::of(busy ? PrintOutcome::Kind::Busy : PrintOutcome::Kind::NoAnswer);
}

std::shared_ptr<QPrinter> QtPrinter::readyPrinter(QWidget* parent, const QString& unable)
{
    const QPointer<QWidget> over(parent);
    // Made by the job, and taken from it only when it ends in time; otherwise it is the job's.
    const auto made = std::make_shared<std::shared_ptr<QPrinter>>();
    bool busy = false;
    const std::optional<bool> done = jobs_->runWithinLimit(
        [made](JobProgress& progress) {
            // A printer is made with the spooler's default printer and what that printer takes
            // (paper, sides, colour), asked of the spooler...
            auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
            printer->setDocName(QStringLiteral("Zelmora"));
            progress.alive();
            // ... as are the printers the print dialog lists.
            if (!progress.abandoned()) QPrinterInfo::availablePrinterNames();
            *made = std::move(printer);
            return true;
        },
        answerWithin_, &busy);
    // The window answers input meanwhile: it may have been closed.
    if (parent && !over) return nullptr;
    if (!done) {
        // Another job is still waited for: the busy cursor says so.
        if (!busy) dialogs_.inform(over, printTitle(), noAnswerMessage(unable));
        return nullptr;
    }
    return *made;
}

std::optional<PrintTarget> QtPrinter::choosePrinter(QWidget* parent)
{
    const std::shared_ptr<QPrinter> printer = readyPrinter(
        parent, QCoreApplication::translate("zelmora::QtPrinter", "non si pu\u00f2 aprire la finestra di stampa"));
    if (!printer) return std::nullopt;
    // Qt's print dialog asks the spooler for its printers again as it opens, on the window's
    // thread, and waits for the answer: it opens only now that the spooler has just answered.
    QPrintDialog dialog(printer.get(), parent);
    dialog.setWindowTitle(QCoreApplication::translate("zelmora::QtPrinter", "Stampa su"));
    // One sheet is printed whole: no page ranges, no selection.
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    scaleDialog(dialog, parent);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    PrintTarget target = printer->outputFormat() == QPrinter::PdfFormat && !printer->outputFileName().isEmpty()
                             ? PrintTarget::pdf(printer->outputFileName())
                             : PrintTarget::printer(printer->printerName(), printer->copyCount());
    // Everything the dialog lets the teacher choose goes with the job.
    target.pageSize = printer->pageLayout().pageSize();
    target.orientation = printer->pageLayout().orientation();
    target.sides = sidesOf(printer->duplex());
    target.colour = printer->colorMode() == QPrinter::Color;
    return target;
}

void QtPrinter::preview(QWidget* parent, const PrintJob& job)
{
    const QPointer<QWidget> painted(job.widget);
    const std::shared_ptr<QPrinter> printer =
        readyPrinter(parent, QCoreApplication::translate("zelmora::QtPrinter", "non si pu\u00f2 mostrare l'anteprima"));
    // The widget to paint may have gone with its window while the spooler was asked.
    if (!printer || (job.widget && !painted)) return;
    // The preview paints on the printer made above without asking the spooler anything more.
    PreviewWindow window(
        *printer, parent, [&job](QPrinter* paper) { paintPages(*paper, job); },
        [this, &job](QWidget* over) {
            if (const std::optional<PrintTarget> target = choosePrinter(over))
                printAndTell(*this, dialogs_, over, job, *target);
        });
    window.exec();
}

}   // namespace zelmora
