// SPDX-License-Identifier: GPL-3.0-or-later
// Entry points of the module that holds the production sound player, printer and voice.
#include "ui/Printer.h"
#include "ui/QtSpeaker.h"
#include "ui/SoundPlayer.h"

extern "C" Q_DECL_EXPORT zelmora::SoundPlayer* zelmoraCreateSoundPlayer()
{
    return new zelmora::QtSoundPlayer;
}

extern "C" Q_DECL_EXPORT zelmora::Printer* zelmoraCreatePrinter()
{
    return new zelmora::QtPrinter;
}

extern "C" Q_DECL_EXPORT zelmora::SpeechEngine* zelmoraCreateSpeaker()
{
    return new zelmora::QtSpeaker;
}
