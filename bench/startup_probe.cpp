// SPDX-License-Identifier: GPL-3.0-or-later
// Starts Zelmora exactly as the program does and exits as soon as the splash screen is painted.
#include "app/Startup.h"
#include "base/App.h"
#include "base/Page.h"

#include "ExitOnPaint.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const auto program = zelmora::startProgram();
    ExitOnPaint exitOnPaint;
    program->app().nav().top()->canvas()->installEventFilter(&exitOnPaint);
    return QApplication::exec();
}
