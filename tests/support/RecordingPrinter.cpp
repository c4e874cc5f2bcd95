// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/RecordingPrinter.h"

#include <QWidget>

namespace zelmora {

// Keeps what it is asked to print instead of printing it, with widgets as images and the rest as
// text. A failure or a preset outcome returns before anything is recorded.
PrintOutcome RecordingPrinter::print(const PrintJob& job, const PrintTarget& target)
{
    if (whilePrinting) whilePrinting();
    if (fail) return false;
    if (outcome) return PrintOutcome::of(*outcome);
    if (target.kind == PrintTarget::Kind::PdfFile && pdfWriter) {
        // A PDF that could not be written is not recorded either.
        const PrintOutcome written = pdfWriter->print(job, target);
        if (!written) return written;
    }
    jobs.append(job);
    targets.append(target);
    if (job.widget) {
        pages.append(job.widget->grab(job.part).toImage());
    } else {
        textJobs.append({job.fontName, job.pointSize, job.text});
    }
    return true;
}

std::optional<PrintTarget> RecordingPrinter::choosePrinter(QWidget*)
{
    ++printerDialogs;
    // An empty queue answers like a cancelled dialog.
    return printerChoices.isEmpty() ? std::nullopt : printerChoices.takeFirst();
}

void RecordingPrinter::preview(QWidget*, const PrintJob& job)
{
    previews.append(job);
}

}   // namespace zelmora
