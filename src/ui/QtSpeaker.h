// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The production voice: Qt TextToSpeech with the system's voices, an Italian one chosen (it_IT,
// else any Italian). The engine starts and speaks in a thread of its own, so that neither
// connecting to the speech server nor a slow voice ever holds up the screen.
#include "ui/SpeechEngine.h"

#include <QLocale>
#include <QObject>
#include <QThread>

namespace zelmora {

class SpeechWorker;

class QtSpeaker final : public QObject, public SpeechEngine {
    Q_OBJECT
    Q_PROPERTY(QString voiceName READ voiceName)
    Q_PROPERTY(QLocale voiceLocale READ voiceLocale)

public:
    // Starts the engine in the background; the availability callback follows once it has an
    // Italian voice.
    QtSpeaker();
    ~QtSpeaker() override;

    bool available() const override { return available_; }
    void onAvailabilityChanged(std::function<void(bool)> changed) override { changed_ = std::move(changed); }
    void say(const QString& text) override;
    void stop() override;

    // The voice chosen and its language, once available.
    QString voiceName() const { return voiceName_; }
    QLocale voiceLocale() const { return voiceLocale_; }

signals:
    void availableChanged(bool available);
    // The engine could not start, or has no Italian voice: why, in a line.
    void unavailable(const QString& reason);
    // A text has been read to its end (or stopped) and the engine is ready again; `error` tells
    // what went wrong instead, empty when nothing did.
    void finished(const QString& error);

private:
    QThread thread_;
    SpeechWorker* worker_ = nullptr;   // lives in thread_
    bool available_ = false;
    std::function<void(bool)> changed_;
    QString voiceName_;
    QLocale voiceLocale_;
};

}   // namespace zelmora
