// SPDX-License-Identifier: GPL-3.0-or-later
// Takes the program's screenshots for its AppStream metadata: the main menu and an exercise
// screen, as a pupil sees them in a 1280x720 window. The real App, navigator and pages run on the
// offscreen platform; only the seams to the outside are replaced: a fixed-seed random source, so
// every build draws the same exercise, and silent stand-ins for sound, message boxes and printer.
// Usage: zelmora_screenshots output-folder
//   writes output-folder/menu.png and output-folder/addizioni.png
#include "app/ScreenRegistry.h"
#include "base/App.h"
#include "base/MainWindow.h"
#include "base/Page.h"
#include "support/QuietSeams.h"
#include "support/SeededRandom.h"
#include "ui/Platform.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <cstdio>

namespace {

using namespace zelmora;

void settle()
{
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
}

// A picture of nothing but one colour means the page did not paint.
bool hasContent(const QImage& image)
{
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); y += 7)
        for (int x = 0; x < image.width(); x += 7)
            if (image.pixel(x, y) != first) return true;
    return false;
}

bool shoot(App& app, const QString& page, const QString& file)
{
    if (!app.nav().show(page)) {
        std::fprintf(stderr, "zelmora_screenshots: no page %s\n", qPrintable(page));
        return false;
    }
    settle();
    const QImage image = app.nav().window().grab().toImage();
    if (image.isNull() || !hasContent(image)) {
        std::fprintf(stderr, "zelmora_screenshots: %s painted nothing\n", qPrintable(page));
        return false;
    }
    if (!image.save(file, "PNG")) {
        std::fprintf(stderr, "zelmora_screenshots: cannot write %s\n", qPrintable(file));
        return false;
    }
    return true;
}

}   // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s output-folder\n", argv[0]);
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const QDir output(QCoreApplication::arguments().at(1));
    if (!output.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "zelmora_screenshots: cannot make %s\n", argv[1]);
        return 1;
    }

    SeededRandom random{20};
    QuietPlatform quiet{random};
    App app(quiet.platform, screenRegistry(), QStringLiteral("/nonexistent"), [] {});
    app.nav().window().resize(1280, 720);
    app.nav().window().show();

    const bool ok = shoot(app, QStringLiteral("FormMenu"), output.filePath(QStringLiteral("menu.png")))
                    && shoot(app, QStringLiteral("Form21"), output.filePath(QStringLiteral("addizioni.png")));
    return ok ? 0 : 1;
}
