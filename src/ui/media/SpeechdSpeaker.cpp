// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/media/SpeechdSpeaker.h"

#include "ui/media/SpeechdVoices.h"

#include <QFileInfo>
#include <QStringList>
#include <QTimer>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <libspeechd.h>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace zelmora {

namespace {

const char* const kClientName = "zelmora";
const char* const kConnectionName = "domande";
const QString kNoSpeech = QStringLiteral("dummy");   // the server's stand-in that only beeps or logs
const QString kGone = QStringLiteral("the speech server went away");
// Once the voice is lost and the one reconnection at once has failed, how often the server is
// looked for again: each look is a connect() that fails at once while nobody listens.
constexpr int kLookAgainMs = 2000;

// The client library writes its requests to the server's socket with plain write(): when the
// server has died since the last request (killed, or crashed), the next write raises SIGPIPE,
// whose default action ends the whole program on the spot. Ignored, the write fails with EPIPE
// instead, the call returns -1 and the voice is reported lost. A handler of someone else's is left
// alone. The processes the program starts keep the setting: the only one is the speech server the
// client library may start, which ignores SIGPIPE itself.
void ignoreBrokenPipes()
{
    struct sigaction current = {};
    if (sigaction(SIGPIPE, nullptr, &current) == 0 && (current.sa_flags & SA_SIGINFO) == 0
        && current.sa_handler == SIG_DFL)
        std::signal(SIGPIPE, SIG_IGN);
}

// Whether a server takes connections on the unix socket at `path`, asked by connecting once.
bool listensAt(const char* path)
{
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    if (std::strlen(path) >= sizeof address.sun_path) return true;   // the client library's to judge
    std::memcpy(address.sun_path, path, std::strlen(path));
    const int probe = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (probe < 0) return true;
    const bool listening = ::connect(probe, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(probe);
    return listening;
}

}   // namespace

// Tells, in the thread that made it, when the server hangs up a connection. The client library
// says nothing of it (its reading thread just ends), and without this the voice would stay there
// while every question went nowhere. A thread of its own waits on a copy of the connection's
// socket for the far end to close, never reading a byte of what the server says.
class HangUpWatch final : public QObject {
public:
    HangUpWatch(int socket, const std::function<void()>& hungUp);
    ~HangUpWatch() override;

    // The server has hung up, as seen now; false when the socket could not be watched.
    bool hungUp() const;

private:
    int socket_ = -1;   // a copy of the connection's, so that it stays open while watched
    int wake_ = -1;     // ends the wait
    std::thread thread_;
};

HangUpWatch::HangUpWatch(int socket, const std::function<void()>& hungUp)
    : socket_(fcntl(socket, F_DUPFD_CLOEXEC, 0)),
      wake_(eventfd(0, EFD_CLOEXEC))
{
    if (socket_ < 0 || wake_ < 0) return;
    thread_ = std::thread([this, hungUp] {
        // POLLRDHUP alone: the server's words do not wake the wait, its going does (POLLHUP and
        // POLLERR are always reported).
        pollfd watched[] = {{socket_, POLLRDHUP, 0}, {wake_, POLLIN, 0}};
        int ready = 0;
        do ready = poll(watched, 2, -1);
        while (ready < 0 && errno == EINTR);
        // Queued to this object: a call still waiting when the watch goes is dropped with it.
        if (ready > 0 && watched[1].revents == 0 && watched[0].revents != 0)
            QMetaObject::invokeMethod(this, hungUp, Qt::QueuedConnection);
    });
}

HangUpWatch::~HangUpWatch()
{
    if (thread_.joinable()) {
        eventfd_write(wake_, 1);
        thread_.join();
    }
    if (wake_ >= 0) ::close(wake_);
    if (socket_ >= 0) ::close(socket_);
}

bool HangUpWatch::hungUp() const
{
    if (socket_ < 0) return false;
    pollfd watched{socket_, POLLRDHUP, 0};
    return poll(&watched, 1, 0) > 0 && watched.revents != 0;
}

// One connection to speech-dispatcher, in the speaker's thread. Talks to the speaker only through
// queued signals. When the server goes away the connection is opened again at once, once; when that
// fails the voice is unavailable, and the server is looked for every kLookAgainMs until it is back.
class SpeechdConnection final : public QObject {
    Q_OBJECT
public:
    // `language`: the code of the language to speak, "it", "de", "fr", "sl".
    explicit SpeechdConnection(QByteArray language);
    ~SpeechdConnection() override { close(); }

    void open();
    void say(const QString& text);
    void stop();

signals:
    void ready(const QString& module, const QLocale& locale);
    void unavailable(const QString& reason);
    void finished(const QString& error);

private:
    // Why there is no voice, and whether a server answered (then asking again will not help).
    struct Refusal {
        QString reason;
        bool answered = false;
    };
    // Connects and sets the program's language, then emits ready(); or says why not. With `mayStart`, a
    // server of the user's own that is not running is started, as every speech-dispatcher client
    // does.
    std::optional<Refusal> connectToServer(bool mayStart);
    // The server has hung up: what was being read ends with an error, and the connection is opened
    // again once.
    void lost();
    void lookAgain();
    // Sends `text` in place of whatever this connection is reading: the message's number, or 0.
    size_t send(const QString& text);

    // The server's word on a message of this connection: read to its end, or cancelled.
    void ended(size_t message);
    // The client library calls back in a thread of its own, with the server's number of the
    // connection and nothing of ours: the number leads to the connection, which hears of it in its
    // own thread.
    static void onEvent(size_t message, size_t client, SPDNotificationType);
    static std::mutex& listenersMutex();
    static std::map<size_t, SpeechdConnection*>& listeners();

    QString chooseModule(char** names);
    // Whether the module chosen has a voice of its own for the language. Italian is taken on the
    // module's word (it takes the language); for another language the module's voices are asked
    // for, once per connection, over a unix socket (a server elsewhere is taken on its word).
    bool moduleSpeaksLanguage(const QString& module);
    // `cancel`: what this connection still had to say is dropped first (pointless once the server
    // has gone).
    void close(bool cancel = true);

    SPDConnection* speechd_ = nullptr;
    std::unique_ptr<HangUpWatch> watch_;
    size_t client_ = 0;
    size_t reading_ = 0;   // the message being read, 0 when none
    QTimer lookAgain_{this};
    const QByteArray language_;
    QByteArray socketPath_;   // the server's unix socket, when it is one
};

SpeechdConnection::SpeechdConnection(QByteArray language) : language_(std::move(language))
{
    lookAgain_.setInterval(kLookAgainMs);
    connect(&lookAgain_, &QTimer::timeout, this, &SpeechdConnection::lookAgain);
}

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
    if (const std::optional<Refusal> refusal = connectToServer(true)) emit unavailable(refusal->reason);
}

std::optional<SpeechdConnection::Refusal> SpeechdConnection::connectToServer(bool mayStart)
{
    char* error = nullptr;
    const auto refuse = [&error](const QString& why) {
        const QString reason = QStringLiteral("no speech server: %1").arg(error ? QString::fromLocal8Bit(error) : why);
        std::free(error);
        return Refusal{reason, false};
    };
    // The address comes from SPEECHD_ADDRESS or is the user's own socket.
    SPDConnectionAddress* address = spd_get_default_address(&error);
    if (!address) return refuse(QStringLiteral("no address"));
    // A server named in SPEECHD_ADDRESS is someone else's to run, and a server of the user's own
    // is started only with `mayStart`, as every speech-dispatcher client does. Where none is to be
    // started, a socket missing or refusing means nobody to talk to, and it is found out here: the
    // client library, failing to connect, would leave its report unfreed.
    const bool named = qEnvironmentVariableIsSet("SPEECHD_ADDRESS");
    const bool startServer = mayStart && !named;
    if (!startServer && address->method == SPD_METHOD_UNIX_SOCKET && address->unix_socket_name) {
        const QString path = QString::fromLocal8Bit(address->unix_socket_name);
        const bool there = QFileInfo::exists(path);
        if (!there || !listensAt(address->unix_socket_name)) {
            SPDConnectionAddress__free(address);
            return refuse((there ? QStringLiteral("nobody listens at %1") : QStringLiteral("nothing at %1")).arg(path));
        }
    }
    socketPath_ = address->method == SPD_METHOD_UNIX_SOCKET && address->unix_socket_name
                      ? QByteArray(address->unix_socket_name)
                      : QByteArray();
    speechd_ = spd_open2(kClientName, kConnectionName, nullptr, SPD_MODE_THREADED, address, startServer, &error);
    SPDConnectionAddress__free(address);
    if (!speechd_) return refuse(QStringLiteral("no reason given"));
    // A server that cannot give the voice is let go.
    const auto cannotSpeak = [this](const QString& reason) {
        close(false);
        return Refusal{reason, true};
    };
    // A socket can take the connection with no server behind it to answer: a killed server's speech
    // modules, still running, keep it open. That is no server yet, to be looked for again.
    char** names = spd_list_modules(speechd_);
    if (!names) {
        close(false);
        return refuse(QStringLiteral("nobody answers at the socket"));
    }
    const QString module = chooseModule(names);
    if (module.isEmpty())
        return cannotSpeak(QStringLiteral("the speech server has no speech module but \"%1\"").arg(kNoSpeech));
    // The module picks its own voice for the language: no list of voices is needed.
    char* language = spd_set_language(speechd_, language_.constData()) == 0 ? spd_get_language(speechd_) : nullptr;
    const QLocale locale(QString::fromUtf8(language ? language : ""));
    std::free(language);
    if (locale.language() != QLocale(QString::fromLatin1(language_)).language() || !moduleSpeaksLanguage(module))
        return cannotSpeak(QStringLiteral("the speech module \"%1\" does not take the language \"%2\"")
                               .arg(module, QString::fromLatin1(language_)));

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
    // The socket is the library's own (its struct calls it private), read here only to be watched.
    watch_ = std::make_unique<HangUpWatch>(speechd_->socket, [this] { lost(); });
    emit ready(module, locale);
    return std::nullopt;
}

void SpeechdConnection::lost()
{
    close(false);
    if (reading_ != 0) {
        reading_ = 0;
        emit finished(kGone);
    }
    // Once at once, as at the start: a server of the user's own is started again.
    const std::optional<Refusal> refusal = connectToServer(true);
    if (!refusal) {
        qInfo().noquote() << QStringLiteral("zelmora: %1; connected to it again").arg(kGone);
        return;
    }
    emit unavailable(QStringLiteral("%1 (%2)").arg(kGone, refusal->reason));
    if (!refusal->answered) lookAgain_.start();
}

// No server is started from here: a server of the user's own was started again at the loss, and
// one that could not be is not started again and again; this finds a server that someone (a
// screen reader, the session, the teacher) has started since.
void SpeechdConnection::lookAgain()
{
    const std::optional<Refusal> refusal = connectToServer(false);
    if (!refusal) {
        lookAgain_.stop();
        return;
    }
    // A server that answers but cannot give a voice in the language will not learn to by being asked again.
    if (refusal->answered) {
        lookAgain_.stop();
        emit unavailable(refusal->reason);
    }
}

// From `names`, the server's list of modules (freed here): the server's default module, unless that
// is the dummy one, then the first real one. Empty when there is none.
QString SpeechdConnection::chooseModule(char** names)
{
    QStringList modules;
    for (char** name = names; *name; ++name) modules.append(QString::fromUtf8(*name));
    free_spd_modules(names);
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

bool SpeechdConnection::moduleSpeaksLanguage(const QString& module)
{
    if (language_ == "it" || socketPath_.isEmpty()) return true;
    // A server that cannot be asked is taken on its word, as for Italian.
    return moduleHasVoiceFor(socketPath_, module.toUtf8(), language_).value_or(true);
}

size_t SpeechdConnection::send(const QString& text)
{
    // A new question takes the place of the one being read: the cancel reaches this connection's
    // messages alone. Priority "message", a screen reader's own: neither cuts the other short, the
    // server reads one after the other.
    spd_cancel(speechd_);
    const int message = spd_say(speechd_, SPD_MESSAGE, text.toUtf8().constData());
    return message > 0 ? size_t(message) : 0;
}

void SpeechdConnection::say(const QString& text)
{
    if (!speechd_) {
        emit finished(kGone);
        return;
    }
    reading_ = 0;   // replaced, whatever happens
    size_t message = send(text);
    // The server went away since the last question, and the watch has not told yet: the question
    // goes to the connection opened again, if there is one.
    if (message == 0 && watch_ && watch_->hungUp()) {
        lost();
        if (!speechd_) {
            emit finished(kGone);
            return;
        }
        message = send(text);
    }
    if (message == 0) {
        emit finished(QStringLiteral("the speech server did not take the text"));
        return;
    }
    reading_ = message;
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

void SpeechdConnection::close(bool cancel)
{
    watch_.reset();
    if (!speechd_) return;
    {
        const std::lock_guard lock(listenersMutex());
        listeners().erase(client_);
    }
    client_ = 0;
    // What the program still had to say goes with it; whatever others say stays.
    if (cancel) spd_cancel(speechd_);
    spd_close(speechd_);
    speechd_ = nullptr;
}

SpeechdSpeaker::SpeechdSpeaker()
{
    ignoreBrokenPipes();
    // The program's language is the default locale's, set before any voice is asked for; with none
    // set (the C locale), Italian, the program's own.
    const QLocale program;
    const bool none = program.language() == QLocale::C || program.language() == QLocale::AnyLanguage;
    connection_ =
        new SpeechdConnection(none ? QByteArray("it") : program.name().section(QLatin1Char('_'), 0, 0).toLatin1());
    connection_->moveToThread(&thread_);
    connect(&thread_, &QThread::started, connection_, &SpeechdConnection::open);
    connect(&thread_, &QThread::finished, connection_, &QObject::deleteLater);
    connect(connection_, &SpeechdConnection::ready, this, [this](const QString& module, const QLocale& locale) {
        if (!voiceName_.isEmpty() && !available_)
            qInfo().noquote() << QStringLiteral("zelmora: questions are read aloud again, by ") + module;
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
