// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Printer.h"

#include "ui/BusyJob.h"
#include "ui/DialogScale.h"
#include "ui/PageMaker.h"
#include "ui/PreviewWindow.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QWidget>

#include <algorithm>
#include <memory>

namespace zelmora {

namespace {

// The default printer's name, asked of the spooler off the window's thread; empty when there is
// none or the spooler does not answer in time.
QString defaultPrinterName(std::chrono::milliseconds answerWithin)
{
    auto name = std::make_shared<QString>();
    const std::optional<bool> found = runWithinLimit(
        [name](JobProgress&) {
            *name = QPrinterInfo::defaultPrinterName();
            return true;
        },
        answerWithin);
    return found ? *name : QString();
}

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

PrintOutcome QtPrinter::print(const PrintJob& job, const PrintTarget& target)
{
    // A widget paints only where widgets live: its picture is taken here, and the paper, the
    // spooler and the sending are the worker's.
    const auto picture = std::make_shared<const QImage>(job.widget ? pictureForPaper(job) : QImage());
    if (job.widget && picture->isNull()) return false;
    bool busy = false;
    const std::optional<bool> done = runWithinLimit(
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

std::optional<PrintTarget> QtPrinter::choosePrinter(QWidget* parent)
{
    QPrinter printer(QPrinter::HighResolution);
    const QString name = defaultPrinterName(answerWithin_);
    if (!name.isEmpty()) printer.setPrinterName(name);
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("Stampa su"));
    // One sheet is printed whole: no page ranges, no selection.
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    scaleDialog(dialog, parent);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    PrintTarget target = printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()
                             ? PrintTarget::pdf(printer.outputFileName())
                             : PrintTarget::printer(printer.printerName(), printer.copyCount());
    // Everything the dialog lets the teacher choose goes with the job.
    target.pageSize = printer.pageLayout().pageSize();
    target.orientation = printer.pageLayout().orientation();
    target.sides = sidesOf(printer.duplex());
    target.colour = printer.colorMode() == QPrinter::Color;
    return target;
}

void QtPrinter::preview(QWidget* parent, const PrintJob& job)
{
    QPrinter printer(QPrinter::HighResolution);
    const QString name = defaultPrinterName(answerWithin_);
    if (!name.isEmpty()) printer.setPrinterName(name);
    printer.setDocName(QStringLiteral("Zelmora"));
    PreviewWindow window(
        printer, parent, [&job](QPrinter* paper) { paintPages(*paper, job); },
        [this, &job](QWidget* over) {
            if (const std::optional<PrintTarget> target = choosePrinter(over)) print(job, *target);
        });
    window.exec();
}

}   // namespace zelmora
