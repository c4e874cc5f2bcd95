// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The system's default printer, used without any dialog, and the printing a teacher chooses: the
// print dialog, the preview, and the same pages into a PDF file.
#include "ui/PrintJob.h"

#include <optional>

class QPrinter;
class QWidget;

namespace zelmora {

class Printer {
public:
    virtual ~Printer() = default;
    // The pages of `job` (see makePages), with their foot, to `target`: a text flows onto further
    // pages as needed; the part of a widget fills one page, turned when it is wider than tall.
    // False when nothing could be printed or written (no printer, an error, a cancelled job).
    virtual bool print(const PrintJob& job, const PrintTarget& target) = 0;
    // The system's print dialog (printer, copies); nothing when it is cancelled.
    virtual std::optional<PrintTarget> choosePrinter(QWidget* parent) = 0;
    // A modal preview of exactly the pages `print` makes, from where they can also be printed.
    virtual void preview(QWidget* parent, const PrintJob& job) = 0;
};

// Both kinds of job show a busy cursor; a text job goes to the spooler on a thread of its own while
// the window stays painted.
class QtPrinter final : public Printer {
public:
    bool print(const PrintJob& job, const PrintTarget& target) override;
    std::optional<PrintTarget> choosePrinter(QWidget* parent) override;
    void preview(QWidget* parent, const PrintJob& job) override;

    // The one page maker of every printing: sets up the paper for `job` and paints all its pages
    // with their foot. False when the printer cannot be painted on.
    static bool makePages(QPrinter& printer, const PrintJob& job);
};

}   // namespace zelmora
