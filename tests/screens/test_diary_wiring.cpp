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

}   // namespace
