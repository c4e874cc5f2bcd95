// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/Settings.h"

#include "base/SharedState.h"
#include "base/Switches.h"

#include <QSettings>

namespace zelmora {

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

bool Settings::isOn(const SwitchRow& row) const
{
    const QString key = QString::fromLatin1(row.key);
    return withSettings([&](QSettings& settings) { return settings.value(key, row.byDefault).toBool(); });
}

void Settings::store(const SwitchRow& row, bool on)
{
    // A file that cannot be written leaves the choice in force for this run only.
    const QString key = QString::fromLatin1(row.key);
    withSettings([&](QSettings& settings) {
        settings.setValue(key, on);
        settings.sync();
    });
}

void Settings::loadSwitches(SharedState& state, const QStringList& onForThisRun) const
{
    for (const SwitchRow& row : switchTable())
        state.*row.flag = onForThisRun.contains(QLatin1String(row.key)) || isOn(row);
}

}   // namespace zelmora
