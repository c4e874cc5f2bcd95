// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The system's default printer, used without any dialog.
#include <QImage>
#include <QList>
#include <QRect>
#include <QString>

class QWidget;

namespace zelmora {

class Printer {
public:
    virtual ~Printer() = default;
    // Prints a block of plain text in the given font, flowing onto further pages as needed.
    // False when nothing could be printed (no printer, an error, a cancelled job).
    virtual bool printText(const QString& fontName, double pointSize, const QString& text) = 0;
    // Prints the image of a part of a widget (in the widget's pixels) as one page, as large as
    // the printable area allows; the paper is turned when the part is wider than tall.
    virtual bool printWidget(QWidget& widget, const QRect& part) = 0;
};

// Both kinds of job show a busy cursor; a text job goes to the spooler on a thread of its own while
// the window stays painted.
class QtPrinter final : public Printer {
public:
    bool printText(const QString& fontName, double pointSize, const QString& text) override;
    bool printWidget(QWidget& widget, const QRect& part) override;

private:
    static bool printTextNow(const QString& fontName, double pointSize, const QString& text);
    static bool printWidgetNow(QWidget& widget, const QRect& part);
};

}   // namespace zelmora
