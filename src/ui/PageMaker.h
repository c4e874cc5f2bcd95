// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one page maker of every printing (printer, PDF, preview): the paper set up for a job and
// all its pages painted, each with its foot.
#include "ui/PrintJob.h"

#include <QImage>

class QPrinter;

namespace zelmora {

// False when the printer cannot be painted on. A widget job paints `picture` where one is given
// (the widget taken beforehand on the window's thread) and the widget itself otherwise.
// `pageDone` runs after each page.
bool paintPages(QPrinter& printer, const PrintJob& job, const QImage* picture = nullptr,
                const std::function<void()>& pageDone = {});

// The widget part of `job` as a picture fine enough for paper, for painting on another thread.
QImage pictureForPaper(const PrintJob& job);

}   // namespace zelmora
