// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for start-up time and memory: the smallest Qt Widgets window, built like the
// program, exiting as soon as it is painted. With --memory it prints its resident and private
// size at that moment ("rss_MB 12.3" and "private_MB 4.5" on two lines) before it exits.
#include "ExitOnPaint.h"
#include "ProcessMemory.h"

#include <QApplication>
#include <QLabel>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
    const bool memory = argc > 1 && std::strcmp(argv[1], "--memory") == 0;
    QApplication application(argc, argv);
    QLabel window(QStringLiteral("Zelmora"));
    ExitOnPaint exitOnPaint;
    window.installEventFilter(&exitOnPaint);
    window.showMaximized();
    const int result = QApplication::exec();
    if (memory) {
        const ProcessMemory now = ProcessMemory::now();
        std::printf("rss_MB %.3f\nprivate_MB %.3f\n", now.residentMB, now.privateMB);
    }
    return result;
}
