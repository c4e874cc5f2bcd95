// SPDX-License-Identifier: GPL-3.0-or-later
// The module that holds the production sound player, printer and voice: a Qt plugin whose one
// object makes them.
#include "ui/MediaInterface.h"
#include "ui/Printer.h"
#include "ui/SoundPlayer.h"
#include "ui/media/SpeechdSpeaker.h"

#include <QObject>

namespace zelmora {

class MediaPlugin final : public QObject, public MediaFactory {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ZELMORA_MEDIA_IID)
    Q_INTERFACES(zelmora::MediaFactory)

public:
    SoundPlayer* createSoundPlayer() override { return new QtSoundPlayer; }
    Printer* createPrinter(Dialogs& dialogs) override { return new QtPrinter(dialogs); }
    SpeechEngine* createSpeaker() override { return new SpeechdSpeaker; }
};

}   // namespace zelmora

#include "MediaModule.moc"
