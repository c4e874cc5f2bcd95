// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/Settings.h"

#include <QSettings>

namespace zelmora {

namespace {

const QString kWhiteboard = QStringLiteral("lavagna");
const QString kVoice = QStringLiteral("voce");

}   // namespace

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

bool Settings::whiteboard() const
{
    return flag(kWhiteboard);
}

void Settings::setWhiteboard(bool on)
{
    setFlag(kWhiteboard, on);
}

bool Settings::voice() const
{
    return flag(kVoice);
}

void Settings::setVoice(bool on)
{
    setFlag(kVoice, on);
}

bool Settings::flag(const QString& key) const
{
    return withSettings([&key](QSettings& settings) { return settings.value(key, false).toBool(); });
}

void Settings::setFlag(const QString& key, bool on)
{
    // A file that cannot be written leaves the choice in force for this run only.
    withSettings([&key, on](QSettings& settings) {
        settings.setValue(key, on);
        settings.sync();
    });
}

}   // namespace zelmora
