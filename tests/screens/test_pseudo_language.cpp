// SPDX-License-Identifier: GPL-3.0-or-later
// The pages shown in a made-up language that marks every translated text: none of their texts is
// left unmarked, so every one of them reaches every language.
#include "TeacherFixture.h"
#include "support/PseudoLanguage.h"

#include <gtest/gtest.h>

namespace zelmora::testing {
namespace {

class PseudoLanguageTest : public TeacherTest {
protected:
    void SetUp() override
    {
        QCoreApplication::installTranslator(&marking);
        TeacherTest::SetUp();
    }
    void TearDown() override
    {
        TeacherTest::TearDown();
        QCoreApplication::removeTranslator(&marking);
    }
    MarkingTranslator marking;
};

TEST_F(PseudoLanguageTest, EveryTextOfTheMainMenuIsTranslatable)
{
    for (const int limite : {20, 10}) {
        app->state.percorso.limite = limite;
        openMenu();
        QWidget* menu = find<QWidget>(QStringLiteral("FormMenu"));
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(unmarkedTexts(menu).join(QLatin1Char('\n')).toStdString(), "") << "counting to " << limite;
        app->nav().unload(QStringLiteral("FormMenu"));
        settle();
    }
}

TEST_F(PseudoLanguageTest, EveryTextOfTheTeachersWindowIsTranslatable)
{
    FormInsegnante* form = openTeacherWindow();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(unmarkedTexts(form).join(QLatin1Char('\n')).toStdString(), "");
    clickInWindow(QStringLiteral("BottoneAnnulla"));
}

}   // namespace
}   // namespace zelmora::testing
