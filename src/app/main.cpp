// Zelmora: number exercises within 20 for the first school year.
#include "app/App.h"
#include "app/MainWindow.h"
#include "ui/Platform.h"

#include <QApplication>
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>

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

    zelmora::ClockRandom random;
    zelmora::QtSoundPlayer sound;
    zelmora::QtDialogs dialogs;
    zelmora::QtPrinter printer;
    zelmora::Platform platform{random, sound, dialogs, printer};

    zelmora::App app(platform, zelmora::FeedbackSounds::defaultFolder(), [] {
        // Ends at once: no further event is handled.
        std::fflush(nullptr);
        std::_Exit(0);
    });
    app.nav().window().showOnScreen();
    app.AvvioProgramma();
    return QApplication::exec();
}
