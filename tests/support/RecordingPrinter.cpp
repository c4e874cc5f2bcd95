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

}   // namespace zelmora
