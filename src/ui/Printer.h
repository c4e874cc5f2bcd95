// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The system's default printer, used without any dialog, and the printing a teacher chooses: the
// print dialog, the preview, and the same pages into a PDF file.
#include "ui/PrintJob.h"

#include <chrono>
#include <optional>

class QWidget;

namespace zelmora {

class Printer {
public:
    virtual ~Printer() = default;
    // The pages of `job` (see paintPages in ui/PageMaker.h), with their foot, to `target`: a text
    // flows onto further pages as needed; the part of a widget fills one page, turned when it is
    // wider than tall.
    // Not done when nothing could be printed or written (no printer, an error, a cancelled job), or
    // when the spooler did not answer in time.
    virtual PrintOutcome print(const PrintJob& job, const PrintTarget& target) = 0;
    // The system's print dialog (printer, copies, paper, sides, colour); nothing when it is
    // cancelled.
    virtual std::optional<PrintTarget> choosePrinter(QWidget* parent) = 0;
    // A modal preview of exactly the pages `print` makes, from where they can also be printed.
    virtual void preview(QWidget* parent, const PrintJob& job) = 0;
};

// Every job shows a busy cursor and goes to the spooler on a thread of its own, while the window
// stays painted and answers input. A spooler silent for `answerWithin` loses the job's wait: the
// job is given up (it is not sent if the spooler wakes later) and the outcome says NoAnswer.
class QtPrinter final : public Printer {
public:
    static constexpr std::chrono::milliseconds kAnswerWithin{8000};
    explicit QtPrinter(std::chrono::milliseconds answerWithin = kAnswerWithin) : answerWithin_(answerWithin) {}

    PrintOutcome print(const PrintJob& job, const PrintTarget& target) override;
    std::optional<PrintTarget> choosePrinter(QWidget* parent) override;
    void preview(QWidget* parent, const PrintJob& job) override;

private:
    std::chrono::milliseconds answerWithin_;
};

}   // namespace zelmora
