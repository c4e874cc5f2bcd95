// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program as it runs for real: production seams, the App, its window on screen, the splash.
// Everything here, the media module included, is gone before the QApplication is.
#include "base/App.h"
#include "ui/LazyMedia.h"
#include "ui/Platform.h"

#include <chrono>
#include <memory>
#include <optional>

namespace zelmora {

class ProductionProgram {
public:
    ProductionProgram();
    App& app() { return *app_; }

    // How long the end of the program waits for printing still under way.
    static constexpr std::chrono::milliseconds kPrintingEndsWithin{3000};
    // Waits up to kPrintingEndsWithin for the print jobs still under way; true when none is left.
    // When one is, the program must end through endAtOnce(): the job may go on using Qt's printing
    // whenever the spooler answers, and tearing the program and Qt down would free it under the job.
    bool printingEnded();
    // Ends the process at once (zelmora::endAtOnce) once the class diary has written its answers.
    [[noreturn]] void endAtOnce(int status);

private:
    ClockRandom random_;
    QtDialogs dialogs_;
    MediaModule media_;
    MediaModule voice_{MediaModule::voicePaths()};
    LazySoundPlayer sound_{media_};
    LazyPrinter printer_{media_, dialogs_};
    LazySpeaker speaker_{voice_};
    Platform platform_{random_, sound_, dialogs_, printer_, speaker_};
    std::unique_ptr<App> app_;
};

// What the command line asks for beyond the settings.
struct StartOptions {
    // The switches turned on for this run, whatever the settings say, by settings key ("lavagna"
    // for --lim).
    QStringList switchesOn;
    // The language for this run (--lingua), whatever the settings say.
    std::optional<numbers::Language> language;
};

// The language the program starts in: the command line's, or the one in the settings.
numbers::Language startLanguage(const StartOptions& options, const Settings& settings);

// Reads the settings, shows the main window and runs AvvioProgramma. Needs a QApplication.
std::unique_ptr<ProductionProgram> startProgram(StartOptions options = {});

// Ends the process with `status` at once, after writing out what the C streams hold: no destructor
// runs, no further event is handled.
[[noreturn]] void endAtOnce(int status);

}   // namespace zelmora
