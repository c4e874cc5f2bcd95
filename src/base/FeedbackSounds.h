// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sounds after an answer: one of four cheerful sounds when right, one gentle sound when wrong.
#include <QString>
#include <QStringList>

namespace zelmora {

class Random;
class SoundPlayer;

class FeedbackSounds {
public:
    // `folder` holds si1.wav .. si4.wav and no.wav.
    FeedbackSounds(SoundPlayer& player, Random& random, QString folder);

    void SuonoGiusto();
    void SuonoSbagliato();

    QString folder() const { return folder_; }
    // The suoni folder beside the program, or the installed one when the program is installed;
    // a warning when its sounds are missing, empty or not wave files.
    static QString defaultFolder();
    // `beside` (the folder beside the program) where it is there, unless its sounds are unusable
    // and those of `installed` are not; else `installed`. A warning when the sounds of the folder
    // chosen are missing, empty or damaged.
    static QString chooseFolder(const QString& beside, const QString& installed);
    // The sounds of `folder` that are missing or cannot be wave files.
    static QStringList unusable(const QString& folder);

private:
    void playIfPresent(const QString& name);

    SoundPlayer& player_;
    Random& random_;
    QString folder_;
};

}   // namespace zelmora
