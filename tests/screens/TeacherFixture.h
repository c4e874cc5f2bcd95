// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The teacher's window and its doors, driven as a teacher would: the menu's "insegnante" button, the
// question (its two factors scripted), the PIN window, the settings in a folder of the test's own
// (the user's file and the system-wide one beside it).
#include "app/FormInsegnante.h"
#include "base/App.h"
#include "base/Settings.h"
#include "support/AppFixture.h"

#include <QAbstractButton>
#include <QDialog>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

namespace zelmora::testing {

class TeacherTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        ASSERT_TRUE(folders.isValid());
        app->settings = settings();
    }
    // A new program over the same settings file, as after a restart.
    void restart()
    {
        restartWithSoundFolder(soundDir.path());
        app->settings = settings();
    }
    QString userFile() const { return folders.filePath(QStringLiteral("user/Zelmora.conf")); }
    QString systemFile() const { return folders.filePath(QStringLiteral("system/Zelmora.conf")); }
    Settings settings() const { return Settings(userFile(), systemFile()); }
    QVariant stored(const QString& key) const { return QSettings(userFile(), QSettings::IniFormat).value(key); }

    void openMenu()
    {
        withAnyDraws([this] { open(QStringLiteral("FormMenu")); });
    }
    // The question asks a × b: a from 6 to 9, b from 6 to 15.
    QDialog* openGate(int a, int b)
    {
        random.pushDraw(a, 4, 6);
        random.pushDraw(b, 10, 6);
        click(QStringLiteral("CommandInsegnante"));
        return gate();
    }
    QDialog* gate() { return window().findChild<QDialog*>(QStringLiteral("FormDomandaInsegnante")); }
    QDialog* pinWindow() { return window().findChild<QDialog*>(QStringLiteral("FormPin")); }
    FormInsegnante* teacherWindow() { return window().findChild<FormInsegnante*>(QStringLiteral("FormInsegnante")); }
    // Types into the answer box of a window over the page and presses Enter.
    static void typeInto(QDialog* over, const QString& text)
    {
        ASSERT_NE(over, nullptr);
        auto* box = over->findChild<QLineEdit*>(QStringLiteral("Text1"));
        ASSERT_NE(box, nullptr);
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Return);
    }
    void typeIntoGate(const QString& text) { typeInto(gate(), text); }
    void typeIntoPin(const QString& text)
    {
        typeInto(pinWindow(), text);
        // What follows a right PIN runs once it has closed; the teacher's window then closes too.
        settle();
        settle();
    }
    FormInsegnante* openTeacherWindow()
    {
        openMenu();
        openGate(7, 8);
        typeIntoGate(QStringLiteral("56"));
        settle();
        return teacherWindow();
    }
    template <class T>
    T* control(const QString& name)
    {
        T* found = teacherWindow() ? teacherWindow()->findChild<T*>(name) : nullptr;
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    void clickInWindow(const QString& name)
    {
        if (auto* button = control<QAbstractButton>(name)) QTest::mouseClick(button, Qt::LeftButton);
        settle();
    }

    QTemporaryDir folders;
};

}   // namespace zelmora::testing
