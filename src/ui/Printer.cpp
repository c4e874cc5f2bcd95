#include "ui/Printer.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextDocument>
#include <QWidget>

namespace zelmora {

namespace {

bool defaultPrinterReady(QPrinter& printer)
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) return false;
    printer.setPrinterName(info.printerName());
    return printer.isValid();
}

} // namespace

bool QtPrinter::printText(const QString& fontName, double pointSize, const QString& text)
{
    QPrinter printer(QPrinter::HighResolution);
    if (!defaultPrinterReady(printer)) return false;

    QTextDocument document;
    QFont font(fontName);
    font.setPointSizeF(pointSize);
    document.setDefaultFont(font);
    // Lines come wrapped already; CR LF pairs are single line ends for the document.
    QString plain = text;
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    plain.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    document.setPlainText(plain);
    document.print(&printer);
    return printer.printerState() != QPrinter::Error && printer.printerState() != QPrinter::Aborted;
}

bool QtPrinter::printWidget(QWidget& widget)
{
    QPrinter printer(QPrinter::HighResolution);
    if (!defaultPrinterReady(printer)) return false;
    const QPixmap image = widget.grab();
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    const QSize fitted = image.size().scaled(page.size(), Qt::KeepAspectRatio);
    painter.drawPixmap(QRect(QPoint(0, 0), fitted), image);
    return painter.end();
}

bool RecordingPrinter::printText(const QString& fontName, double pointSize, const QString& text)
{
    if (fail) return false;
    textJobs.append({fontName, pointSize, text});
    return true;
}

bool RecordingPrinter::printWidget(QWidget& widget)
{
    if (fail) return false;
    pages.append(widget.grab().toImage());
    return true;
}

} // namespace zelmora
