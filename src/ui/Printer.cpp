// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Printer.h"

#include "ui/BusyJob.h"
#include "ui/DialogScale.h"
#include "ui/PreviewWindow.h"

#include <QAbstractTextDocumentLayout>
#include <QFontDatabase>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextDocument>
#include <QWidget>

namespace zelmora {

namespace {

// Room left around the text on the paper: some spoolers report no margins of their own.
constexpr double kMarginMillimetres = 15;
// The foot of the page: small type, in a band of its own below the sheet.
constexpr double kFooterPoints = 8;
constexpr double kFooterBandLines = 2.5;

bool defaultPrinterReady(QPrinter& printer)
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) return false;
    printer.setPrinterName(info.printerName());
    return printer.isValid();
}

// Points the printer at the target; false when there is no such printer.
bool aimAt(QPrinter& printer, const PrintTarget& target)
{
    printer.setDocName(QStringLiteral("Zelmora"));
    switch (target.kind) {
    case PrintTarget::Kind::DefaultPrinter: return defaultPrinterReady(printer);
    case PrintTarget::Kind::NamedPrinter:
        if (QPrinterInfo::printerInfo(target.name).isNull()) return false;
        printer.setPrinterName(target.name);
        printer.setCopyCount(std::max(1, target.copies));
        return printer.isValid();
    case PrintTarget::Kind::PdfFile:
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(target.name);
        return true;
    }
    return false;
}

// The font asked for, or, where it is not installed, the sans serif the screens use.
QFont printFont(const QString& family, double pointSize)
{
    QFont font(QFontDatabase::hasFamily(family) ? family : QStringLiteral("Arial"));
    font.setPointSizeF(pointSize);
    return font;
}

bool finished(QPainter& painter, QPrinter& printer)
{
    const bool ended = painter.end();
    return ended && printer.printerState() != QPrinter::Error && printer.printerState() != QPrinter::Aborted;
}

// The sheet stands in `page` (paint rectangle, in printer pixels), the foot in the band below it.
struct PageAreas {
    QRectF sheet;
    QRectF foot;
};

PageAreas areasOf(QPrinter& printer, const PrintJob& job)
{
    const QSizeF page = printer.pageLayout().paintRectPixels(printer.resolution()).size();
    if (!job.foot) return {QRectF(QPointF(0, 0), page), {}};
    const QFontMetricsF metrics(printFont(QStringLiteral("Arial"), kFooterPoints), &printer);
    const double band = metrics.height() * kFooterBandLines;
    return {QRectF(0, 0, page.width(), page.height() - band), QRectF(0, page.height() - band, page.width(), band)};
}

void paintFoot(QPainter& painter, QPrinter& printer, const PrintJob& job, const QRectF& foot, int page, int pages)
{
    if (!job.foot) return;
    painter.save();
    painter.setFont(QFont(printFont(QStringLiteral("Arial"), kFooterPoints), &printer));
    painter.setPen(Qt::black);
    painter.drawText(foot, Qt::AlignLeft | Qt::AlignBottom, job.foot(page, pages));
    painter.restore();
}

bool paintText(QPrinter& printer, const PrintJob& job)
{
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    const PageAreas areas = areasOf(printer, job);

    // The text is laid out on the printer itself, one page of the document per sheet of paper;
    // a line that would straddle two sheets moves to the next. Lines come broken already; one
    // still too wide for the paper goes on below rather than being cut off.
    QTextDocument document;
    document.documentLayout()->setPaintDevice(&printer);
    document.setDefaultFont(printFont(job.fontName, job.pointSize));
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    document.setDefaultTextOption(option);
    document.setDocumentMargin(0);
    const QSizeF page = areas.sheet.size();
    document.setPageSize(page);
    // setPlainText reads CR LF as one line end.
    document.setPlainText(job.text);

    const int pages = document.pageCount();
    for (int i = 0; i < pages; ++i) {
        if (i > 0 && !printer.newPage()) break;
        painter.save();
        painter.translate(0, -i * page.height());
        document.drawContents(&painter, QRectF(QPointF(0, i * page.height()), page));
        painter.restore();
        paintFoot(painter, printer, job, areas.foot, i + 1, pages);
    }
    return finished(painter, printer);
}

bool paintWidget(QPrinter& printer, const PrintJob& job)
{
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    const PageAreas areas = areasOf(printer, job);
    // The widget paints itself straight onto the paper, enlarged as a whole, so its text and its
    // shapes stay sharp; the picture stands centred across the page.
    const QSizeF fitted = QSizeF(job.part.size()).scaled(areas.sheet.size(), Qt::KeepAspectRatio);
    painter.save();
    painter.translate((areas.sheet.width() - fitted.width()) / 2.0, 0);
    painter.scale(fitted.width() / job.part.width(), fitted.height() / job.part.height());
    job.widget->render(&painter, QPoint(), QRegion(job.part));
    painter.restore();
    paintFoot(painter, printer, job, areas.foot, 1, 1);
    return finished(painter, printer);
}

}   // namespace

bool QtPrinter::makePages(QPrinter& printer, const PrintJob& job)
{
    if (job.widget) {
        if (job.part.isEmpty()) return false;
        printer.setPageOrientation(job.part.width() > job.part.height() ? QPageLayout::Landscape
                                                                        : QPageLayout::Portrait);
    }
    printer.setPageMargins(QMarginsF(kMarginMillimetres, kMarginMillimetres, kMarginMillimetres, kMarginMillimetres),
                           QPageLayout::Millimeter);
    return job.widget ? paintWidget(printer, job) : paintText(printer, job);
}

bool QtPrinter::print(const PrintJob& job, const PrintTarget& target)
{
    const auto now = [&] {
        QPrinter printer(QPrinter::HighResolution);
        return aimAt(printer, target) && makePages(printer, job);
    };
    if (!job.widget) return runWhileBusy(now);
    // A widget paints only where widgets live, so this job stays on the window's thread: the busy
    // cursor shows before it starts, and the window is painted again as soon as the page is sent.
    // (A recorded picture replayed on another thread comes out in type of the wrong size.)
    const BusyCursor busy;
    return now();
}

std::optional<PrintTarget> QtPrinter::choosePrinter(QWidget* parent)
{
    QPrinter printer(QPrinter::HighResolution);
    defaultPrinterReady(printer);
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("Stampa su"));
    // One sheet is printed whole: no page ranges, no selection.
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    scaleDialog(dialog, parent);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
        return PrintTarget::pdf(printer.outputFileName());
    return PrintTarget::printer(printer.printerName(), printer.copyCount());
}

void QtPrinter::preview(QWidget* parent, const PrintJob& job)
{
    QPrinter printer(QPrinter::HighResolution);
    defaultPrinterReady(printer);
    printer.setDocName(QStringLiteral("Zelmora"));
    PreviewWindow window(
        printer, parent, [&job](QPrinter* paper) { makePages(*paper, job); },
        [this, &job](QWidget* over) {
            if (const std::optional<PrintTarget> target = choosePrinter(over)) print(job, *target);
        });
    window.exec();
}

}   // namespace zelmora
