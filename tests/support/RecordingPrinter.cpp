// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/RecordingPrinter.h"

#include <QWidget>

namespace zelmora {

bool RecordingPrinter::printText(const QString& fontName, double pointSize, const QString& text)
{
    if (fail) return false;
    textJobs.append({fontName, pointSize, text});
    return true;
}

bool RecordingPrinter::printWidget(QWidget& widget, const QRect& part)
{
    if (fail) return false;
    pages.append(widget.grab(part).toImage());
    return true;
}

bool RecordingPrinter::print(const PrintJob& job, const PrintTarget& target)
{
    if (fail) return false;
    if (target.kind == PrintTarget::Kind::PdfFile && pdfWriter && !pdfWriter->print(job, target)) return false;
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
    return printerChoices.isEmpty() ? std::nullopt : printerChoices.takeFirst();
}

void RecordingPrinter::preview(QWidget*, const PrintJob& job)
{
    previews.append(job);
}

}   // namespace zelmora
