// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/media/SpeechdSpeaker.h"

#include <QFileInfo>
#include <QStringList>
#include <cstdlib>
#include <libspeechd.h>
#include <map>
#include <mutex>

namespace zelmora {

namespace {

const char* const kClientName = "zelmora";
const char* const kConnectionName = "domande";
const char* const kLanguage = "it";
const QString kNoSpeech = QStringLiteral("dummy");   // the server's stand-in that only beeps or logs

}   // namespace

// One connection to speech-dispatcher, in the speaker's thread. Talks to the speaker only through
// queued signals.
class SpeechdConnection final : public QObject {
    Q_OBJECT
public:
    ~SpeechdConnection() override { close(); }

    void open();
    void say(const QString& text);
    void stop();

signals:
    void ready(const QString& module, const QLocale& locale);
    void unavailable(const QString& reason);
    void finished(const QString& error);

private:
    // The server's word on a message of this connection: read to its end, or cancelled.
    void ended(size_t message);
    // The client library calls back in a thread of its own, with the server's number of the
    // connection and nothing of ours: the number leads to the connection, which hears of it in its
    // own thread.
    static void onEvent(size_t message, size_t client, SPDNotificationType);
    static std::mutex& listenersMutex();
    static std::map<size_t, SpeechdConnection*>& listeners();

    QString chooseModule();
    void close();

    SPDConnection* speechd_ = nullptr;
    size_t client_ = 0;
    size_t reading_ = 0;   // the message being read, 0 when none
};

std::mutex& SpeechdConnection::listenersMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::map<size_t, SpeechdConnection*>& SpeechdConnection::listeners()
{
    static std::map<size_t, SpeechdConnection*> byClient;
    return byClient;
}

void SpeechdConnection::onEvent(size_t message, size_t client, SPDNotificationType)
{
    // Under the lock the connection cannot be closed, so the call is queued to a living object.
    const std::lock_guard lock(listenersMutex());
    const auto found = listeners().find(client);
    if (found == listeners().end()) return;
    SpeechdConnection* connection = found->second;
    QMetaObject::invokeMethod(
        connection, [connection, message] { connection->ended(message); }, Qt::QueuedConnection);
}

void SpeechdConnection::open()
{
    char* error = nullptr;
    const auto refuse = [this, &error](const QString& why) {
        emit unavailable(QStringLiteral("no speech server: %1").arg(error ? QString::fromLocal8Bit(error) : why));
        std::free(error);
    };
    // The address comes from SPEECHD_ADDRESS or is the user's own socket.
    SPDConnectionAddress* address = spd_get_default_address(&error);
    if (!address) return refuse(QStringLiteral("no address"));
    // A server named in SPEECHD_ADDRESS is someone else's to run: where its socket is missing
    // there is nobody to talk to (and the client library, failing, would leave its report
    // unfreed). A server of the user's own not yet running is started, as every speech-dispatcher
    // client does.
    const bool named = qEnvironmentVariableIsSet("SPEECHD_ADDRESS");
    if (named && address->method == SPD_METHOD_UNIX_SOCKET && address->unix_socket_name
        && !QFileInfo::exists(QString::fromLocal8Bit(address->unix_socket_name))) {
        const QString path = QString::fromLocal8Bit(address->unix_socket_name);
        SPDConnectionAddress__free(address);
        return refuse(QStringLiteral("nothing at %1").arg(path));
    }
    speechd_ = spd_open2(kClientName, kConnectionName, nullptr, SPD_MODE_THREADED, address, !named, &error);
    SPDConnectionAddress__free(address);
    if (!speechd_) return refuse(QStringLiteral("no reason given"));
    const QString module = chooseModule();
    if (module.isEmpty()) {
        emit unavailable(QStringLiteral("the speech server has no speech module but \"%1\"").arg(kNoSpeech));
        return;
    }
    // The module picks its own voice for the language: no list of voices is needed.
    char* language = spd_set_language(speechd_, kLanguage) == 0 ? spd_get_language(speechd_) : nullptr;
    const QLocale locale(QString::fromUtf8(language ? language : ""));
    std::free(language);
    if (locale.language() != QLocale::Italian) {
        emit unavailable(QStringLiteral("the speech module \"%1\" does not take the language \"%2\"")
                             .arg(module, QLatin1StringView(kLanguage)));
        return;
    }

    const int client = spd_get_client_id(speechd_);
    if (client > 0) {
        client_ = size_t(client);
        {
            const std::lock_guard lock(listenersMutex());
            listeners()[client_] = this;
        }
        speechd_->callback_end = &SpeechdConnection::onEvent;
        speechd_->callback_cancel = &SpeechdConnection::onEvent;
        spd_set_notification_on(speechd_, SPD_END);
        spd_set_notification_on(speechd_, SPD_CANCEL);
    }
    emit ready(module, locale);
}

// The server's default module, unless that is the dummy one: then the first real one. Empty when
// there is none.
QString SpeechdConnection::chooseModule()
{
    QStringList modules;
    char** names = spd_list_modules(speechd_);
    for (char** name = names; name && *name; ++name) modules.append(QString::fromUtf8(*name));
    if (names) free_spd_modules(names);
    modules.removeAll(kNoSpeech);
    if (modules.isEmpty()) return {};

    char* current = spd_get_output_module(speechd_);
    QString module = QString::fromUtf8(current ? current : "");
    std::free(current);
    if (!modules.contains(module)) {
        module = modules.first();
        if (spd_set_output_module(speechd_, module.toUtf8().constData()) != 0) return {};
    }
    return module;
}

void SpeechdConnection::say(const QString& text)
{
    if (!speechd_) return;
    // A new question takes the place of the one being read: the cancel reaches this connection's
    // messages alone. Priority "message", a screen reader's own: neither cuts the other short, the
    // server reads one after the other.
    spd_cancel(speechd_);
    const int message = spd_say(speechd_, SPD_MESSAGE, text.toUtf8().constData());
    if (message <= 0) {
        reading_ = 0;
        emit finished(QStringLiteral("the speech server did not take the text"));
        return;
    }
    reading_ = size_t(message);
    // Without the server's events nobody would hear of the end: it is taken as read.
    if (client_ == 0) ended(reading_);
}

void SpeechdConnection::stop()
{
    if (speechd_) spd_cancel(speechd_);
}

void SpeechdConnection::ended(size_t message)
{
    if (message == 0 || message != reading_) return;   // a question already replaced
    reading_ = 0;
    emit finished(QString());
}

void SpeechdConnection::close()
{
    if (!speechd_) return;
    {
        const std::lock_guard lock(listenersMutex());
        listeners().erase(client_);
    }
    // What the program still had to say goes with it; whatever others say stays.
    spd_cancel(speechd_);
    spd_close(speechd_);
    speechd_ = nullptr;
}

SpeechdSpeaker::SpeechdSpeaker()
{
    connection_ = new SpeechdConnection;
    connection_->moveToThread(&thread_);
    connect(&thread_, &QThread::started, connection_, &SpeechdConnection::open);
    connect(&thread_, &QThread::finished, connection_, &QObject::deleteLater);
    connect(connection_, &SpeechdConnection::ready, this, [this](const QString& module, const QLocale& locale) {
        voiceName_ = module;
        voiceLocale_ = locale;
        setAvailable(true);
    });
    connect(connection_, &SpeechdConnection::unavailable, this, [this](const QString& reason) {
        qInfo().noquote() << QStringLiteral("zelmora: questions are not read aloud: ") + reason;
        emit unavailable(reason);
        setAvailable(false);
    });
    connect(connection_, &SpeechdConnection::finished, this, &SpeechdSpeaker::finished);
    thread_.setObjectName(QStringLiteral("zelmora-speech"));
    thread_.start();
}

SpeechdSpeaker::~SpeechdSpeaker()
{
    thread_.quit();
    thread_.wait();
}

void SpeechdSpeaker::setAvailable(bool available)
{
    if (available_ == available) return;
    available_ = available;
    if (changed_) changed_(available);
    emit availableChanged(available);
}

void SpeechdSpeaker::say(const QString& text)
{
    if (!available_) return;
    QMetaObject::invokeMethod(
        connection_, [connection = connection_, text] { connection->say(text); }, Qt::QueuedConnection);
}

void SpeechdSpeaker::stop()
{
    if (!available_) return;
    QMetaObject::invokeMethod(
        connection_, [connection = connection_] { connection->stop(); }, Qt::QueuedConnection);
}

}   // namespace zelmora

#include "SpeechdSpeaker.moc"
