// Zelmora: number exercises within 20 for the first school year.
#include "app/Startup.h"

#include <QApplication>
#include <QGuiApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    const bool noDisplay = qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
                           && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
    if (noDisplay) {
        std::fprintf(stderr, "zelmora: no display found; run it under a virtual X server: "
                             "xvfb-run -s '-screen 0 1920x1080x24' %s\n", argv[0]);
        return 1;
    }
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zelmora"));
    QGuiApplication::setDesktopFileName(QStringLiteral("zelmora"));

    const auto program = zelmora::startProgram();
    return QApplication::exec();
}
