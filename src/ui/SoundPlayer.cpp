// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/SoundPlayer.h"

#include <QSoundEffect>
#include <QUrl>

namespace zelmora {

QtSoundPlayer::QtSoundPlayer(QObject* parent) : QObject(parent)
{}

QSoundEffect* QtSoundPlayer::effectFor(const QString& path)
{
    auto it = effects_.find(path);
    if (it != effects_.end()) return it.value();
    // Parented to the player, so the cached effects are deleted with it and the hash frees
    // nothing.
    auto* effect = new QSoundEffect(this);
    effect->setSource(QUrl::fromLocalFile(path));
    effects_.insert(path, effect);
    return effect;
}

void QtSoundPlayer::preload(const QStringList& paths)
{
    for (const QString& path : paths) effectFor(path);
}

void QtSoundPlayer::play(const QString& path)
{
    // Effects are shared by path, so asking again for the file now playing stops it and starts it
    // from the beginning.
    if (playing_) playing_->stop();
    playing_ = effectFor(path);
    playing_->play();
}

}   // namespace zelmora
