// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Printer.h"

#include "ui/BusyJob.h"

#include <QAbstractTextDocumentLayout>
#include <QFontDatabase>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextDocument>
#include <QWidget>

namespace zelmora {

namespace {

// Room left around the text on the paper: some spoolers report no margins of their own.
constexpr double kMarginMillimetres = 15;

bool defaultPrinterReady(QPrinter& printer)
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) return false;
    printer.setPrinterName(info.printerName());
    printer.setDocName(QStringLiteral("Zelmora"));
    return printer.isValid();
}

// The font asked for, or, where it is not installed, the sans serif the screens use.
QFont printFont(const QString& family, double pointSize)
{
    QFont font(QFontDatabase::hasFamily(family) ? family : QStringLiteral("Arial"));
    font.setPointSizeF(pointSize);
    return font;
}

}   // namespace

bool QtPrinter::printText(const QString& fontName, double pointSize, const QString& text)
{
    return runWhileBusy([&] { return printTextNow(fontName, pointSize, text); });
}

bool QtPrinter::printWidget(QWidget& widget, const QRect& part)
{
    if (part.isEmpty()) return false;
    // A widget paints only where widgets live, so this job stays on the window's thread: the busy
    // cursor shows before it starts, and the window is painted again as soon as the page is sent.
    // (A recorded picture replayed on another thread comes out in type of the wrong size.)
    const BusyCursor busy;
    return printWidgetNow(widget, part);
}
bool QtPrinter::printTextNow(const QString& fontName, double pointSize, const QString& text)
{
    QPrinter printer(QPrinter::HighResolution);
    if (!defaultPrinterReady(printer)) return false;
    printer.setPageMargins(QMarginsF(kMarginMillimetres, kMarginMillimetres, kMarginMillimetres, kMarginMillimetres),
                           QPageLayout::Millimeter);

    QPainter painter;
    if (!painter.begin(&printer)) return false;

    // The text is laid out on the printer itself, one page of the document per sheet of paper;
    // a line that would straddle two sheets moves to the next. Lines come broken already; one
    // still too wide for the paper goes on below rather than being cut off.
    QTextDocument document;
    document.documentLayout()->setPaintDevice(&printer);
    document.setDefaultFont(printFont(fontName, pointSize));
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    document.setDefaultTextOption(option);
    document.setDocumentMargin(0);
    const QSizeF page = printer.pageLayout().paintRectPixels(printer.resolution()).size();
    document.setPageSize(page);
    // setPlainText reads CR LF as one line end.
    document.setPlainText(text);

    const int pages = document.pageCount();
    for (int i = 0; i < pages; ++i) {
        if (i > 0 && !printer.newPage()) break;
        painter.save();
        painter.translate(0, -i * page.height());
        document.drawContents(&painter, QRectF(QPointF(0, i * page.height()), page));
        painter.restore();
    }
    const bool ended = painter.end();
    return ended && printer.printerState() != QPrinter::Error && printer.printerState() != QPrinter::Aborted;
}

bool QtPrinter::printWidgetNow(QWidget& widget, const QRect& part)
{
    QPrinter printer(QPrinter::HighResolution);
    if (!defaultPrinterReady(printer)) return false;
    printer.setPageOrientation(part.width() > part.height() ? QPageLayout::Landscape : QPageLayout::Portrait);
    printer.setPageMargins(QMarginsF(kMarginMillimetres, kMarginMillimetres, kMarginMillimetres, kMarginMillimetres),
                           QPageLayout::Millimeter);

    QPainter painter;
    if (!painter.begin(&printer)) return false;
    // The widget paints itself straight onto the paper, enlarged as a whole, so its text and its
    // shapes stay sharp; the picture stands centred across the page.
    const QSize page = printer.pageLayout().paintRectPixels(printer.resolution()).size();
    const QSize fitted = part.size().scaled(page, Qt::KeepAspectRatio);
    painter.translate((page.width() - fitted.width()) / 2.0, 0);
    painter.scale(double(fitted.width()) / part.width(), double(fitted.height()) / part.height());
    widget.render(&painter, QPoint(), QRegion(part));
    const bool ended = painter.end();
    return ended && printer.printerState() != QPrinter::Error && printer.printerState() != QPrinter::Aborted;
}
}   // namespace zelmora
