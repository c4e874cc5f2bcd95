// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/LazyMedia.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QTimer>

namespace zelmora {

namespace {

// Loading waits until the first screen is on display; a child answers seconds later.
constexpr int kLoadDelayMs = 300;

using SoundFactory = SoundPlayer* (*)();
using PrinterFactory = Printer* (*)();
using SpeakerFactory = SpeechEngine* (*)();

}   // namespace

QStringList MediaModule::defaultPaths()
{
    const QDir programFolder(QCoreApplication::applicationDirPath());
    const QString name = QStringLiteral("zelmora_media");
    return {programFolder.filePath(name),
            QDir::cleanPath(programFolder.filePath(QStringLiteral(ZELMORA_MODULE_DIR "/") + name))};
}

MediaModule::MediaModule(QStringList paths) : paths_(std::move(paths))
{}

// The player and the printer go first: their code is in the library. The library itself stays
// mapped (QLibrary does not unload on destruction), as Qt's own plugins do.
MediaModule::~MediaModule()
{
    speaker_.reset();
    sound_.reset();
    printer_.reset();
}

bool MediaModule::load()
{
    if (tried_) return library_ != nullptr;
    tried_ = true;
    QStringList failures;
    for (const QString& path : std::as_const(paths_)) {
        auto library = std::make_unique<QLibrary>(path);
        if (!library->load()) {
            failures.append(QStringLiteral("  %1: %2").arg(path, library->errorString()));
            continue;
        }
        const auto makeSound = reinterpret_cast<SoundFactory>(library->resolve("zelmoraCreateSoundPlayer"));
        const auto makePrinter = reinterpret_cast<PrinterFactory>(library->resolve("zelmoraCreatePrinter"));
        if (makeSound && makePrinter) {
            library_ = std::move(library);
            sound_.reset(makeSound());
            printer_.reset(makePrinter());
            return true;
        }
        // QLibrary gives no reason of its own for a missing symbol.
        failures.append(QStringLiteral("  %1: loaded, but it has no %2")
                            .arg(path, makeSound ? QStringLiteral("zelmoraCreatePrinter")
                                                 : QStringLiteral("zelmoraCreateSoundPlayer")));
        library->unload();
    }
    qWarning().noquote() << QStringLiteral(
                                "zelmora: the media module could not be loaded, sound and printing are off. Tried:\n")
                                + failures.join(QLatin1Char('\n'));
    return false;
}

SoundPlayer* MediaModule::soundPlayer()
{
    return load() ? sound_.get() : nullptr;
}

Printer* MediaModule::printer()
{
    return load() ? printer_.get() : nullptr;
}

// The voice is made on first demand, not with the player: the speech engine starts only once the
// main menu asks for it. A module without a voice still plays and prints.
SpeechEngine* MediaModule::speaker()
{
    if (!load()) return nullptr;
    if (!speaker_) {
        if (const auto makeSpeaker = reinterpret_cast<SpeakerFactory>(library_->resolve("zelmoraCreateSpeaker")))
            speaker_.reset(makeSpeaker());
    }
    return speaker_.get();
}

void LazySoundPlayer::preload(const QStringList& paths)
{
    QTimer::singleShot(kLoadDelayMs, this, [this, paths] {
        if (SoundPlayer* player = module_.soundPlayer()) player->preload(paths);
    });
}

void LazySoundPlayer::play(const QString& path)
{
    if (SoundPlayer* player = module_.soundPlayer()) player->play(path);
}

bool LazyPrinter::printText(const QString& fontName, double pointSize, const QString& text)
{
    Printer* printer = module_.printer();
    return printer && printer->printText(fontName, pointSize, text);
}

bool LazyPrinter::printWidget(QWidget& widget, const QRect& part)
{
    Printer* printer = module_.printer();
    return printer && printer->printWidget(widget, part);
}

bool LazyPrinter::print(const PrintJob& job, const PrintTarget& target)
{
    Printer* printer = module_.printer();
    return printer && printer->print(job, target);
}

std::optional<PrintTarget> LazyPrinter::choosePrinter(QWidget* parent)
{
    Printer* printer = module_.printer();
    return printer ? printer->choosePrinter(parent) : std::nullopt;
}

void LazyPrinter::preview(QWidget* parent, const PrintJob& job)
{
    if (Printer* printer = module_.printer()) printer->preview(parent, job);
}

void LazySpeaker::prepare()
{
    if (prepared_) return;
    prepared_ = true;
    QTimer::singleShot(kLoadDelayMs, this, [this] {
        voice_ = module_.speaker();
        if (!voice_) return;
        voice_->onAvailabilityChanged([this](bool available) { emit availableChanged(available); });
        if (voice_->available()) emit availableChanged(true);
    });
}

void LazySpeaker::say(const QString& text)
{
    if (available()) voice_->say(text);
}

void LazySpeaker::stop()
{
    if (voice_) voice_->stop();
}

}   // namespace zelmora
