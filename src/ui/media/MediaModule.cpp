// SPDX-License-Identifier: GPL-3.0-or-later
// The module that holds the production sound player and printer: a Qt plugin whose one object
// makes them. The voice has a module of its own (VoiceModule.cpp), so that reading aloud never
// loads the audio system and the print spooler client this one needs.
#include "ui/MediaInterface.h"
#include "ui/Printer.h"
#include "ui/SoundPlayer.h"

#include <QObject>

namespace zelmora {

class MediaPlugin final : public QObject, public MediaFactory {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ZELMORA_MEDIA_IID)
    Q_INTERFACES(zelmora::MediaFactory)

public:
    SoundPlayer* createSoundPlayer() override { return new QtSoundPlayer; }
    Printer* createPrinter(Dialogs& dialogs) override { return new QtPrinter(dialogs); }
    SpeechEngine* createSpeaker() override { return nullptr; }
};

}   // namespace zelmora

#include "MediaModule.moc"
