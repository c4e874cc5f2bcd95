// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Asynchronous playback of a wave file; a new sound cuts the one playing.
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

class QSoundEffect;

namespace zelmora {

class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    // Load these files ahead, so the first answer is heard without delay.
    virtual void preload(const QStringList& paths) { Q_UNUSED(paths); }
    // Starts playing in the background and returns at once.
    virtual void play(const QString& path) = 0;
};

// Production player: one QSoundEffect per file, kept loaded.
class QtSoundPlayer final : public QObject, public SoundPlayer {
public:
    explicit QtSoundPlayer(QObject* parent = nullptr);
    void preload(const QStringList& paths) override;
    void play(const QString& path) override;

private:
    QSoundEffect* effectFor(const QString& path);
    QHash<QString, QSoundEffect*> effects_;
    QSoundEffect* playing_ = nullptr;
};

}   // namespace zelmora
