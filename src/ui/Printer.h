// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The system's default printer, used without any dialog, and the printing a teacher chooses: the
// print dialog, the preview, and the same pages into a PDF file.
#include "ui/PrintJob.h"

#include <chrono>
#include <memory>
#include <optional>

class QPrinter;
class QWidget;

namespace zelmora {

class Dialogs;
class JobPool;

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
    // cancelled, or when it could not open.
    virtual std::optional<PrintTarget> choosePrinter(QWidget* parent) = 0;
    // A modal preview of exactly the pages `print` makes, from where they can also be printed.
    virtual void preview(QWidget* parent, const PrintJob& job) = 0;
    // Waits up to `within` for the jobs still under way, those given up on a silent spooler
    // included; true when none is left. The program asks before it ends.
    virtual bool finishJobs(std::chrono::milliseconds within)
    {
        (void)within;
        return true;
    }
};

// Every job shows a busy cursor and goes to the spooler on a thread that is not the window's,
// while the window stays painted and answers input; so do the questions the print dialog and the
// preview ask of the spooler before they open. A spooler silent for `answerWithin` loses the
// job's wait: the job is given up (it is not sent if the spooler wakes later) and the outcome says
// NoAnswer; the print dialog and the preview do not open, and `dialogs` says why.
class QtPrinter final : public Printer {
public:
    static constexpr std::chrono::milliseconds kAnswerWithin{8000};
    explicit QtPrinter(Dialogs& dialogs, std::chrono::milliseconds answerWithin = kAnswerWithin);
    // Waits a bounded time for the jobs still under way (see JobPool).
    ~QtPrinter() override;
    QtPrinter(const QtPrinter&) = delete;
    QtPrinter& operator=(const QtPrinter&) = delete;

    PrintOutcome print(const PrintJob& job, const PrintTarget& target) override;
    std::optional<PrintTarget> choosePrinter(QWidget* parent) override;
    void preview(QWidget* parent, const PrintJob& job) override;
    bool finishJobs(std::chrono::milliseconds within) override;

    // Jobs given up on a silent spooler that have not ended yet.
    int abandonedJobsRunning();

private:
    // A printer aimed at the system's default printer, made off the window's thread; nothing when
    // the spooler did not answer (said to the teacher, over `parent`, as `unable`), when another
    // job is waited for, or when `parent` went meanwhile.
    std::shared_ptr<QPrinter> readyPrinter(QWidget* parent, const QString& unable);

    Dialogs& dialogs_;
    std::chrono::milliseconds answerWithin_;
    std::unique_ptr<JobPool> jobs_;
};

}   // namespace zelmora
