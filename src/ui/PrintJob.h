// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What is printed (a worksheet, the summary of a visit) and where to: the same pages go to the
// default printer, to a printer chosen in the print dialog, to a PDF file and to the preview.
#include <QPageLayout>
#include <QPageSize>
#include <QRect>
#include <QString>
#include <functional>
#include <optional>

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
    // A text is printed in rows, each kept whole on one page: its lines between empty lines, or
    // with `rowPerLine` each line (which may hold line breaks of its own, U+2028).
    bool rowPerLine = false;
    // A line "Nome ____" above the text of every page, for the pupil's name.
    bool nameLine = false;
    // Set: the text stands on one page. The rows that do not fit are left off, from the last
    // `countedRows` rows only, and this line closes the page, given how many of those rows it
    // shows (no line when it gives nothing).
    std::function<QString(int shown)> closingLine;
    int countedRows = 0;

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
    enum class Sides { OneSided, LongEdge, ShortEdge };
    Kind kind = Kind::DefaultPrinter;
    QString name;   // the printer, or the path of the PDF file
    int copies = 1;
    // What the print dialog chose; unset, the printer's own settings. A picture is always turned
    // to fit the paper, whatever the orientation.
    std::optional<QPageSize> pageSize;
    std::optional<QPageLayout::Orientation> orientation;
    std::optional<Sides> sides;
    std::optional<bool> colour;

    static PrintTarget defaultPrinter() { return {}; }
    static PrintTarget printer(const QString& printerName, int copies)
    {
        PrintTarget target;
        target.kind = Kind::NamedPrinter;
        target.name = printerName;
        target.copies = copies;
        return target;
    }
    static PrintTarget pdf(const QString& path)
    {
        PrintTarget target;
        target.kind = Kind::PdfFile;
        target.name = path;
        return target;
    }
};

// How a job ended: printed or written (true), or not; a spooler that did not answer in time is
// told apart, since the teacher should hear of it.
struct PrintOutcome {
    enum class Kind { Done, Failed, NoAnswer, Busy };
    Kind kind = Kind::Failed;

    PrintOutcome(bool done = false) : kind(done ? Kind::Done : Kind::Failed) {}
    static PrintOutcome of(Kind kind)
    {
        PrintOutcome outcome;
        outcome.kind = kind;
        return outcome;
    }
    explicit operator bool() const { return kind == Kind::Done; }
};

}   // namespace zelmora
