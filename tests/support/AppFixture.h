// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A whole program on the offscreen platform, driven through the platform seams: scripted random
// values, scripted dialog answers, a scripted clock, recorded sounds, speech and prints. Controls are found by objectName.
#include "base/App.h"
#include "base/MainWindow.h"
#include "base/Page.h"
#include "support/RecordingPrinter.h"
#include "support/RecordingSoundPlayer.h"
#include "support/RecordingSpeaker.h"
#include "support/ScriptedClock.h"
#include "support/ScriptedDialogs.h"
#include "support/ScriptedRandom.h"
#include "ui/Platform.h"

#include <QAction>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace zelmora::testing {

class AppFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Recreates the program with another sound folder (for instance one that does not exist).
    void restartWithSoundFolder(const QString& folder);
    // The seams the program is made with: the fixture's own doubles, unless a test's fixture
    // hands some production part instead.
    virtual Platform& programPlatform() { return platform; }

    MainWindow& window() { return app->nav().window(); }
    Page* top() { return app->nav().top(); }

    // The control of the given objectName on the pages now loaded; fails the test if absent.
    template <class T = QWidget>
    T* find(const QString& name)
    {
        T* widget = window().findChild<T*>(name);
        EXPECT_NE(widget, nullptr) << "no control named " << name.toStdString();
        return widget;
    }
    QAction* action(const QString& name);

    // Shows a page directly through the navigator, as the menu would.
    Page* open(const QString& screen);
    // Clicks a button by name.
    void click(const QString& name);
    // Triggers a menu action by name.
    void trigger(const QString& name);
    // Types into Text1 and releases Enter, as a pupil would.
    void answer(const QString& text);
    void pressEnter();
    // Runs a step that draws as much as it likes from spread values; the ones left over are dropped.
    void withAnyDraws(const std::function<void()>& step);
    // Triggers an item that opens a worksheet window, feeding the window whatever draws its sheet
    // takes.
    void triggerOpeningSheet(QAction* item)
    {
        withAnyDraws([item] { item->trigger(); });
    }

    // Wait mode ("avanti" after a right answer) or automatic mode, as the main menu sets it.
    void setWaitMode(bool wait) { app->state.AttendiBottone = wait; }
    // The sound of a right answer draws one of the four.
    void queueRightSound(int n = 1) { random.pushDraw(n, 4, 1); }
    // Whether a control of the pages now loaded is shown, and the text of a label.
    bool shown(const QString& name);
    QString labelText(const QString& name);
    QString esatti() { return labelText(QStringLiteral("EtichettaEsatti")); }
    QString errati() { return labelText(QStringLiteral("EtichettaErrati")); }

    // A settings file that cannot be written by whoever runs the test, root too: its folder is a
    // plain file.
    QString unwritableSettingsFile();

    // Runs pending deletions, so an unloaded page is really gone.
    static void settle();
    // File names of the sounds played so far ("si2.wav", "no.wav").
    QStringList playedSounds() const;

    // Controls of a page that stick out of its area or overlap each other (visible ones only).
    // `mayOverlap` names controls left out of the overlap check; "Bottone*" matches a prefix.
    // Empty when all is well.
    static std::string layoutProblems(QWidget* page, const QStringList& mayOverlap = {});
    // Labels, check boxes and option buttons of a page (visible ones) whose text does not fit them,
    // wrapped where they wrap: "Label3 cut: Wie viele Zehner?". Empty when every text shows whole.
    static std::string cutTexts(QWidget* page);

    ScriptedRandom random;
    RecordingSoundPlayer sound;
    ScriptedDialogs dialogs;
    RecordingPrinter printer;
    RecordingSpeaker speaker;
    ScriptedClock clock;
    Platform platform{random, sound, dialogs, printer, speaker, clock};
    QTemporaryDir soundDir;
    int quits = 0;
    std::unique_ptr<App> app;
};

}   // namespace zelmora::testing
