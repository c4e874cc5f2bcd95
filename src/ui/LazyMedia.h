#pragma once
// Sound and printing load their heavy libraries (the audio system, the print spooler client) from
// a module of their own on first use, so the program starts as fast as a plain window.
#include "ui/Printer.h"
#include "ui/SoundPlayer.h"

#include <memory>

class QLibrary;

namespace zelmora {

// The module with the production SoundPlayer and Printer.
class MediaModule {
public:
    static MediaModule& instance();
    SoundPlayer* soundPlayer();   // null when the module cannot be loaded
    Printer* printer();

private:
    MediaModule() = default;
    bool load();

    bool tried_ = false;
    QLibrary* library_ = nullptr;
    std::unique_ptr<SoundPlayer> sound_;
    std::unique_ptr<Printer> printer_;
};

class LazySoundPlayer final : public QObject, public SoundPlayer {
public:
    void preload(const QStringList& paths) override;
    void play(const QString& path) override;
};

class LazyPrinter final : public Printer {
public:
    bool printText(const QString& fontName, double pointSize, const QString& text) override;
    bool printWidget(QWidget& widget, const QRect& part) override;
};

} // namespace zelmora
