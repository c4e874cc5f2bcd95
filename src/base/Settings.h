// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the program remembers between runs: the switches of the main menu (base/Switches.h). It is
// the only thing the program writes; a settings file that is missing,
// unreadable or read-only is no error, the program simply runs as it would without it.
#include <QString>
#include <QStringList>

namespace zelmora {

struct SharedState;
struct SwitchRow;

class Settings {
public:
    // The user's own settings of the program.
    Settings() = default;
    // A settings file of its own, for a test or a kiosk set-up.
    explicit Settings(QString file) : file_(std::move(file)) {}

    // A switch as remembered, or its default.
    bool isOn(const SwitchRow& row) const;
    void store(const SwitchRow& row, bool on);
    // Every switch into the running program's state; those named in `onForThisRun` (by settings
    // key: the command line's choice) are on whatever the file says.
    void loadSwitches(SharedState& state, const QStringList& onForThisRun = {}) const;

private:
    template <class Use>
    auto withSettings(Use use) const;

    QString file_;
};

}   // namespace zelmora
