// SPDX-License-Identifier: GPL-3.0-or-later
// The table of pages: every row builds its own page, exercise screens start and check as their
// row says, and the main menu offers exactly the rows that have a menu button.
#include "app/ScreenRegistry.h"
#include "exercises/ExerciseScreen.h"
#include "support/AppFixture.h"

#include <QAbstractButton>
#include <QSet>
#include <memory>

namespace zelmora::testing {
namespace {

class ScreenTableTest : public AppFixture {};

TEST_F(ScreenTableTest, NamesAndMenuButtonsAreUnique)
{
    QSet<QString> names, buttons;
    for (const ScreenRow& row : screenRegistry()) {
        EXPECT_FALSE(names.contains(QString::fromLatin1(row.name))) << row.name;
        names.insert(QString::fromLatin1(row.name));
        if (!row.menu) continue;
        EXPECT_FALSE(buttons.contains(QString::fromLatin1(row.menu->name))) << row.menu->name;
        buttons.insert(QString::fromLatin1(row.menu->name));
    }
    EXPECT_EQ(buttons.size(), 27);
    for (const char* page :
         {"FormAvvio", "FormMenu", "formStampa", "formStampa1", "formStampa2", "formStampa3", "formStampa4"})
        EXPECT_TRUE(names.contains(QString::fromLatin1(page))) << page;
}

TEST_F(ScreenTableTest, EveryRowBuildsThePageOfItsName)
{
    for (const ScreenRow& row : screenRegistry()) {
        ASSERT_NE(row.factory, nullptr) << row.name;
        std::unique_ptr<Page> page;
        withAnyDraws([&] { page.reset(row.factory(*app, row)); });
        ASSERT_NE(page, nullptr) << row.name;
        EXPECT_EQ(page->objectName(), QString::fromLatin1(row.name));
        auto* exercise = qobject_cast<ExerciseScreen*>(page.get());
        // Exactly the rows with a start profile are exercise screens, and they use that profile.
        EXPECT_EQ(exercise != nullptr, row.profile.has_value()) << row.name;
        if (exercise) {
            EXPECT_EQ(&exercise->profile(), &*row.profile) << row.name;
        }
    }
}

TEST_F(ScreenTableTest, EveryExerciseButtonOfTheMenuHasARow)
{
    withAnyDraws([this] { open(QStringLiteral("FormMenu")); });
    const auto buttons = top()->findChildren<QAbstractButton*>();
    int exerciseButtons = 0;
    for (QAbstractButton* button : buttons) {
        // "Esci", the teacher's button and the class diary's "cambia" are the menu's own, not exercises.
        if (button->objectName() == QLatin1String("Command1")
            || button->objectName() == QLatin1String("CommandInsegnante")
            || button->objectName() == QLatin1String("CommandCambia")
            || !button->objectName().startsWith(QLatin1String("Command")))
            continue;
        ++exerciseButtons;
        const ScreenRow* row = nullptr;
        for (const ScreenRow& candidate : screenRegistry())
            if (candidate.menu && button->objectName() == QLatin1String(candidate.menu->name)) row = &candidate;
        ASSERT_NE(row, nullptr) << "no row for " << button->objectName().toStdString();
    }
    EXPECT_EQ(exerciseButtons, 27);
}

TEST_F(ScreenTableTest, AnUnknownNameShowsNothing)
{
    EXPECT_EQ(app->nav().show(QStringLiteral("Form99")), nullptr);
    EXPECT_TRUE(app->nav().stack().isEmpty());
}

}   // namespace
}   // namespace zelmora::testing
