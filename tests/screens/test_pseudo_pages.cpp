// SPDX-License-Identifier: GPL-3.0-or-later
// The pages and boxes beyond the menu, the teacher's window, the exercises and the worksheets, shown
// in a made-up language that marks every translated text: the start page, the teacher's question,
// the exit question and the information box, the class diary's pages. None keeps a text the
// translation never saw.
#include "DiaryPagesFixture.h"
#include "TeacherFixture.h"
#include "app/TeacherPin.h"
#include "base/Settings.h"
#include "support/PseudoLanguage.h"

#include <gtest/gtest.h>

namespace zelmora::testing {
namespace {

template <class Fixture>
class Marked : public Fixture {
protected:
    void SetUp() override
    {
        QCoreApplication::installTranslator(&marking);
        Fixture::SetUp();
    }
    void TearDown() override
    {
        Fixture::TearDown();
        QCoreApplication::removeTranslator(&marking);
    }
    // The boxes shown so far whose title or text did not come through the translation.
    QStringList unmarkedBoxes() const
    {
        QStringList found;
        for (const ScriptedDialogs::Shown& box : this->dialogs.shown)
            for (const QString& text : {box.title, box.text})
                if (!text.contains(kPseudoOpen)) found.append(text);
        return found;
    }
    MarkingTranslator marking;
};

using MarkedTeacherTest = Marked<TeacherTest>;
using MarkedDiaryPagesTest = Marked<DiaryPagesFixture>;

TEST_F(MarkedTeacherTest, TheStartPageTheTeachersQuestionAndTheProgramsBoxes)
{
    withAnyDraws([this] { open(QStringLiteral("FormAvvio")); });
    QWidget* avvio = find<QWidget>(QStringLiteral("FormAvvio"));
    ASSERT_NE(avvio, nullptr);
    // The program's name and its maker's are the same in every language.
    const auto names = [](const QString& text) {
        return text.trimmed() == QLatin1String("Zelmora") || text.trimmed() == QLatin1String("Tovimbra");
    };
    EXPECT_EQ(unmarkedTexts(avvio, names).join(QLatin1Char('\n')).toStdString(), "");
    app->nav().unload(QStringLiteral("FormAvvio"));
    settle();

    openMenu();
    QDialog* gate = openGate(7, 8);
    ASSERT_NE(gate, nullptr);
    EXPECT_EQ(unmarkedTexts(gate).join(QLatin1Char('\n')).toStdString(), "");
    typeIntoGate(QStringLiteral("55"));   // wrong: the gate says how many tries are left
    EXPECT_EQ(unmarkedTexts(gate).join(QLatin1Char('\n')).toStdString(), "") << "after a wrong answer";
    gate->reject();
    settle();

    dialogs.answer(false);
    click(QStringLiteral("Command1"));   // Esci: "do you want to leave?"
    app->MostraInformazioni(&window());
    ASSERT_EQ(dialogs.shown.size(), 2);
    EXPECT_EQ(unmarkedBoxes().join(QLatin1Char('\n')).toStdString(), "");
}

TEST_F(MarkedTeacherTest, ThePinWindow)
{
    // The diary on with a PIN, as a teacher leaves it: "insegnante" asks for the PIN.
    ASSERT_TRUE(app->settings.storeValue(Settings::kDiario, true));
    ASSERT_TRUE(TeacherPin(app->settings, clock).choose(QStringLiteral("4711")));
    openMenu();
    click(QStringLiteral("CommandInsegnante"));
    settle();
    QDialog* pin = pinWindow();
    ASSERT_NE(pin, nullptr);
    EXPECT_EQ(unmarkedTexts(pin).join(QLatin1Char('\n')).toStdString(), "");
    typeInto(pin, QStringLiteral("1234"));   // wrong: the window says how many tries are left
    settle();
    ASSERT_NE(pinWindow(), nullptr);
    EXPECT_EQ(unmarkedTexts(pinWindow()).join(QLatin1Char('\n')).toStdString(), "") << "after a wrong PIN";
    pinWindow()->reject();
    settle();
}

TEST_F(MarkedDiaryPagesTest, TheClassDiarysPages)
{
    const qint64 classe = addClass(QStringLiteral("Prima A"));
    const qint64 anna = addPupil(classe, QStringLiteral("Anna"), 3);
    addPupil(classe, QStringLiteral("Bruno"), 5);
    session(anna, QStringLiteral("Form21"), {{QStringLiteral("7+8"), true}, {QStringLiteral("9+4"), false}});
    // What the teacher wrote is the teacher's own.
    const auto teachersOwn = [](const QString& text) {
        return text.contains(QStringLiteral("Prima A")) || text.contains(QStringLiteral("Anna"))
               || text.contains(QStringLiteral("Bruno"));
    };
    const auto marks = [&](QWidget* page) {
        QStringList found = unmarkedTexts(page, teachersOwn);
        return found.join(QLatin1Char('\n')).toStdString();
    };
    FormClasse* classPage = openClasse();
    ASSERT_NE(classPage, nullptr);
    settle();
    EXPECT_EQ(marks(classPage), "");
    classPage->reject();
    settle();
    FormDiario* diaryPage = openDiario();
    ASSERT_NE(diaryPage, nullptr);
    settle();
    EXPECT_EQ(marks(diaryPage), "");
}

}   // namespace
}   // namespace zelmora::testing
