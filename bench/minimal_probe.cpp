// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for start-up time: the smallest Qt Widgets window, built like the program,
// exiting as soon as it is painted.
#include "ExitOnPaint.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QLabel window(QStringLiteral("Zelmora"));
    ExitOnPaint exitOnPaint;
    window.installEventFilter(&exitOnPaint);
    window.showMaximized();
    return QApplication::exec();
}
