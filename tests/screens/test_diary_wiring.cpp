// SPDX-License-Identifier: GPL-3.0-or-later
// The class diary follows the teacher's window: turned on there (behind a new PIN) the program holds
// the diary and its file, and the window opens the diary's two pages; turned off, the program lets
// the diary go. A diary file that could not be used is told to the teacher as the window opens,
// once, with the choice of a new file; a child practising never sees a word of it.
#include "app/DiarySetting.h"
#include "app/FormClasse.h"
#include "app/FormDiario.h"
#include "app/TeacherPin.h"
#include "diary/ClassDiary.h"
#include "screens/TeacherFixture.h"

#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>

using namespace zelmora;
using namespace zelmora::testing;

namespace {

class DiaryWiringTest : public TeacherTest {
protected:
    // Through the PIN into the teacher's window, the diary on.
    FormInsegnante* openWithPin()
    {
        openMenu();
        click(QStringLiteral("CommandInsegnante"));
        settle();
        typeIntoPin(QStringLiteral("2468"));
        settle();
        return teacherWindow();
    }
    template <class DiaryPage>
    DiaryPage* diaryPage(const char* name)
    {
        return window().findChild<DiaryPage*>(QString::fromLatin1(name));
    }
};

TEST_F(DiaryWiringTest, TurnedOnInTheWindowTheDiaryIsMadeAndItsPagesOpenFromIt)
{
    ASSERT_NE(openTeacherWindow(), nullptr);
    EXPECT_EQ(teacherWindow()->findChild<QWidget*>(QStringLiteral("BottoneClasse")), nullptr);   // no diary
    clickInWindow(QStringLiteral("CheckDiario"));
    clickInWindow(QStringLiteral("BottoneOK"));
    typeIntoPin(QStringLiteral("2468"));
    typeIntoPin(QStringLiteral("2468"));
    ASSERT_NE(app->classDiary, nullptr);
    EXPECT_EQ(app->classDiary->status(), diary::OpenStatus::Ok);
    EXPECT_TRUE(QFileInfo::exists(app->diaryFile));

    ASSERT_NE(openWithPin(), nullptr);
    EXPECT_EQ(layoutProblems(teacherWindow()), "");
    clickInWindow(QStringLiteral("BottoneClasse"));
    settle();
    FormClasse* classe = diaryPage<FormClasse>("FormClasse");
    ASSERT_NE(classe, nullptr);
    classe->reject();
    settle();
    clickInWindow(QStringLiteral("BottoneDiario"));
    settle();
    FormDiario* diario = diaryPage<FormDiario>("FormDiario");
    ASSERT_NE(diario, nullptr);
    diario->reject();
    settle();

    // Off again: the program lets the diary go, and the file stays for the day it comes back.
    clickInWindow(QStringLiteral("CheckDiario"));
    clickInWindow(QStringLiteral("BottoneOK"));
    settle();
    EXPECT_EQ(app->classDiary, nullptr);
    EXPECT_TRUE(QFileInfo::exists(app->diaryFile));
    EXPECT_TRUE(dialogs.shown.isEmpty());
}

TEST_F(DiaryWiringTest, AFileThatIsNotADiaryIsToldOnceAndANewOneStartsWhenAsked)
{
    {
        QFile foreign(app->diaryFile);
        ASSERT_TRUE(foreign.open(QIODevice::WriteOnly));
        foreign.write("not a diary, a shopping list\n");
    }
    ASSERT_TRUE(app->settings.storeValue(Settings::kDiario, true));
    ASSERT_TRUE(TeacherPin(app->settings, clock).choose(QStringLiteral("2468")));
    applyDiarySetting(*app);
    ASSERT_NE(app->classDiary, nullptr);
    EXPECT_NE(app->classDiary->status(), diary::OpenStatus::Ok);
    const QString keptAside = app->classDiary->diary().keptAside();
    ASSERT_FALSE(keptAside.isEmpty());
    EXPECT_TRUE(dialogs.shown.isEmpty()) << "nothing is said before the teacher comes";

    dialogs.answer(true);
    ASSERT_NE(openWithPin(), nullptr);
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_TRUE(dialogs.shown[0].question);
    EXPECT_TRUE(dialogs.shown[0].text.contains(QStringLiteral("non \u00e8 un diario di Zelmora")))
        << dialogs.shown[0].text.toStdString();
    EXPECT_TRUE(dialogs.shown[0].text.contains(keptAside)) << dialogs.shown[0].text.toStdString();
    EXPECT_EQ(app->classDiary->status(), diary::OpenStatus::Ok);
    QFile kept(keptAside);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("not a diary, a shopping list\n"));

    teacherWindow()->reject();
    settle();
    ASSERT_NE(openWithPin(), nullptr);
    EXPECT_EQ(dialogs.shown.size(), 1) << "told once";
}

// In a school lab the diary is the server's: a service the computer does not know is told to the
// teacher once, and the window says the server was never reached and how many answers wait.
TEST_F(DiaryWiringTest, ASchoolServerThatCannotBeFoundIsToldAndShownInTheWindow)
{
    ASSERT_TRUE(app->settings.storeValue(Settings::kDiario, true));
    ASSERT_TRUE(app->settings.storeValue(Settings::kServizio, QStringLiteral("scuola_che_non_esiste")));
    ASSERT_TRUE(TeacherPin(app->settings, clock).choose(QStringLiteral("2468")));
    applyDiarySetting(*app);
    ASSERT_NE(app->classDiary, nullptr);
    diary::Diary& diary = app->classDiary->diary();
    ASSERT_TRUE(diary.serverState());
    EXPECT_EQ(diary.path(), diary::ClassDiary::labCopyPath(app->diaryFile));
    EXPECT_FALSE(QFileInfo::exists(app->diaryFile)) << "a diary kept on the computer alone stays apart";
    for (int i = 0; i < 500 && diary.serverState()->trouble != diary::ServerTrouble::BadService; ++i) settle();
    ASSERT_EQ(diary.serverState()->trouble, diary::ServerTrouble::BadService);
    EXPECT_TRUE(dialogs.shown.isEmpty()) << "nothing is said before the teacher comes";

    ASSERT_NE(openWithPin(), nullptr);
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_TRUE(dialogs.shown[0].text.contains(QStringLiteral("\u00abscuola_che_non_esiste\u00bb")))
        << dialogs.shown[0].text.toStdString();
    EXPECT_TRUE(dialogs.shown[0].text.contains(QStringLiteral("pg_service.conf")));
    auto* server = teacherWindow()->findChild<QLabel*>(QStringLiteral("EtichettaServer"));
    ASSERT_NE(server, nullptr);
    EXPECT_EQ(server->text(), QStringLiteral("Server della scuola: mai raggiunto da questo computer.\n"
                                             "Risposte in attesa di partire: 0."));
    EXPECT_EQ(layoutProblems(teacherWindow()), "");
    // A change the server must make is refused, saying why.
    EXPECT_EQ(diary.addClass(QStringLiteral("1\u00aa A")).change, diary::Change::NoServer);

    teacherWindow()->reject();
    settle();
    ASSERT_NE(openWithPin(), nullptr);
    EXPECT_EQ(dialogs.shown.size(), 1) << "told once";
}

}   // namespace
