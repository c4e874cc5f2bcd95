// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Settings.h"

#include <QSettings>

namespace zelmora {

namespace {

// The key under which the choice is stored: with another text here, a choice saved earlier would
// no longer be found.
const QString kWhiteboard = QStringLiteral("lavagna");
const QString kVoice = QStringLiteral("voce");

}   // namespace

// Opens the store for one call and closes it when use returns, so use must not hand back a
// reference into it. Without a file name it is the user's native store, otherwise an INI file. The
// return type is deduced, so this definition has to stand above its callers.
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
    // False until a choice has been saved.
    return withSettings([](QSettings& settings) { return settings.value(kWhiteboard, false).toBool(); });
}

void Settings::setWhiteboard(bool on)
{
    // A file that cannot be written leaves the choice in force for this run only.
    withSettings([on](QSettings& settings) {
        settings.setValue(kWhiteboard, on);
        settings.sync();
    });
}

bool Settings::voice() const
{
    return withSettings([](QSettings& settings) { return settings.value(kVoice, false).toBool(); });
}

void Settings::setVoice(bool on)
{
    withSettings([on](QSettings& settings) {
        settings.setValue(kVoice, on);
        settings.sync();
    });
}

}   // namespace zelmora
