// SPDX-License-Identifier: GPL-3.0-or-later
// The table of remembered switches: every row is a check box of the main menu that sets its flag
// of the shared state and is stored under its key; the settings give each flag back on the next
// run, the command line turns one on for a run without storing it, and with no file each flag
// takes its default.
#include "base/App.h"
#include "base/Settings.h"
#include "base/Switches.h"
#include "support/AppFixture.h"

#include <QCheckBox>
#include <QSettings>

using namespace zelmora;
using namespace zelmora::testing;

namespace {

class SwitchesTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        app->settings = Settings(file());
    }
    QString file() const { return soundDir.filePath(QStringLiteral("zelmora.conf")); }
    QVariant stored(const SwitchRow& row) const
    {
        return QSettings(file(), QSettings::IniFormat).value(QString::fromLatin1(row.key));
    }
};

TEST_F(SwitchesTest, EveryRowIsACheckBoxOfTheMenuThatSetsItsFlagAndIsRemembered)
{
    ASSERT_FALSE(switchTable().empty());
    withAnyDraws([&] { open(QStringLiteral("FormMenu")); });
    for (const SwitchRow& row : switchTable()) {
        SCOPED_TRACE(row.key);
        EXPECT_EQ(findSwitch(QString::fromLatin1(row.key)), &row);
        auto* check = find<QCheckBox>(QString::fromLatin1(row.control));
        ASSERT_NE(check, nullptr);
        EXPECT_EQ(check->text(), QString::fromUtf8(row.caption));
        EXPECT_TRUE(shown(QString::fromLatin1(row.control)));   // the test's speaker has a voice
        EXPECT_EQ(check->isChecked(), app->state.*row.flag);

        const bool before = app->state.*row.flag;
        check->click();
        EXPECT_EQ(app->state.*row.flag, !before);
        EXPECT_EQ(stored(row), QVariant(!before));
        SharedState nextRun;
        Settings(file()).loadSwitches(nextRun);
        EXPECT_EQ(nextRun.*row.flag, !before);

        check->click();
        EXPECT_EQ(app->state.*row.flag, before);
        EXPECT_EQ(stored(row), QVariant(before));
    }
    EXPECT_TRUE(dialogs.shown.isEmpty());
}

// A settings file that cannot be written: each tick holds for the run, and the teacher hears of it
// once, in a box that can be dismissed, however often the children tick.
TEST_F(SwitchesTest, AFileThatCannotBeWrittenIsToldOnceAndTheTicksHoldForTheRun)
{
    const QString file = unwritableSettingsFile();
    app->settings = Settings(file);
    withAnyDraws([&] { open(QStringLiteral("FormMenu")); });
    for (int round = 0; round < 3; ++round)
        for (const SwitchRow& row : switchTable()) {
            SCOPED_TRACE(row.key);
            const bool before = app->state.*row.flag;
            find<QCheckBox>(QString::fromLatin1(row.control))->click();
            EXPECT_EQ(app->state.*row.flag, !before);
        }
    ASSERT_EQ(dialogs.shown.size(), 1);
    const ScriptedDialogs::Shown& told = dialogs.shown[0];
    EXPECT_FALSE(told.question);
    EXPECT_EQ(told.title, App::boxTitle());
    EXPECT_EQ(told.text, QStringLiteral("Non riesco a salvare le spunte del men\u00f9 nel file\n%1\n\nLe spunte "
                                        "valgono solo fino alla chiusura del programma.")
                             .arg(file));
    EXPECT_EQ(told.over, QStringLiteral("FormMenu"));
    EXPECT_TRUE(app->writeProblems.told(QStringLiteral("spunte")));
}

TEST_F(SwitchesTest, TheMenuShowsTheModesInForceWithoutStoringThem)
{
    for (const SwitchRow& row : switchTable()) app->state.*row.flag = true;
    withAnyDraws([&] { open(QStringLiteral("FormMenu")); });
    for (const SwitchRow& row : switchTable()) {
        SCOPED_TRACE(row.key);
        auto* check = find<QCheckBox>(QString::fromLatin1(row.control));
        ASSERT_NE(check, nullptr);
        EXPECT_TRUE(check->isChecked());
        EXPECT_FALSE(stored(row).isValid());
    }
}

TEST_F(SwitchesTest, TheCommandLineTurnsASwitchOnForOneRunAndTheDefaultsHoldWithoutAFile)
{
    SharedState fresh;
    Settings(file()).loadSwitches(fresh);
    for (const SwitchRow& row : switchTable()) EXPECT_EQ(fresh.*row.flag, row.byDefault) << row.key;

    for (const SwitchRow& row : switchTable()) {
        SCOPED_TRACE(row.key);
        EXPECT_TRUE(Settings(file()).store(row, false));
        SharedState state;
        Settings(file()).loadSwitches(state, {QString::fromLatin1(row.key)});
        EXPECT_TRUE(state.*row.flag);
        EXPECT_EQ(stored(row), QVariant(false));   // the choice of one run is not stored
        for (const SwitchRow& other : switchTable()) {
            if (&other == &row) continue;
            EXPECT_EQ(state.*other.flag, Settings(file()).isOn(other)) << other.key;
        }
    }
}

}   // namespace
