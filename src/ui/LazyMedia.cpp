// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/LazyMedia.h"

#include "ui/MediaInterface.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonObject>
#include <QPluginLoader>
#include <QTimer>

namespace zelmora {

namespace {

// Loading waits until the first screen is on display; a child answers seconds later.
constexpr int kLoadDelayMs = 300;

// Why a plugin with the interface id `iid` is not this program's module.
QString otherInterface(const QString& iid)
{
    const QLatin1StringView prefix(ZELMORA_MEDIA_IID_PREFIX);
    if (!iid.startsWith(prefix)) return QStringLiteral("a Qt plugin of something else (%1), left unloaded").arg(iid);
    return QStringLiteral("a module of another version of Zelmora, left unloaded: it was built for media interface "
                          "%1, this program needs media interface %2")
        .arg(iid.mid(prefix.size()), QString::number(ZELMORA_MEDIA_ABI));
}

// Where the module `name` is: beside the program, then in the library folder.
QStringList modulePaths(const QString& name)
{
    const QDir programFolder(QCoreApplication::applicationDirPath());
    return {programFolder.filePath(name),
            QDir::cleanPath(programFolder.filePath(QStringLiteral(ZELMORA_MODULE_DIR "/") + name))};
}

}   // namespace

QStringList MediaModule::defaultPaths()
{
    return modulePaths(QStringLiteral("zelmora_media"));
}

QStringList MediaModule::voicePaths()
{
    return modulePaths(QStringLiteral("zelmora_voice"));
}

MediaModule::MediaModule(QStringList paths) : paths_(std::move(paths))
{}

// What the module made goes first: its code is in the library. The library itself stays mapped
// (QPluginLoader does not unload on destruction), as Qt's own plugins do. The printer waits a
// bounded time for its jobs as it goes.
MediaModule::~MediaModule()
{
    speaker_.reset();
    sound_.reset();
    printer_.reset();
}

bool MediaModule::load()
{
    if (tried_) return factory_ != nullptr;
    tried_ = true;
    QStringList failures;
    for (const QString& path : std::as_const(paths_)) {
        auto loader = std::make_unique<QPluginLoader>(path);
        // The file found there (with its suffix, links followed), named too where it differs.
        const QString found = loader->fileName();
        const QString named = found.isEmpty() || found == path ? path : QStringLiteral("%1 (%2)").arg(path, found);
        const auto fail = [&](const QString& reason) {
            failures.append(QStringLiteral("  %1: %2").arg(named, reason));
        };
        // The interface id is read from the file without loading it: a module of another version
        // never runs.
        const QString iid = loader->metaData().value(QLatin1StringView("IID")).toString();
        if (iid.isEmpty()) {
            fail(found.isEmpty() ? QStringLiteral("no such file") : loader->errorString());
            continue;
        }
        if (iid != QLatin1StringView(ZELMORA_MEDIA_IID)) {
            fail(otherInterface(iid));
            continue;
        }
        auto* factory = qobject_cast<MediaFactory*>(loader->instance());
        if (!factory) {
            fail(loader->errorString());
            loader->unload();
            continue;
        }
        loader_ = std::move(loader);
        factory_ = factory;
        sound_.reset(factory_->createSoundPlayer());
        return true;
    }
    qWarning().noquote() << QStringLiteral("zelmora: a media module could not be loaded, what it makes (sound and "
                                           "printing, or the voice) is off. Tried:\n")
                                + failures.join(QLatin1Char('\n'));
    return false;
}

SoundPlayer* MediaModule::soundPlayer()
{
    return load() ? sound_.get() : nullptr;
}

Printer* MediaModule::printer(Dialogs& dialogs)
{
    if (!load()) return nullptr;
    if (!printer_) printer_.reset(factory_->createPrinter(dialogs));
    return printer_.get();
}

bool MediaModule::finishPrinting(std::chrono::milliseconds within)
{
    return !printer_ || printer_->finishJobs(within);
}

// The voice is made on first demand, not with the player: the speech engine starts only once the
// main menu asks for it.
SpeechEngine* MediaModule::speaker()
{
    if (!load()) return nullptr;
    if (!speaker_) speaker_.reset(factory_->createSpeaker());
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

PrintOutcome LazyPrinter::print(const PrintJob& job, const PrintTarget& target)
{
    Printer* printer = module_.printer(dialogs_);
    return printer ? printer->print(job, target) : PrintOutcome(false);
}

std::optional<PrintTarget> LazyPrinter::choosePrinter(QWidget* parent)
{
    Printer* printer = module_.printer(dialogs_);
    return printer ? printer->choosePrinter(parent) : std::nullopt;
}

void LazyPrinter::preview(QWidget* parent, const PrintJob& job)
{
    if (Printer* printer = module_.printer(dialogs_)) printer->preview(parent, job);
}

bool LazyPrinter::finishJobs(std::chrono::milliseconds within)
{
    return module_.finishPrinting(within);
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
