// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Sound and printing load their heavy libraries (the audio system, the print spooler client) from
// a module of their own on first use, so the program starts as fast as a plain window; the voice
// loads speech-dispatcher's client from another, so that it brings in neither.
#include "ui/Printer.h"
#include "ui/SoundPlayer.h"
#include "ui/Speaker.h"
#include "ui/SpeechEngine.h"

#include <QStringList>
#include <chrono>
#include <memory>

class QPluginLoader;

namespace zelmora {

class Dialogs;
class MediaFactory;

// A module with production SoundPlayer, Printer or Speaker (ui/MediaInterface.h). It is
// loaded on the first call of soundPlayer(), printer() or speaker(), from the first of `paths` that
// holds a module of this program's interface number; a module of another number is never loaded.
// When none is found, one warning names every path tried and why it failed (for a module of
// another version, both numbers), and sound, printing and the voice stay off. What the module made
// lives as long as this object: destroy it before the QApplication, and ask finishPrinting() first
// (see ProductionProgram in app/Startup.h).
class MediaModule {
public:
    // Beside the program in the build tree; in the library folder once installed. The media module
    // makes the sound player and the printer, the voice module the voice.
    static QStringList defaultPaths();
    static QStringList voicePaths();

    explicit MediaModule(QStringList paths = defaultPaths());
    ~MediaModule();
    MediaModule(const MediaModule&) = delete;
    MediaModule& operator=(const MediaModule&) = delete;

    SoundPlayer* soundPlayer();   // null when the module cannot be loaded
    // Made on the first call, saying through that call's `dialogs` when the spooler does not
    // answer.
    Printer* printer(Dialogs& dialogs);
    SpeechEngine* speaker();
    // Waits up to `within` for the printer's jobs still under way, without loading the module;
    // true when none is left.
    bool finishPrinting(std::chrono::milliseconds within);

private:
    bool load();

    QStringList paths_;
    bool tried_ = false;
    std::unique_ptr<QPluginLoader> loader_;
    MediaFactory* factory_ = nullptr;   // the module's own object, kept by the loader
    std::unique_ptr<SoundPlayer> sound_;
    std::unique_ptr<Printer> printer_;
    std::unique_ptr<SpeechEngine> speaker_;
};

class LazySoundPlayer final : public QObject, public SoundPlayer {
public:
    explicit LazySoundPlayer(MediaModule& module) : module_(module) {}
    void preload(const QStringList& paths) override;
    void play(const QString& path) override;

private:
    MediaModule& module_;
};

// The voice starts only when prepare() is called (by the main menu), a moment after, so that
// neither the splash nor the menu waits for the speech engine.
class LazySpeaker final : public Speaker {
public:
    explicit LazySpeaker(MediaModule& module) : module_(module) {}
    void prepare() override;
    bool available() const override { return voice_ && voice_->available(); }
    void say(const QString& text) override;
    void stop() override;

private:
    MediaModule& module_;
    bool prepared_ = false;
    SpeechEngine* voice_ = nullptr;
};

class LazyPrinter final : public Printer {
public:
    LazyPrinter(MediaModule& module, Dialogs& dialogs) : module_(module), dialogs_(dialogs) {}
    PrintOutcome print(const PrintJob& job, const PrintTarget& target) override;
    std::optional<PrintTarget> choosePrinter(QWidget* parent) override;
    void preview(QWidget* parent, const PrintJob& job) override;
    bool finishJobs(std::chrono::milliseconds within) override;

private:
    MediaModule& module_;
    Dialogs& dialogs_;
};

}   // namespace zelmora
