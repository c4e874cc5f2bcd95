// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/Settings.h"

#include "base/SharedState.h"
#include "base/Switches.h"

#include <QDir>
#include <QSettings>

#include <iterator>

namespace zelmora {

namespace {

// Whether what was set is in the file: QSettings writes only here, and says how it went. A file
// that was read with a format error is written over all the same, and keeps saying FormatError:
// only an access error means nothing was written.
bool written(QSettings& settings)
{
    // Without the sync the new value could still be waiting in memory, and status() would not yet
    // know of a failed write.
    settings.sync();
    return settings.status() != QSettings::AccessError;
}

}   // namespace

// Opens the user's settings for one call of `use` and closes them after it, so the reference must
// not be kept. An empty file_ means the platform's native store; otherwise file_ is read as INI.
// The return type is deduced, so this definition has to stand above its callers.
template <class Use>
auto Settings::withSettings(Use use) const
{
    if (file_.isEmpty()) {
        QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Zelmora"),
                           QStringLiteral("Zelmora"));
        return use(settings);
    }
    QSettings settings(file_, QSettings::IniFormat);
    return use(settings);
}

// The system-wide counterpart follows the same choice: native store when file_ is empty, else the
// INI file systemFile_. With file_ set and no systemFile_ the result is an invalid QVariant, which
// callers take as "not set".
QVariant Settings::systemValue(const QString& key) const
{
    if (file_.isEmpty())
        return QSettings(QSettings::NativeFormat, QSettings::SystemScope, QStringLiteral("Zelmora"),
                         QStringLiteral("Zelmora"))
            .value(key);
    if (systemFile_.isEmpty()) return {};
    return QSettings(systemFile_, QSettings::IniFormat).value(key);
}

// When locked, the user's own value is not even read. Otherwise it wins whenever its key exists,
// also with an empty value, because isValid() tests presence and not content.
QVariant Settings::teacherValue(const QString& key, bool locked) const
{
    if (locked) return systemValue(key);
    const QVariant own = withSettings([&](QSettings& settings) { return settings.value(key); });
    return own.isValid() ? own : systemValue(key);
}

bool Settings::isOn(const SwitchRow& row) const
{
    const QString key = QString::fromLatin1(row.key);
    return withSettings([&](QSettings& settings) { return settings.value(key, row.byDefault).toBool(); });
}

bool Settings::store(const SwitchRow& row, bool on)
{
    // A file that cannot be written leaves the choice in force for this run only.
    const QString key = QString::fromLatin1(row.key);
    return withSettings([&](QSettings& settings) {
        settings.setValue(key, on);
        return written(settings);
    });
}

// Each row names its flag by a pointer to member. A key in onForThisRun turns its switch on
// without reading or changing the stored value; the list cannot turn a switch off.
void Settings::loadSwitches(SharedState& state, const QStringList& onForThisRun) const
{
    for (const SwitchRow& row : switchTable())
        state.*row.flag = onForThisRun.contains(QLatin1String(row.key)) || isOn(row);
}

namespace {

// The two arrays are paired by index: loadTeacher goes from name to value, storeTeacher from value
// to name. A new entry needs the same position in both.
const char* const kFattiNames[] = {"tutti", "senza-passaggio", "con-passaggio"};
constexpr Fatti kFattiValues[] = {Fatti::Tutti, Fatti::SenzaPassaggio, Fatti::ConPassaggio};

}   // namespace

const QString Settings::kLimite = QStringLiteral("insegnante/limite");
const QString Settings::kFatti = QStringLiteral("insegnante/fatti");
const QString Settings::kRipeti = QStringLiteral("insegnante/ripeti");
const QString Settings::kNascosti = QStringLiteral("insegnante/nascosti");
const QString Settings::kBloccato = QStringLiteral("insegnante/bloccato");
const QString Settings::kLingua = QStringLiteral("lingua/lingua");

// Asks the system-wide settings alone, so a lock written among the user's own settings has no
// effect.
bool Settings::teacherLocked() const
{
    return systemValue(kBloccato).toBool();
}

numbers::Language Settings::language() const
{
    // The string_view points into `code`, which therefore has to be a named variable that outlives
    // the call. An absent or unknown code gives Italian.
    const QByteArray code = teacherValue(kLingua, teacherLocked()).toString().trimmed().toLatin1();
    return numbers::languageOfCode(std::string_view(code.constData(), std::size_t(code.size())))
        .value_or(numbers::Language::Italian);
}

void Settings::loadTeacher(SharedState& state) const
{
    const bool locked = teacherLocked();
    const SharedState defaults;
    bool ok = false;
    const int limite = teacherValue(kLimite, locked).toInt(&ok);
    // Only 10 and 20 are accepted: "15" converts but is refused, "abc" leaves ok false, and both
    // give the default.
    state.percorso.limite = ok && (limite == 10 || limite == 20) ? limite : defaults.percorso.limite;
    // Set first because the loop below changes it only on an exact match; "Tutti" with a capital,
    // or a missing value, keeps the default.
    state.percorso.fatti = defaults.percorso.fatti;
    const QString fatti = teacherValue(kFatti, locked).toString().trimmed();
    for (std::size_t i = 0; i < std::size(kFattiNames); ++i)
        if (fatti == QLatin1String(kFattiNames[i])) state.percorso.fatti = kFattiValues[i];
    const QVariant ripeti = teacherValue(kRipeti, locked);
    state.Ripeti = ripeti.isValid() ? ripeti.toBool() : defaults.Ripeti;
    // The loop appends, so names from an earlier load have to go first. Blank parts are dropped:
    // "A, ,B" gives A and B.
    state.EserciziNascosti.clear();
    // A list as Qt writes it, or names in one string, separated by commas, as a person writes them.
    for (const QString& part : teacherValue(kNascosti, locked).toStringList())
        for (const QString& name : part.split(QLatin1Char(',')))
            if (!name.trimmed().isEmpty()) state.EserciziNascosti.append(name.trimmed());
    state.lingua = language();
}

bool Settings::storeTeacher(const SharedState& state)
{
    // Writes to the user's settings whether or not the lock is on. While it is on, loadTeacher
    // goes on reading the system-wide values instead.
    return withSettings([&](QSettings& settings) {
        settings.setValue(kLimite, state.percorso.limite);
        for (std::size_t i = 0; i < std::size(kFattiValues); ++i)
            if (state.percorso.fatti == kFattiValues[i]) settings.setValue(kFatti, QLatin1String(kFattiNames[i]));
        settings.setValue(kRipeti, state.Ripeti);
        // Written as a list even when empty, so an empty choice overrides the system-wide one.
        settings.setValue(kNascosti, state.EserciziNascosti.join(QStringLiteral(", ")));
        settings.setValue(kLingua, QString::fromUtf8(numbers::languageCode(state.lingua)));
        return written(settings);
    });
}

const QString Settings::kDiario = QStringLiteral("diario/attivo");
const QString Settings::kClasseDiOggi = QStringLiteral("diario/classe");
const QString Settings::kServizio = QStringLiteral("diario/servizio");

QVariant Settings::value(const QString& key, const QVariant& fallback) const
{
    // Passing false leaves the teacher's lock out of it: the user's value comes first, then the
    // system-wide one, then the fallback.
    const QVariant found = teacherValue(key, false);
    return found.isValid() ? found : fallback;
}

bool Settings::storeValue(const QString& key, const QVariant& value)
{
    return withSettings([&](QSettings& settings) {
        settings.setValue(key, value);
        return written(settings);
    });
}

bool Settings::removeValue(const QString& key)
{
    // Removing differs from storing an empty value: with the key gone, value() finds the
    // system-wide setting again, or else its fallback.
    return withSettings([&](QSettings& settings) {
        settings.remove(key);
        return written(settings);
    });
}

QString Settings::fileName() const
{
    return QDir::toNativeSeparators(withSettings([](QSettings& settings) { return settings.fileName(); }));
}

}   // namespace zelmora
