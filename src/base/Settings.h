// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the program remembers between runs: whether it runs in whiteboard mode and whether it reads
// the questions aloud. It is the only thing the program writes; a settings file that is missing,
// unreadable or read-only is no error, the program simply runs as it would without it.
#include <QString>

namespace zelmora {

class Settings {
public:
    // The user's own settings of the program.
    Settings() = default;
    // A settings file of its own, for a test or a kiosk set-up.
    explicit Settings(QString file) : file_(std::move(file)) {}

    bool whiteboard() const;
    void setWhiteboard(bool on);
    // Whether every new question is read aloud.
    bool voice() const;
    void setVoice(bool on);

private:
    bool flag(const QString& key) const;
    void setFlag(const QString& key, bool on);
    template <class Use>
    auto withSettings(Use use) const;

    QString file_;
};

}   // namespace zelmora
