// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What is printed (a worksheet, the summary of a visit) and where to: the same pages go to the
// default printer, to a printer chosen in the print dialog, to a PDF file and to the preview.
#include <QRect>
#include <QString>
#include <functional>

class QWidget;

namespace zelmora {

struct PrintJob {
    // A text flowing over as many pages as it needs (widget == nullptr) ...
    QString fontName;
    double pointSize = 12;
    QString text;
    // ... or the image of a part of a widget, on one page.
    QWidget* widget = nullptr;
    QRect part;
    // The line at the foot of page `page` (from 1) of `pages`; no foot when empty.
    std::function<QString(int page, int pages)> foot;

    static PrintJob ofText(const QString& fontName, double pointSize, const QString& text)
    {
        PrintJob job;
        job.fontName = fontName;
        job.pointSize = pointSize;
        job.text = text;
        return job;
    }
    static PrintJob ofWidget(QWidget& widget, const QRect& part)
    {
        PrintJob job;
        job.widget = &widget;
        job.part = part;
        return job;
    }
    PrintJob& withFoot(std::function<QString(int page, int pages)> line)
    {
        foot = std::move(line);
        return *this;
    }
};

struct PrintTarget {
    enum class Kind { DefaultPrinter, NamedPrinter, PdfFile };
    Kind kind = Kind::DefaultPrinter;
    QString name;   // the printer, or the path of the PDF file
    int copies = 1;

    static PrintTarget defaultPrinter() { return {}; }
    static PrintTarget printer(const QString& printerName, int copies)
    {
        return {Kind::NamedPrinter, printerName, copies};
    }
    static PrintTarget pdf(const QString& path) { return {Kind::PdfFile, path, 1}; }
};

}   // namespace zelmora
