// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether a speech module of a speech-dispatcher server has a voice for a language, asked over a
// short connection of its own. The client library's list of voices reads the server's answer (every
// voice of every language, thousands of lines) so slowly that it would hold the voice up for
// minutes; this reads it in one pass, about a second.
#include <QByteArray>

#include <optional>

namespace zelmora {

// `socketPath`: the server's unix socket; `module`: the speech module; `language`: a code as "de".
// Nothing when the server could not be asked.
std::optional<bool> moduleHasVoiceFor(const QByteArray& socketPath, const QByteArray& module,
                                      const QByteArray& language);

}   // namespace zelmora
