// SPDX-License-Identifier: GPL-3.0-or-later
// The settings files, any bytes at all: the user's own and, after a line "==== sistema ====", the
// system-wide one, both read through QSettings as the program reads them. The teacher's choices
// read from them lie within their documented values; with the lock, the user's file plays no
// part; what is read is stored and read back the same, into a new file and into the user's file
// itself; a switch stored reads back as stored and leaves the teacher's choices as they were.
#include "FuzzCheck.h"

#include "base/Settings.h"
#include "base/SharedState.h"
#include "base/Switches.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zelmora {
namespace {

using fuzzing::printable;

constexpr std::string_view kSystemSeparator = "\n==== sistema ====\n";

// The files of one input, each new, in a folder of the run's own. QSettings keeps what it read of
// a file while the file's size and time stay the same, so two inputs never share a file name.
class Files {
public:
    QString make(std::string_view content)
    {
        const QString path = dir_.filePath(QString::number(next_++) + QStringLiteral(".conf"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly)) std::abort();
        file.write(content.data(), static_cast<qint64>(content.size()));
        made_.push_back(path);
        return path;
    }

    ~Files()
    {
        for (const QString& path : made_) QFile::remove(path);
    }

private:
    static inline QTemporaryDir dir_;
    static inline unsigned long long next_ = 0;
    std::vector<QString> made_;
};

std::string describe(const SharedState& state)
{
    return "limite " + std::to_string(state.percorso.limite) + " facts "
           + std::to_string(static_cast<int>(state.percorso.fatti)) + " ripeti " + (state.Ripeti ? "yes" : "no")
           + " hidden " + printable(state.EserciziNascosti.join(QStringLiteral("|")).toStdString());
}

bool sameTeacher(const SharedState& a, const SharedState& b)
{
    return a.percorso == b.percorso && a.Ripeti == b.Ripeti && a.EserciziNascosti == b.EserciziNascosti;
}

SharedState teacherOf(const Settings& settings)
{
    SharedState state;
    settings.loadTeacher(state);
    return state;
}

// The documented values: limite 10 or 20, one of the three facts, hidden names as a person writes
// them (no blanks around, no commas, none empty).
void checkValues(const SharedState& state, const std::string& input)
{
    const std::string what = printable(input) + " gives " + describe(state);
    ZELMORA_FUZZ_REQUIRE(state.percorso.limite == 10 || state.percorso.limite == 20, what);
    const Fatti fatti = state.percorso.fatti;
    ZELMORA_FUZZ_REQUIRE(fatti == Fatti::Tutti || fatti == Fatti::SenzaPassaggio || fatti == Fatti::ConPassaggio, what);
    for (const QString& name : state.EserciziNascosti) {
        ZELMORA_FUZZ_REQUIRE(!name.isEmpty() && name == name.trimmed(), what);
        ZELMORA_FUZZ_REQUIRE(!name.contains(QLatin1Char(',')), what);
    }
}

void checkSettings(std::string_view input)
{
    const std::string whole(input);
    const auto split = input.find(kSystemSeparator);
    const std::string_view own = input.substr(0, split);
    Files files;
    const QString ownFile = files.make(own);
    const QString systemFile =
        split == std::string_view::npos ? QString() : files.make(input.substr(split + kSystemSeparator.size()));

    const Settings settings(ownFile, systemFile);
    const SharedState state = teacherOf(settings);
    checkValues(state, whole);

    // Locked, the user's own file is not read for the teacher's choices.
    if (settings.teacherLocked()) {
        const SharedState withoutOwn = teacherOf(Settings(files.make({}), systemFile));
        ZELMORA_FUZZ_REQUIRE(sameTeacher(state, withoutOwn), printable(whole) + " gives " + describe(state)
                                                                 + ", without the user's file " + describe(withoutOwn));
    }

    // What was read, stored into a new file, reads back the same.
    Settings fresh(files.make({}));
    ZELMORA_FUZZ_REQUIRE(fresh.storeTeacher(state), printable(whole) + ": a new file refused the choices");
    const SharedState back = teacherOf(fresh);
    ZELMORA_FUZZ_REQUIRE(sameTeacher(state, back),
                         printable(whole) + " gives " + describe(state) + ", stored and read back " + describe(back));

    // The user's file alone, written over by the program, whatever else it holds.
    Settings user(ownFile);
    const SharedState before = teacherOf(user);
    for (const SwitchRow& row : switchTable()) {
        const bool on = !user.isOn(row);
        ZELMORA_FUZZ_REQUIRE(user.store(row, on), printable(whole) + " switch " + row.key + " not written");
        ZELMORA_FUZZ_REQUIRE(user.isOn(row) == on, printable(whole) + " switch " + row.key);
    }
    const SharedState afterSwitches = teacherOf(user);
    ZELMORA_FUZZ_REQUIRE(sameTeacher(before, afterSwitches), printable(whole) + " gives " + describe(before)
                                                                 + ", after storing the switches "
                                                                 + describe(afterSwitches));
    ZELMORA_FUZZ_REQUIRE(user.storeTeacher(before), printable(whole) + ": the user's file refused the choices");
    const SharedState afterTeacher = teacherOf(user);
    ZELMORA_FUZZ_REQUIRE(sameTeacher(before, afterTeacher), printable(whole) + " gives " + describe(before)
                                                                + ", stored over it and read back "
                                                                + describe(afterTeacher));
}

}   // namespace
}   // namespace zelmora

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    zelmora::checkSettings(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
