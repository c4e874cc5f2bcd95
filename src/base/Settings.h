// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the program remembers between runs: the switches of the main menu (base/Switches.h) and the
// teacher's choices for the class. A settings file that is missing or unreadable is no error, the
// program simply runs as it would without it; one that cannot be written keeps the choices for
// the run only, and each write says so, for the caller to tell the teacher (base/WriteNotices.h).
//
// A system-wide file (Qt's fallback for the user's settings: /etc/xdg/Zelmora/Zelmora.conf) gives
// every user of the computer the values their own file lacks, and with [insegnante] bloccato=true
// it fixes the teacher's choices for all of them: the users' own files are not read for those.
#include "numbers/Language.h"

#include <QString>
#include <QStringList>
#include <QVariant>

namespace zelmora {

struct SharedState;
struct SwitchRow;

class Settings {
public:
    // The user's own settings of the program.
    Settings() = default;
    // A settings file of its own, for a test or a kiosk set-up.
    explicit Settings(QString file, QString systemFile = {})
        : file_(std::move(file)),
          systemFile_(std::move(systemFile))
    {}

    // A switch as remembered, or its default.
    bool isOn(const SwitchRow& row) const;
    // True when it is in the file.
    [[nodiscard]] bool store(const SwitchRow& row, bool on);
    // Every switch into the running program's state; those named in `onForThisRun` (by settings
    // key: the command line's choice) are on whatever the file says.
    void loadSwitches(SharedState& state, const QStringList& onForThisRun = {}) const;

    // The teacher's choices for the class (range, facts, "ripeti gli errori", hidden exercises),
    // under [insegnante]: each from the user's file, or the system-wide one where the user's lacks
    // it; with the lock, from the system-wide file alone. A value that makes no sense is left at its
    // default.
    void loadTeacher(SharedState& state) const;
    // True when they are in the file.
    [[nodiscard]] bool storeTeacher(const SharedState& state);
    // The language chosen ([lingua] lingua=it, de, fr or sl), read as the teacher's choices are; Italian
    // where none is set, or the one set names no language of the program.
    numbers::Language language() const;
    // The system-wide file locks the teacher's window ([insegnante] bloccato=true).
    bool teacherLocked() const;

    // The class diary's keys, and any other key of the program's own: the user's file first, then the
    // system-wide one. Stored in the user's file; true when the write is in the file.
    QVariant value(const QString& key, const QVariant& fallback = {}) const;
    [[nodiscard]] bool storeValue(const QString& key, const QVariant& value);
    [[nodiscard]] bool removeValue(const QString& key);

    // The file the choices are written to, as the teacher would look for it.
    QString fileName() const;

    // The keys of the teacher's choices.
    static const QString kLimite;     // 10 or 20
    static const QString kFatti;      // tutti, senza-passaggio, con-passaggio
    static const QString kRipeti;     // true or false
    static const QString kNascosti;   // the hidden exercise buttons of the menu ("Command5, Command9")
    static const QString kBloccato;   // system-wide only: true locks the teacher's window
    static const QString kLingua;     // it, de, fr or sl
    // The class diary ("diario della classe").
    static const QString kDiario;         // true or false (the default): answers are recorded
    static const QString kClasseDiOggi;   // the id of today's class in the diary
    // In a school lab (usually in the system-wide file): the libpq connection service of the school's
    // server, which then keeps the diary of every computer.
    static const QString kServizio;

private:
    template <class Use>
    auto withSettings(Use use) const;
    QVariant systemValue(const QString& key) const;
    QVariant teacherValue(const QString& key, bool locked) const;

    QString file_;
    QString systemFile_;   // with file_: the system-wide file beside it (none if empty)
};

}   // namespace zelmora
