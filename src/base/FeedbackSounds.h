// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sounds after an answer: one of four cheerful sounds when right, one gentle sound when wrong.
#include <QString>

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
    // The suoni folder beside the program, or the installed one when the program is installed.
    static QString defaultFolder();

private:
    void playIfPresent(const QString& name);

    SoundPlayer& player_;
    Random& random_;
    QString folder_;
};

}   // namespace zelmora
