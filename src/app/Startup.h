// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program as it runs for real: production seams, the App, its window on screen, the splash.
// Everything here, the media module included, is gone before the QApplication is.
#include "base/App.h"
#include "ui/LazyMedia.h"
#include "ui/Platform.h"

#include <memory>

namespace zelmora {

class ProductionProgram {
public:
    ProductionProgram();
    App& app() { return *app_; }

private:
    ClockRandom random_;
    MediaModule media_;
    MediaModule voice_{MediaModule::voicePaths()};
    LazySoundPlayer sound_{media_};
    QtDialogs dialogs_;
    LazyPrinter printer_{media_};
    LazySpeaker speaker_{voice_};
    Platform platform_{random_, sound_, dialogs_, printer_, speaker_};
    std::unique_ptr<App> app_;
};

// What the command line asks for beyond the settings.
struct StartOptions {
    // The switches turned on for this run, whatever the settings say, by settings key ("lavagna"
    // for --lim).
    QStringList switchesOn;
};

// Reads the settings, shows the main window and runs AvvioProgramma. Needs a QApplication.
std::unique_ptr<ProductionProgram> startProgram(StartOptions options = {});

}   // namespace zelmora
