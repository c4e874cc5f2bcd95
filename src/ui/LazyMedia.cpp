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

} // namespace

MediaModule& MediaModule::instance()
{
    static MediaModule module;
    return module;
}

bool MediaModule::load()
{
    if (tried_) return library_ != nullptr;
    tried_ = true;
    const QDir programFolder(QCoreApplication::applicationDirPath());
    // Beside the program in the build tree; in the library folder once installed.
    for (const QString& folder : {programFolder.path(), programFolder.filePath(QStringLiteral(ZELMORA_MODULE_DIR))}) {
        auto* library = new QLibrary(QDir(folder).filePath(QStringLiteral("zelmora_media")));
        const auto makeSound = reinterpret_cast<SoundFactory>(library->resolve("zelmoraCreateSoundPlayer"));
        const auto makePrinter = reinterpret_cast<PrinterFactory>(library->resolve("zelmoraCreatePrinter"));
        if (makeSound && makePrinter) {
            library_ = library;
            sound_.reset(makeSound());
            printer_.reset(makePrinter());
            return true;
        }
        delete library;
    }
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

void LazySoundPlayer::preload(const QStringList& paths)
{
    QTimer::singleShot(kLoadDelayMs, this, [paths] {
        if (SoundPlayer* player = MediaModule::instance().soundPlayer()) player->preload(paths);
    });
}

void LazySoundPlayer::play(const QString& path)
{
    if (SoundPlayer* player = MediaModule::instance().soundPlayer()) player->play(path);
}

bool LazyPrinter::printText(const QString& fontName, double pointSize, const QString& text)
{
    Printer* printer = MediaModule::instance().printer();
    return printer && printer->printText(fontName, pointSize, text);
}

bool LazyPrinter::printWidget(QWidget& widget, const QRect& part)
{
    Printer* printer = MediaModule::instance().printer();
    return printer && printer->printWidget(widget, part);
}

} // namespace zelmora
