// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/media/SpeechdVoices.h"

#include <QList>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace zelmora {

namespace {

// A server that says nothing for this long is given up.
constexpr int kQuietMs = 10000;

class Connection {
public:
    explicit Connection(const QByteArray& path)
    {
        sockaddr_un address{};
        if (path.size() >= qsizetype(sizeof address.sun_path)) return;
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, path.constData(), std::size_t(path.size()));
        fd_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd_ >= 0 && ::connect(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
            ::close(fd_);
            fd_ = -1;
        }
    }
    ~Connection()
    {
        if (fd_ >= 0) ::close(fd_);
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    bool send(const QByteArray& command)
    {
        const QByteArray line = command + "\r\n";
        for (qsizetype sent = 0; fd_ >= 0 && sent < line.size();) {
            const ssize_t n = ::send(fd_, line.constData() + sent, std::size_t(line.size() - sent), MSG_NOSIGNAL);
            if (n <= 0) return false;
            sent += n;
        }
        return fd_ >= 0;
    }
    // The next line of the server's answer, without its line end; nothing when the server has
    // gone quiet or away.
    std::optional<QByteArray> line()
    {
        for (;;) {
            const qsizetype end = buffer_.indexOf("\r\n");
            if (end >= 0) {
                QByteArray line = buffer_.left(end);
                buffer_.remove(0, end + 2);
                return line;
            }
            pollfd wait{fd_, POLLIN, 0};
            if (fd_ < 0 || poll(&wait, 1, kQuietMs) <= 0) return std::nullopt;
            char chunk[65536];
            const ssize_t n = ::recv(fd_, chunk, sizeof chunk, 0);
            if (n <= 0) return std::nullopt;
            buffer_.append(chunk, n);
        }
    }
    // Sends a command and reads its answer to the last line, calling `each` with every line; false
    // when the server did not answer with success ("2xx" in the last line).
    template <typename Each>
    bool ask(const QByteArray& command, Each each)
    {
        if (!send(command)) return false;
        for (;;) {
            const std::optional<QByteArray> answer = line();
            if (!answer || answer->size() < 4) return false;
            // "249-..." goes on, "249 OK ..." ends the answer.
            if (answer->at(3) == ' ') return answer->startsWith('2');
            each(*answer);
        }
    }

private:
    int fd_ = -1;
    QByteArray buffer_;
};

}   // namespace

std::optional<bool> moduleHasVoiceFor(const QByteArray& socketPath, const QByteArray& module,
                                      const QByteArray& language)
{
    Connection server(socketPath);
    const auto nothing = [](const QByteArray&) {};
    if (!server.ask("SET SELF CLIENT_NAME zelmora:voci:" + language, nothing)) return std::nullopt;
    if (!server.ask("SET SELF OUTPUT_MODULE " + module, nothing)) return std::nullopt;
    bool found = false;
    // "249-Slovenian\tsl\tnone": name, language (perhaps with a region, "fr-FR"), variant.
    const bool listed = server.ask("LIST SYNTHESIS_VOICES", [&](const QByteArray& voice) {
        const QList<QByteArray> fields = voice.mid(4).split('\t');
        if (fields.size() >= 2 && fields[1].split('-').first().toLower() == language) found = true;
    });
    server.send("QUIT");
    if (!listed) return std::nullopt;
    return found;
}

}   // namespace zelmora
