// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The production voice: a connection of the program's own to speech-dispatcher, set to the
// program's language (the default locale's: Italian unless another was chosen).
// It shares the server with a screen reader: a new question and stop() cancel only the messages of
// this connection, never another program's, and the questions go at the priority a screen reader
// uses, so that neither cuts the other short. The voice is ready as soon as the server has a
// speech module and takes the language: for Italian no list of every voice of every language is
// asked for; for another language it is, once, since a module may not speak it (no button then).
// The connection is opened and spoken to in a thread of its own, so that neither a server that
// has to be started nor a busy one ever holds up the screen. A server that goes away (killed, or
// crashed) is noticed at once: the connection is opened again, once, and when that fails the voice
// is unavailable until a server is back, which is looked for every few seconds.
#include "ui/SpeechEngine.h"

#include <QLocale>
#include <QObject>
#include <QThread>

namespace zelmora {

class SpeechdConnection;

class SpeechdSpeaker final : public QObject, public SpeechEngine {
    Q_OBJECT
    Q_PROPERTY(QString voiceName READ voiceName)
    Q_PROPERTY(QLocale voiceLocale READ voiceLocale)

public:
    // Connects in the background; the availability callback follows once the voice is ready.
    SpeechdSpeaker();
    ~SpeechdSpeaker() override;

    bool available() const override { return available_; }
    void onAvailabilityChanged(std::function<void(bool)> changed) override { changed_ = std::move(changed); }
    void say(const QString& text) override;
    void stop() override;

    // The server's speech module that reads, and the language it was set to, once available.
    QString voiceName() const { return voiceName_; }
    QLocale voiceLocale() const { return voiceLocale_; }

signals:
    void availableChanged(bool available);
    // The server could not be reached, cannot speak the language, or went away: why, in a line.
    void unavailable(const QString& reason);
    // The text last given has been read to its end or stopped; `error` tells what went wrong
    // instead, empty when nothing did.
    void finished(const QString& error);

private:
    void setAvailable(bool available);

    QThread thread_;
    SpeechdConnection* connection_ = nullptr;   // lives in thread_
    bool available_ = false;
    std::function<void(bool)> changed_;
    QString voiceName_;
    QLocale voiceLocale_;
};

}   // namespace zelmora
