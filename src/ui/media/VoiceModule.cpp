// SPDX-License-Identifier: GPL-3.0-or-later
// The module that holds the production voice alone: a Qt plugin of the media interface whose one
// object makes the voice, and neither a sound player nor a printer. The voice needs no more than Qt
// Core and speech-dispatcher's client library; the media module's audio system and print spooler
// client stay unloaded unless a sound or a printing asks for them.
#include "ui/MediaInterface.h"
#include "ui/media/SpeechdSpeaker.h"

#include <QObject>

namespace zelmora {

class VoicePlugin final : public QObject, public MediaFactory {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ZELMORA_MEDIA_IID)
    Q_INTERFACES(zelmora::MediaFactory)

public:
    SoundPlayer* createSoundPlayer() override { return nullptr; }
    Printer* createPrinter(Dialogs&) override { return nullptr; }
    SpeechEngine* createSpeaker() override { return new SpeechdSpeaker; }
};

}   // namespace zelmora

#include "VoiceModule.moc"
