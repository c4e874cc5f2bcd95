// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the media modules give the program: one factory for the production sound player, printer
// and voice. The media module makes the sound player and the printer, the voice module the voice.
// Each module is a Qt plugin whose interface id carries ZELMORA_MEDIA_ABI; the program reads that id
// from the file before loading it, and turns down a module built with another number rather than
// call through a table laid out differently.
#include "ui/Dialogs.h"
#include "ui/Printer.h"
#include "ui/SoundPlayer.h"
#include "ui/SpeechEngine.h"

#include <QtPlugin>

// The number of the interface between the program and the module. Raise it by one, in the same
// commit, whenever anything that crosses between them changes: a virtual function added to,
// removed from, moved in or changed in MediaFactory, SoundPlayer, Printer or SpeechEngine; a
// member of PrintJob or PrintTarget; any other type they take or give. A change inside the module
// alone (the body of a function, a private member of QtPrinter) needs none. Only the tests build
// with another number, to make a module that another version would have left behind.
#ifndef ZELMORA_MEDIA_ABI
#define ZELMORA_MEDIA_ABI 4
#endif

#define ZELMORA_MEDIA_IID_PREFIX "org.zelmora.Zelmora.MediaFactory/"
#define ZELMORA_MEDIA_IID ZELMORA_MEDIA_IID_PREFIX QT_STRINGIFY(ZELMORA_MEDIA_ABI)

namespace zelmora {

// Each call makes a new object, which the caller owns and deletes before the module goes, or gives
// null where the module makes nothing of the kind.
class MediaFactory {
public:
    virtual ~MediaFactory() = default;
    virtual SoundPlayer* createSoundPlayer() = 0;
    // The printer says through `dialogs` when the spooler does not answer its print dialog or
    // preview.
    virtual Printer* createPrinter(Dialogs& dialogs) = 0;
    // Starts the speech engine in the background.
    virtual SpeechEngine* createSpeaker() = 0;
};

}   // namespace zelmora

Q_DECLARE_INTERFACE(zelmora::MediaFactory, ZELMORA_MEDIA_IID)
