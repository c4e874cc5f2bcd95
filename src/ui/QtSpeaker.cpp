// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/QtSpeaker.h"

#include <QTextToSpeech>
#include <QVoice>

namespace zelmora {

// Owns the engine, in the speaker's thread. Talks to the speaker only through queued signals.
class SpeechWorker final : public QObject {
    Q_OBJECT
public:
    // Called by the thread's started signal, so the engine is made in the speech thread and
    // belongs to it; as a child of the worker it is deleted with it.
    void start()
    {
        engine_ = new QTextToSpeech(this);
        connect(engine_, &QTextToSpeech::stateChanged, this, &SpeechWorker::stateChanged);
        // An engine may still be connecting to its server; it says so when it is ready.
        stateChanged(engine_->state());
    }
    // A text that comes before a voice is chosen is dropped, not kept for later.
    void say(const QString& text)
    {
        if (!engine_ || !chosen_) return;
        // A new text cuts off the one being read instead of waiting behind it.
        engine_->stop();
        engine_->say(text);
    }
    void stop()
    {
        if (engine_ && chosen_) engine_->stop();
    }

signals:
    void ready(const QString& voice, const QLocale& locale);
    void unavailable(const QString& reason);
    void finished(const QString& error);

private:
    // What a state means depends on `chosen_`: before a voice is chosen, Ready starts the choice
    // and Error means no speech; afterwards both end a reading.
    void stateChanged(QTextToSpeech::State state)
    {
        if (state == QTextToSpeech::Error) {
            const QString reason = engine_->errorString().isEmpty()
                                       ? QStringLiteral("the speech engine reports an error")
                                       : engine_->errorString();
            if (chosen_)
                emit finished(reason);
            else
                emit unavailable(reason);
            return;
        }
        if (state != QTextToSpeech::Ready) {
            // Remembered so that the next Ready counts as the end of a reading; a Ready with no
            // Speaking before it reports nothing.
            if (state == QTextToSpeech::Speaking) speaking_ = true;
            return;
        }
        if (!chosen_) {
            chooseItalian();
        } else if (speaking_) {
            speaking_ = false;
            emit finished(QString());
        }
    }

    void chooseItalian()
    {
        const QList<QLocale> locales = engine_->availableLocales();
        const QLocale italy(QLocale::Italian, QLocale::Italy);
        // The C locale stands for "none found yet". Without it_IT the loop keeps the first Italian
        // locale listed: from en_US, it_CH it takes it_CH.
        QLocale locale = locales.contains(italy) ? italy : QLocale::c();
        for (const QLocale& candidate : locales)
            if (locale == QLocale::c() && candidate.language() == QLocale::Italian) locale = candidate;
        if (locale == QLocale::c()) {
            emit unavailable(QStringLiteral("the speech engine \"%1\" has no Italian voice").arg(engine_->engine()));
            return;
        }
        // The locale is set first, because the engine lists the voices of its current locale.
        engine_->setLocale(locale);
        const QList<QVoice> voices = engine_->availableVoices();
        if (!voices.isEmpty()) engine_->setVoice(voices.first());
        chosen_ = true;
        emit ready(engine_->voice().name(), engine_->locale());
    }

    QTextToSpeech* engine_ = nullptr;
    bool chosen_ = false;
    bool speaking_ = false;
};

QtSpeaker::QtSpeaker()
{
    // Made without a parent, since an object with a parent cannot be moved to another thread.
    worker_ = new SpeechWorker;
    worker_->moveToThread(&thread_);
    connect(&thread_, &QThread::started, worker_, &SpeechWorker::start);
    // The worker, and the engine with it, is deleted in its own thread as that thread finishes.
    connect(&thread_, &QThread::finished, worker_, &QObject::deleteLater);
    // With `this` as the context, the lambda runs in the speaker's thread, so the voice fields and
    // `available_` are written there and need no lock.
    connect(worker_, &SpeechWorker::ready, this, [this](const QString& voice, const QLocale& locale) {
        voiceName_ = voice;
        voiceLocale_ = locale;
        available_ = true;
        if (changed_) changed_(true);
        emit availableChanged(true);
    });
    connect(worker_, &SpeechWorker::unavailable, this, [this](const QString& reason) {
        // The reason is always passed on, but a change is announced only if speech had been
        // available: a failed start goes from false to false.
        const bool was = available_;
        available_ = false;
        qInfo().noquote() << QStringLiteral("zelmora: questions are not read aloud: ") + reason;
        emit unavailable(reason);
        if (!was) return;
        if (changed_) changed_(false);
        emit availableChanged(false);
    });
    connect(worker_, &SpeechWorker::finished, this, &QtSpeaker::finished);
    thread_.setObjectName(QStringLiteral("zelmora-speech"));
    thread_.start();
}

// The event loop is ended and waited for before the members go, as a QThread must not be destroyed
// while it runs.
QtSpeaker::~QtSpeaker()
{
    thread_.quit();
    thread_.wait();
}

void QtSpeaker::say(const QString& text)
{
    if (!available_) return;
    // Queued, so the caller returns at once and the engine is touched only in its own thread; the
    // lambda carries its own copy of the text.
    QMetaObject::invokeMethod(
        worker_, [worker = worker_, text] { worker->say(text); }, Qt::QueuedConnection);
}

void QtSpeaker::stop()
{
    if (!available_) return;
    QMetaObject::invokeMethod(
        worker_, [worker = worker_] { worker->stop(); }, Qt::QueuedConnection);
}

}   // namespace zelmora

#include "QtSpeaker.moc"
