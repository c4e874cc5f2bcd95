// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's window: behind a question a first-grader cannot answer (typed, or tapped on the
// window's own keys on a whiteboard; three wrong answers close it and keep it shut for a minute), it
// sets the range, the facts,
// "ripeti gli errori" and the exercises the menu shows. The choices land in the shared state and in
// the settings, come back on the next run, take their defaults from a system-wide file, and a key
// of that file locks the window.
#include "app/FormInsegnante.h"
#include "app/ScreenRegistry.h"
#include "app/TeacherGate.h"
#include "base/App.h"
#include "base/Settings.h"
#include "screens/TeacherFixture.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QRadioButton>
#include <QSettings>
#include <QStandardPaths>

using namespace zelmora;
using namespace zelmora::testing;

namespace {

// --- the question before the window ---------------------------------------------------------------

struct GateCase {
    // Becomes the last part of the generated test's name, through the lambda at the end of the
    // table. GoogleTest takes only letters, digits and underscores there, and two rows with the
    // same name would clash.
    const char* name;
    // Typed in this order into the same question, each one confirmed before the next. They are
    // read as Latin-1, so they must stay plain ASCII.
    std::vector<const char*> answers;
    // Together with gateStays this gives the three outcomes in the table: the window opens and the
    // question goes, the question stays for another try, or both are gone after the third wrong
    // answer.
    bool windowOpens;
    bool gateStays;
    // Read as UTF-8, since the texts hold accented letters. It is compared only while the question
    // is still open, so in the rows where gateStays is false its value is not checked.
    const char* message;   // what the gate says last, while it stays
};

class TeacherGateTest : public TeacherTest, public ::testing::WithParamInterface<GateCase> {};

// Runs once per row of the table, on the scripted question 7 × 8. It first checks that the
// question is up, modal and worded with both factors in the order drawn, then gives the answers
// and looks at which of the two dialogs is left.
TEST_P(TeacherGateTest, OnlyTheRightProductOpensTheWindow)
{
    openMenu();
    QDialog* asked = openGate(7, 8);
    ASSERT_NE(asked, nullptr);
    EXPECT_TRUE(asked->isVisible());
    EXPECT_TRUE(asked->isModal());
    EXPECT_EQ(asked->findChild<QLabel*>(QStringLiteral("EtichettaDomanda"))->text(),
              QStringLiteral("Per l'insegnante: quanto fa 7 \u00d7 8?"));
    for (const char* given : GetParam().answers) {
        // Gives the answer and confirms it, so each pass of the loop is one complete try. settle()
        // then lets the closing of the question and the opening of the window take place before
        // the next try or the checks.
        typeIntoGate(QString::fromLatin1(given));
        settle();
    }
    // Both dialogs are looked up afresh here: the pointer got from openGate may belong to a
    // question that has closed in the meantime and must not be used any more.
    EXPECT_EQ(teacherWindow() != nullptr, GetParam().windowOpens);
    EXPECT_EQ(gate() != nullptr, GetParam().gateStays);
    if (gate()) {
        EXPECT_EQ(gate()->findChild<QLabel*>(QStringLiteral("EtichettaMessaggio"))->text(),
                  QString::fromUtf8(GetParam().message));
    }
    if (teacherWindow()) {
        EXPECT_TRUE(teacherWindow()->isModal());
    }
}

// The product is 56. In RightAtTheThirdTry, 54 and 65 use up two tries and 56 still opens the
// window, so only a third wrong answer shuts the question. RightWithBlanks shows that blanks
// around the number are ignored, and NotANumber that text which is no number costs a try like a
// wrong product: after "ab" two tries are left, as after 15.
INSTANTIATE_TEST_SUITE_P(
    Answers, TeacherGateTest,
    ::testing::Values(GateCase{"Right", {"56"}, true, false, ""},
                      GateCase{"RightWithBlanks", {" 56 "}, true, false, ""},
                      GateCase{"RightAtTheThirdTry", {"54", "65", "56"}, true, false, ""},
                      GateCase{"OneWrong", {"15"}, false, true, "Non è giusto: ancora 2 tentativi."},
                      GateCase{"TwoWrong", {"15", "7"}, false, true, "Non è giusto: un ultimo tentativo."},
                      GateCase{"ThreeWrongClose", {"15", "78", "87"}, false, false, ""},
                      GateCase{"NotANumber", {"ab"}, false, true, "Non è giusto: ancora 2 tentativi."},
                      GateCase{"EmptyIsNoAnswer", {""}, false, true, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Three wrong answers shut the question for a minute: the button then says so and until when, and
// draws no question; after the minute it asks a new one.
TEST_F(TeacherTest, AfterThreeWrongAnswersTheQuestionStaysShutForAMinute)
{
    // The twenty seconds matter: with a start on the full minute, the test could not tell a time
    // that is rounded up from one that is cut off.
    clock.set(QDateTime(QDate(2024, 3, 4), QTime(10, 0, 20)));
    openMenu();
    openGate(7, 8);
    for (const char* given : {"1", "2", "3"}) typeIntoGate(QString::fromLatin1(given));
    settle();
    ASSERT_EQ(gate(), nullptr);
    // The steps add up: the clicks come 0, 30 and 59 seconds after the third wrong answer, at
    // 10:00:20, 10:00:50 and 10:01:19. The last is one second short of the minute, so the single
    // second added after the loop reaches the exact end of it.
    for (const int later : {0, 30, 29}) {
        clock.advance(later);
        click(QStringLiteral("CommandInsegnante"));   // no question drawn: the scripted source stays empty
        settle();
        EXPECT_EQ(gate(), nullptr) << later;
        EXPECT_EQ(teacherWindow(), nullptr);
    }
    // One box for each of the three clicks. This notice is repeated every time, unlike the one
    // about a settings file that cannot be written, which comes once a run.
    ASSERT_EQ(dialogs.shown.size(), 3);
    for (const ScriptedDialogs::Shown& told : dialogs.shown) {
        EXPECT_FALSE(told.question);
        // Shut from 10:00:20 to 10:01:20: the time told is the first whole minute it is open.
        EXPECT_EQ(told.text.toStdString(), "Tre risposte sbagliate: la domanda per l'insegnante resta chiusa per un "
                                           "minuto.\nSi potrà rispondere di nuovo alle 10:02.");
    }
    clock.advance(1);   // a minute after the third wrong answer
    // openGate scripts the two factors before it asks, so the new question is 6 × 7 and 42 must
    // open the window. The minute is therefore over at exactly 60 seconds, not only after them.
    openGate(6, 7);
    ASSERT_NE(gate(), nullptr);
    typeIntoGate(QStringLiteral("42"));
    settle();
    EXPECT_NE(teacherWindow(), nullptr);
}

// Closing the question and opening it again gives no new tries; a right answer gives them all back.
TEST_F(TeacherTest, WrongAnswersCountOverSeveralOpeningsUntilARightOne)
{
    openMenu();
    // The product is 56, so 1 and 2 are two wrong answers. The cancel that follows must not forget
    // them: the count has to live outside the dialog, which is closed and opened anew.
    openGate(7, 8);
    typeIntoGate(QStringLiteral("1"));
    typeIntoGate(QStringLiteral("2"));
    click(QStringLiteral("BottoneAnnulla"));
    settle();
    openGate(6, 13);
    // The product is 78, so 77 is wrong, and it is the third wrong answer although the first in
    // this dialog.
    typeIntoGate(QStringLiteral("77"));
    settle();
    EXPECT_EQ(gate(), nullptr) << "the third wrong answer did not shut the question";
    click(QStringLiteral("CommandInsegnante"));
    settle();
    EXPECT_EQ(gate(), nullptr);
    // The single box comes from the click just made. Shutting the question with the third wrong
    // answer shows no box of its own.
    ASSERT_EQ(dialogs.shown.size(), 1);

    clock.advance(60);
    // After the minute the tries are back. The answer 1 is the first wrong one of a new count, and
    // 135, which is 9 × 15, is right and must set that count to zero.
    openGate(9, 15);
    typeIntoGate(QStringLiteral("1"));
    typeIntoGate(QStringLiteral("135"));
    settle();
    ASSERT_NE(teacherWindow(), nullptr);
    clickInWindow(QStringLiteral("BottoneAnnulla"));
    // The product is 48, so both answers are wrong. Had the earlier wrong 1 still counted, they
    // would be the second and the third and would shut the question. It must stay open with one
    // try left.
    openGate(8, 6);
    typeIntoGate(QStringLiteral("1"));
    typeIntoGate(QStringLiteral("2"));
    settle();
    ASSERT_NE(gate(), nullptr) << "a right answer did not start the count again";
    EXPECT_EQ(gate()->findChild<QLabel*>(QStringLiteral("EtichettaMessaggio"))->text(),
              QStringLiteral("Non \u00e8 giusto: un ultimo tentativo."));
    click(QStringLiteral("BottoneAnnulla"));
    EXPECT_EQ(dialogs.shown.size(), 1);
}

// The question is drawn from the program's random source: a number from 6 to 9 times one from 6 to 15.
TEST_F(TeacherTest, TheQuestionIsDrawnFromTheProgramsRandomSource)
{
    // The pairs take the four corners of the ranges, 6 × 6, 9 × 9 within the second range, 6 × 15
    // and 9 × 15, along with values between them. The first factor drawn must be the first one
    // shown: 6 × 15 has no valid mirror image, as the first factor ends at 9.
    openMenu();
    for (const auto& [a, b] :
         {std::pair{6, 6}, std::pair{9, 9}, std::pair{6, 9}, std::pair{6, 15}, std::pair{9, 15}, std::pair{7, 13}}) {
        openGate(a, b);
        ASSERT_NE(gate(), nullptr);
        // gate() gives a plain QDialog, and the cast to TeacherGate is not checked at run time. It
        // holds as long as the question asked is a TeacherGate, and the null check above has to
        // come first.
        EXPECT_EQ(static_cast<TeacherGate*>(gate())->expected(), a * b);
        EXPECT_EQ(gate()->findChild<QLabel*>(QStringLiteral("EtichettaDomanda"))->text(),
                  QStringLiteral("Per l'insegnante: quanto fa %1 \u00d7 %2?").arg(a).arg(b));
        // Closing without an answer must not cost a try. The question is cancelled six times in
        // this loop: if a cancel counted as a wrong answer, the fourth opening would already be
        // refused.
        click(QStringLiteral("BottoneAnnulla"));
        settle();
        EXPECT_EQ(gate(), nullptr);
        EXPECT_EQ(teacherWindow(), nullptr);
    }
}

TEST_F(TeacherTest, OnAWhiteboardTheAnswerIsTappedOnTheGatesOwnKeys)
{
    // Set before the menu and the question are opened, since the question is built with or without
    // its keys according to this flag.
    app->state.Lavagna = true;
    openMenu();
    QDialog* asked = openGate(6, 9);
    ASSERT_NE(asked, nullptr);
    // The product is 54, entered as 5, then 4, then the key that confirms. The keys are looked up
    // as children of the question itself, so keys belonging to the page below would not do, and
    // each must be visible before it is pressed.
    for (const char* key : {"Tasto(5)", "Tasto(4)", "TastoInvio"}) {
        auto* button = asked->findChild<QAbstractButton*>(QString::fromLatin1(key));
        ASSERT_NE(button, nullptr) << key;
        EXPECT_TRUE(button->isVisible());
        QTest::mouseClick(button, Qt::LeftButton);
    }
    settle();
    EXPECT_NE(teacherWindow(), nullptr);
}

// The counterpart of the whiteboard test. findChild also finds hidden children, so the null
// pointer means that the confirming key was not made at all, not merely that it is out of sight.
TEST_F(TeacherTest, WithoutWhiteboardTheGateHasNoKeys)
{
    openMenu();
    QDialog* asked = openGate(6, 9);
    EXPECT_EQ(asked->findChild<QAbstractButton*>(QStringLiteral("TastoInvio")), nullptr);
    click(QStringLiteral("BottoneAnnulla"));
}

// Six rounds, each of the three sizes with and without the whiteboard. A round sets the flag and
// the size first, opens the menu, then the question, then the window, and takes everything down
// again so that the next one is built for its own size.
TEST_F(TeacherTest, GateAndWindowFitThePageAtEverySize)
{
    for (const bool lavagna : {false, true})
        for (const QSize size : {QSize(1280, 800), QSize(1920, 1080), QSize(3840, 2160)}) {
            SCOPED_TRACE(::testing::Message() << size.width() << "x" << size.height() << (lavagna ? " LIM" : ""));
            app->state.Lavagna = lavagna;
            window().resize(size);
            openMenu();
            // Lets the resize and the first layout of the menu be handled before the question is
            // opened over it, as the question and the window are measured against the page.
            QCoreApplication::processEvents();
            QDialog* asked = openGate(7, 8);
            // layoutProblems returns a text that is empty when all is well. Comparing it with an
            // empty text, instead of asking for true or false, puts the problems found into the
            // message of a failing test.
            EXPECT_EQ(layoutProblems(asked), "");
            EXPECT_LE(asked->width(), size.width());
            EXPECT_LE(asked->height(), size.height());
            typeIntoGate(QStringLiteral("56"));
            settle();
            FormInsegnante* form = teacherWindow();
            ASSERT_NE(form, nullptr);
            EXPECT_EQ(layoutProblems(form), "");
            EXPECT_LE(form->width(), size.width());
            EXPECT_LE(form->height(), size.height());
            // In the page's scale: a window over a larger page is larger in the same proportion.
            EXPECT_NEAR(form->width() / double(top()->twips().scale()), 9660, 60);
            clickInWindow(QStringLiteral("BottoneAnnulla"));
            // Without this the next round would go on with a menu built for the previous size and
            // flag.
            app->nav().unload(QStringLiteral("FormMenu"));
            settle();
        }
}

// --- the choices ------------------------------------------------------------------------------------

TEST_F(TeacherTest, TheWindowShowsTheChoicesInForceAndTheMenusExercises)
{
    // Each of the three values differs from its default, so a window that ignored the state and
    // showed the defaults would fail here. They are set before the window opens, because it takes
    // its ticks from the state as it is built.
    app->state.percorso = {10, Fatti::ConPassaggio};
    app->state.Ripeti = true;
    app->state.EserciziNascosti = {QStringLiteral("Command5")};
    ASSERT_NE(openTeacherWindow(), nullptr);
    EXPECT_TRUE(control<QRadioButton>(QStringLiteral("OptionLimite(0)"))->isChecked());
    EXPECT_EQ(control<QRadioButton>(QStringLiteral("OptionLimite(0)"))->text(), QStringLiteral("10"));
    EXPECT_EQ(control<QRadioButton>(QStringLiteral("OptionLimite(1)"))->text(), QStringLiteral("20"));
    EXPECT_TRUE(control<QRadioButton>(QStringLiteral("OptionFatti(1)"))->isChecked());
    EXPECT_FALSE(control<QRadioButton>(QStringLiteral("OptionFatti(2)"))->isChecked());
    EXPECT_TRUE(control<QCheckBox>(QStringLiteral("CheckRipeti"))->isChecked());

    const QStringList buttons = FormInsegnante::exerciseButtons();
    EXPECT_EQ(buttons.size(), 27);
    // Counts only the rows that have a menu entry, not all rows of the registry. This running
    // number links the three lists: the check box CheckEsercizio(i), the name at buttons[i] and
    // the i-th screen on the menu must be the same exercise.
    int i = 0;
    for (const ScreenRow& row : screenRegistry()) {
        if (!row.menu) continue;
        auto* check = control<QCheckBox>(Page::indexed(QStringLiteral("CheckEsercizio"), i));
        ASSERT_NE(check, nullptr);
        // The caption of a menu button may be spread over lines or padded with blanks.
        // simplified() folds each run of white space into one blank, which is how the check box
        // must show it.
        EXPECT_EQ(check->text(), QString::fromUtf8(row.menu->caption).simplified());
        // A tick means that the exercise is shown, while the state keeps the names of the hidden
        // ones. The check box is therefore the opposite of being in EserciziNascosti.
        EXPECT_EQ(check->isChecked(), QLatin1String(row.menu->name) != QLatin1String("Command5")) << row.menu->name;
        EXPECT_EQ(buttons[i], QLatin1String(row.menu->name));
        ++i;
    }
    clickInWindow(QStringLiteral("BottoneAnnulla"));
}

// Nothing is set beforehand, so the window shows a fresh SharedState: the range 20 is option 1 and
// all facts is option 2. Changing the order of the options would move these numbers, and the other
// tests use them too.
TEST_F(TeacherTest, TheDefaultsAreTwentyAllFactsNoRepetitionEveryExercise)
{
    ASSERT_NE(openTeacherWindow(), nullptr);
    EXPECT_TRUE(control<QRadioButton>(QStringLiteral("OptionLimite(1)"))->isChecked());
    EXPECT_FALSE(control<QRadioButton>(QStringLiteral("OptionLimite(0)"))->isChecked());
    EXPECT_TRUE(control<QRadioButton>(QStringLiteral("OptionFatti(2)"))->isChecked());
    EXPECT_EQ(control<QRadioButton>(QStringLiteral("OptionFatti(0)"))->text(),
              QStringLiteral("senza passaggio della decina"));
    EXPECT_EQ(control<QRadioButton>(QStringLiteral("OptionFatti(1)"))->text(),
              QStringLiteral("con passaggio della decina"));
    EXPECT_EQ(control<QRadioButton>(QStringLiteral("OptionFatti(2)"))->text(), QStringLiteral("tutte"));
    EXPECT_FALSE(control<QCheckBox>(QStringLiteral("CheckRipeti"))->isChecked());
    for (int i = 0; i < 27; ++i)
        EXPECT_TRUE(control<QCheckBox>(Page::indexed(QStringLiteral("CheckEsercizio"), i))->isChecked()) << i;
    clickInWindow(QStringLiteral("BottoneAnnulla"));
}

// Pairs what is clicked with what must come out. The first two members are positions in the
// window, where 0 and 1 stand for the ranges 10 and 20; the others are the values expected in the
// state and in the file.
struct ChoiceCase {
    int limiteOption;
    int fattiOption;
    int limite;
    Fatti fatti;
    // The facts are stored as a word, not as the number of the option or of the enum value, so
    // reordering either leaves existing settings files readable.
    const char* storedFatti;
};

class TeacherChoiceTest : public TeacherTest, public ::testing::WithParamInterface<ChoiceCase> {};

// Follows one set of choices all the way: from the clicks to the state, the file and the open
// menu, and from the file into a fresh state. The check between the clicks and "OK" shows that the
// window keeps the choices to itself until then.
TEST_P(TeacherChoiceTest, OkPutsTheChoicesIntoTheStateTheSettingsAndTheMenu)
{
    const ChoiceCase& c = GetParam();
    ASSERT_NE(openTeacherWindow(), nullptr);
    clickInWindow(Page::indexed(QStringLiteral("OptionLimite"), c.limiteOption));
    clickInWindow(Page::indexed(QStringLiteral("OptionFatti"), c.fattiOption));
    // Each group keeps one option: choosing a range leaves the facts as chosen.
    EXPECT_TRUE(control<QRadioButton>(Page::indexed(QStringLiteral("OptionFatti"), c.fattiOption))->isChecked());
    clickInWindow(QStringLiteral("CheckRipeti"));
    // Every exercise starts ticked, so these two clicks take ticks away and hide the exercises 3
    // and 20, counted from zero.
    clickInWindow(QStringLiteral("CheckEsercizio(3)"));
    clickInWindow(QStringLiteral("CheckEsercizio(20)"));
    const QStringList buttons = FormInsegnante::exerciseButtons();
    // Nothing changes before "OK".
    EXPECT_EQ(app->state.percorso, Percorso{});
    EXPECT_FALSE(stored(Settings::kLimite).isValid());
    clickInWindow(QStringLiteral("BottoneOK"));
    EXPECT_EQ(teacherWindow(), nullptr);

    EXPECT_EQ(app->state.percorso, (Percorso{c.limite, c.fatti}));
    EXPECT_TRUE(app->state.Ripeti);
    // The lists are compared with their order, so the hidden names must come in the order of the
    // menu.
    EXPECT_EQ(app->state.EserciziNascosti, (QStringList{buttons[3], buttons[20]}));
    EXPECT_EQ(stored(Settings::kLimite).toInt(), c.limite);
    EXPECT_EQ(stored(Settings::kFatti).toString(), QString::fromLatin1(c.storedFatti));
    EXPECT_EQ(stored(Settings::kRipeti).toBool(), true);
    // The menu that was open under the window must follow at once, without being opened again.
    // Only the two unticked exercises may be missing.
    for (const QString& name : buttons)
        EXPECT_EQ(shown(name), name != buttons[3] && name != buttons[20]) << name.toStdString();

    // A new run reads them back.
    SharedState next;
    settings().loadTeacher(next);
    EXPECT_EQ(next.percorso, app->state.percorso);
    EXPECT_EQ(next.Ripeti, true);
    EXPECT_EQ(next.EserciziNascosti, app->state.EserciziNascosti);
}

// No row repeats both defaults, 20 with all facts. The check before "OK" compares the state with
// the defaults, and a row equal to them would pass even if the choices had been applied too early.
INSTANTIATE_TEST_SUITE_P(Choices, TeacherChoiceTest,
                         ::testing::Values(ChoiceCase{0, 0, 10, Fatti::SenzaPassaggio, "senza-passaggio"},
                                           ChoiceCase{0, 1, 10, Fatti::ConPassaggio, "con-passaggio"},
                                           ChoiceCase{1, 0, 20, Fatti::SenzaPassaggio, "senza-passaggio"},
                                           ChoiceCase{0, 2, 10, Fatti::Tutti, "tutti"}));

// A settings file that cannot be written: "OK" applies the choices for the run and tells the
// teacher, once a run, that they hold only until the program closes. The menu's ticks are another
// matter, told on their own.
TEST_F(TeacherTest, ChoicesThatCannotBeStoredHoldForTheRunAndTheTeacherIsToldOnce)
{
    const QString file = unwritableSettingsFile();
    app->settings = Settings(file);
    // Here limite is the number of the option: 0 gives the range 10 and 1 gives 20. Both rounds
    // must change the state although nothing can be stored, and the number of boxes must still be
    // one after the second, so the second failure is silent.
    for (const int limite : {0, 1}) {
        SCOPED_TRACE(limite);
        ASSERT_NE(openTeacherWindow(), nullptr);
        clickInWindow(Page::indexed(QStringLiteral("OptionLimite"), limite));
        clickInWindow(QStringLiteral("BottoneOK"));
        EXPECT_EQ(teacherWindow(), nullptr);
        EXPECT_EQ(app->state.percorso.limite, limite == 0 ? 10 : 20);
        ASSERT_EQ(dialogs.shown.size(), 1);
        app->nav().unload(QStringLiteral("FormMenu"));
        settle();
    }
    const ScriptedDialogs::Shown told = dialogs.shown[0];
    EXPECT_FALSE(told.question);
    EXPECT_EQ(told.title, QStringLiteral("Scelte dell'insegnante"));
    EXPECT_EQ(told.over, QStringLiteral("FormInsegnante"));   // before it closed
    EXPECT_EQ(told.text, QStringLiteral("Non riesco a salvare le scelte nel file\n%1\n\nLe scelte valgono solo fino "
                                        "alla chiusura del programma.")
                             .arg(file));
    EXPECT_FALSE(QFileInfo(file).exists());

    openMenu();
    find<QCheckBox>(QStringLiteral("CheckLIM"))->click();
    // The failure over the teacher's choices must not use up the notice about the menu's ticks:
    // each kind is told once, on its own account.
    ASSERT_EQ(dialogs.shown.size(), 2);
    EXPECT_TRUE(dialogs.shown[1].text.contains(QStringLiteral("le spunte del men\u00f9")))
        << dialogs.shown[1].text.toStdString();
}

TEST_F(TeacherTest, AnnullaLeavesEverythingAsItWas)
{
    ASSERT_NE(openTeacherWindow(), nullptr);
    clickInWindow(QStringLiteral("OptionLimite(0)"));
    clickInWindow(QStringLiteral("CheckRipeti"));
    clickInWindow(QStringLiteral("CheckEsercizio(0)"));
    clickInWindow(QStringLiteral("BottoneAnnulla"));
    EXPECT_EQ(teacherWindow(), nullptr);
    EXPECT_EQ(app->state.percorso, Percorso{});
    EXPECT_FALSE(app->state.Ripeti);
    EXPECT_TRUE(app->state.EserciziNascosti.isEmpty());
    // The file must not exist at all, so neither opening the window nor leaving it writes
    // anything, not even the defaults.
    EXPECT_FALSE(QFile::exists(userFile()));
    EXPECT_TRUE(shown(FormInsegnante::exerciseButtons().front()));
}

TEST_F(TeacherTest, HiddenExercisesComeBackWhenTickedAgain)
{
    app->state.EserciziNascosti = {QStringLiteral("Command5"), QStringLiteral("Command9")};
    openMenu();
    EXPECT_FALSE(shown(QStringLiteral("Command5")));
    EXPECT_FALSE(shown(QStringLiteral("Command9")));
    EXPECT_TRUE(shown(QStringLiteral("Command10")));
    app->nav().unload(QStringLiteral("FormMenu"));
    settle();

    ASSERT_NE(openTeacherWindow(), nullptr);
    const QStringList buttons = FormInsegnante::exerciseButtons();
    // The number of a check box follows the menu's order and not the digits in the button's name,
    // so it is looked up instead of being taken as 5. Command9 is not touched and must still be
    // hidden after "OK".
    clickInWindow(Page::indexed(QStringLiteral("CheckEsercizio"), int(buttons.indexOf(QStringLiteral("Command5")))));
    clickInWindow(QStringLiteral("BottoneOK"));
    EXPECT_TRUE(shown(QStringLiteral("Command5")));
    EXPECT_FALSE(shown(QStringLiteral("Command9")));
    EXPECT_EQ(app->state.EserciziNascosti, QStringList{QStringLiteral("Command9")});
}

// The menu must keep at least one exercise, and the window sees to it by disabling the last tick
// left. The loop unticks all but the last box, so the further click on that one must change
// nothing.
TEST_F(TeacherTest, TheLastExerciseTickedCannotBeUnticked)
{
    ASSERT_NE(openTeacherWindow(), nullptr);
    const int count = int(FormInsegnante::exerciseButtons().size());
    for (int i = 0; i < count - 1; ++i) clickInWindow(Page::indexed(QStringLiteral("CheckEsercizio"), i));
    auto* last = control<QCheckBox>(Page::indexed(QStringLiteral("CheckEsercizio"), count - 1));
    EXPECT_TRUE(last->isChecked());
    EXPECT_FALSE(last->isEnabled());
    clickInWindow(Page::indexed(QStringLiteral("CheckEsercizio"), count - 1));
    EXPECT_TRUE(last->isChecked());
    // Ticking another frees it again.
    clickInWindow(QStringLiteral("CheckEsercizio(0)"));
    // With box 0 ticked again two are left, so the last one may be unticked. The next click takes
    // box 0 away once more, and "OK" then stores the smallest choice possible: one exercise shown
    // and count - 1 hidden.
    EXPECT_TRUE(last->isEnabled());
    clickInWindow(QStringLiteral("CheckEsercizio(0)"));
    clickInWindow(QStringLiteral("BottoneOK"));
    EXPECT_EQ(app->state.EserciziNascosti.size(), count - 1);
    EXPECT_TRUE(shown(FormInsegnante::exerciseButtons().back()));
}

// The window cannot produce this list, but a settings file edited by hand can. The menu therefore
// needs its own guard and may not rely on the one in the window.
TEST_F(TeacherTest, SettingsThatHideEveryExerciseStillLeaveOneOnTheMenu)
{
    app->state.EserciziNascosti = FormInsegnante::exerciseButtons();
    openMenu();
    int visible = 0;
    for (const QString& name : FormInsegnante::exerciseButtons()) visible += shown(name);
    EXPECT_EQ(visible, 1);
}

TEST_F(TeacherTest, TheChoicesSurviveARestartOfTheProgram)
{
    ASSERT_NE(openTeacherWindow(), nullptr);
    clickInWindow(QStringLiteral("OptionLimite(0)"));
    clickInWindow(QStringLiteral("OptionFatti(0)"));
    clickInWindow(QStringLiteral("CheckRipeti"));
    clickInWindow(QStringLiteral("CheckEsercizio(1)"));
    clickInWindow(QStringLiteral("BottoneOK"));
    const QString hidden = FormInsegnante::exerciseButtons()[1];

    // Replaces the program and its state while the folder with the files stays. The settings are
    // then attached and read by hand, so whatever appears in the new state can only have come from
    // the file.
    restartWithSoundFolder(soundDir.path());
    EXPECT_EQ(app->state.percorso, Percorso{});   // a new program, before it reads its settings
    app->settings = settings();
    app->settings.loadTeacher(app->state);
    EXPECT_EQ(app->state.percorso, (Percorso{10, Fatti::SenzaPassaggio}));
    EXPECT_TRUE(app->state.Ripeti);
    openMenu();
    EXPECT_FALSE(shown(hidden));
    EXPECT_TRUE(shown(QStringLiteral("CommandInsegnante")));
}

// A settings file that Qt reads with a format error (stray NUL bytes in a hand-edited key) is
// written over all the same: the choices are kept and nobody is told they were not.
TEST_F(TeacherTest, ChoicesStoredOverAGarbledFileAreKeptAndReportedKept)
{
    QByteArray text("[insnza\\x2dpassaggio\nnascost");
    // A QByteArray made from a literal ends at the first NUL, so the four NUL bytes are appended
    // by number and the rest of the text after them.
    text.append(4, '\0').append("ommand5,\\tCommand9\"\nripeti=false\n");
    // QFile creates a missing file but not a missing folder. The block below then closes the file,
    // so that its bytes are on disk before QSettings reads them.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(userFile()).path()));
    {
        QFile garbled(userFile());
        ASSERT_TRUE(garbled.open(QIODevice::WriteOnly));
        ASSERT_EQ(garbled.write(text), text.size());
    }
    {
        QSettings qt(userFile(), QSettings::IniFormat);
        qt.sync();
        // Guards the premise of the test: if Qt read this text without complaint, the checks below
        // would pass without showing anything about damaged files.
        ASSERT_EQ(qt.status(), QSettings::FormatError) << "the file no longer shows the fault";
    }
    SharedState state;
    state.percorso = Percorso{10, Fatti::ConPassaggio};
    state.Ripeti = true;
    Settings file = settings();
    // The format error comes from reading the old content and says nothing about the writing.
    // storeTeacher must tell the two apart and return true; reading back through a new Settings
    // confirms that the values did arrive.
    EXPECT_TRUE(file.storeTeacher(state));
    SharedState back;
    settings().loadTeacher(back);
    EXPECT_EQ(back.percorso, state.percorso);
    EXPECT_TRUE(back.Ripeti);
}

// --- the settings file and the system-wide one -------------------------------------------------------

using Keys = std::vector<std::pair<const char*, const char*>>;

// One combination of the two files and what must result from it. An empty percorso stands for the
// defaults, 20 with all facts.
struct FileCase {
    const char* name;
    Keys system;
    Keys user;
    Percorso percorso;
    bool ripeti;
    const char* nascosti;   // separated by ", "
};

// Stores every value as text, the way it would stand in a file edited by hand, so the reader has
// to turn "10" and "true" into a number and a flag. The QSettings object writes the file when it
// goes out of scope, hence the keys are on disk when the function returns.
void write(const QString& file, const Keys& keys)
{
    QSettings settings(file, QSettings::IniFormat);
    for (const auto& [key, value] : keys) settings.setValue(QString::fromLatin1(key), QString::fromLatin1(value));
}

class TeacherFilesTest : public TeacherTest, public ::testing::WithParamInterface<FileCase> {};

TEST_P(TeacherFilesTest, TheUsersFileThenTheSystemWideOneThenTheDefaults)
{
    const FileCase& c = GetParam();
    write(systemFile(), c.system);
    write(userFile(), c.user);
    SharedState state;
    settings().loadTeacher(state);
    EXPECT_EQ(state.percorso, c.percorso);
    EXPECT_EQ(state.Ripeti, c.ripeti);
    EXPECT_EQ(state.EserciziNascosti, QString::fromLatin1(c.nascosti).split(QStringLiteral(", "), Qt::SkipEmptyParts));
}

// Each key is looked up on its own: in UserOverSystem the user's 20 beats 10, while the facts,
// missing from the user's file, come from the system-wide one. Under the lock the user's file is
// left out entirely: ripeti is true there and absent from the other, and the result is the
// default, false. In NonsenseKeepsTheDefaults neither 15 nor "venti" is a valid range, which
// leaves 20.
INSTANTIATE_TEST_SUITE_P(Files, TeacherFilesTest,
                         ::testing::Values(FileCase{"NoFiles", {}, {}, {}, false, ""},
                                           FileCase{"SystemOnly",
                                                    {{"insegnante/limite", "10"},
                                                     {"insegnante/fatti", "con-passaggio"},
                                                     {"insegnante/ripeti", "true"},
                                                     {"insegnante/nascosti", "Command5, Command9"}},
                                                    {},
                                                    {10, Fatti::ConPassaggio},
                                                    true,
                                                    "Command5, Command9"},
                                           FileCase{"UserOverSystem",
                                                    {{"insegnante/limite", "10"},
                                                     {"insegnante/fatti", "con-passaggio"},
                                                     {"insegnante/ripeti", "true"},
                                                     {"insegnante/nascosti", "Command5"}},
                                                    {{"insegnante/limite", "20"},
                                                     {"insegnante/ripeti", "false"},
                                                     {"insegnante/nascosti", ""}},
                                                    {20, Fatti::ConPassaggio},
                                                    false,
                                                    ""},
                                           // The lock: the system-wide choices hold whatever the user's file says.
                                           FileCase{"Locked",
                                                    {{"insegnante/bloccato", "true"},
                                                     {"insegnante/limite", "10"},
                                                     {"insegnante/fatti", "senza-passaggio"}},
                                                    {{"insegnante/limite", "20"},
                                                     {"insegnante/fatti", "tutti"},
                                                     {"insegnante/ripeti", "true"},
                                                     {"insegnante/nascosti", "Command5"}},
                                                    {10, Fatti::SenzaPassaggio},
                                                    false,
                                                    ""},
                                           FileCase{"ALockInTheUsersFileIsNoLock",
                                                    {{"insegnante/limite", "20"}},
                                                    {{"insegnante/bloccato", "true"}, {"insegnante/limite", "10"}},
                                                    {10, Fatti::Tutti},
                                                    false,
                                                    ""},
                                           FileCase{"NonsenseKeepsTheDefaults",
                                                    {{"insegnante/limite", "15"}, {"insegnante/fatti", "alcune"}},
                                                    {{"insegnante/limite", "venti"}},
                                                    {},
                                                    false,
                                                    ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TeacherTest, TheLockKeepsTheWindowClosedAndSaysWhy)
{
    write(systemFile(), {{"insegnante/bloccato", "true"}});
    EXPECT_TRUE(settings().teacherLocked());
    openMenu();
    // The lock does not hide the button: a teacher can still press it and learn from the box which
    // key keeps the window shut.
    EXPECT_TRUE(shown(QStringLiteral("CommandInsegnante")));
    click(QStringLiteral("CommandInsegnante"));   // no question drawn: the scripted source stays empty
    settle();
    EXPECT_EQ(gate(), nullptr);
    EXPECT_EQ(teacherWindow(), nullptr);
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_FALSE(dialogs.shown[0].question);
    EXPECT_TRUE(dialogs.shown[0].text.contains(QStringLiteral("bloccato=true")));
}

TEST_F(TeacherTest, WithoutTheLockTheButtonOpensTheQuestion)
{
    // The value decides, not the presence of the key: bloccato=false is no lock, and other
    // system-wide choices beside it do not lock the window either.
    write(systemFile(), {{"insegnante/bloccato", "false"}, {"insegnante/limite", "10"}});
    EXPECT_FALSE(settings().teacherLocked());
    openMenu();
    ASSERT_NE(openGate(7, 8), nullptr);
    EXPECT_TRUE(dialogs.shown.isEmpty());
    click(QStringLiteral("BottoneAnnulla"));
}

// The program's own settings, with no file named: Qt's user scope, whose missing keys come from the
// system scope. Both point into a temporary folder here, never at the real ones.
TEST_F(TeacherTest, TheSystemScopeGivesTheDefaultsOfTheUsersSettings)
{
    const QString userFolder = folders.filePath(QStringLiteral("xdg-user"));
    const QString systemFolder = folders.filePath(QStringLiteral("xdg-system"));
    // These paths hold for the whole process and for QSettings objects created afterwards, so they
    // come before the first Settings() and have to be put back at the end.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, userFolder);
    QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, systemFolder);
    {
        QSettings system(systemFolder + QStringLiteral("/Zelmora/Zelmora.conf"), QSettings::IniFormat);
        system.setValue(Settings::kLimite, 10);
        system.setValue(Settings::kRipeti, true);
    }
    SharedState state;
    Settings().loadTeacher(state);
    EXPECT_EQ(state.percorso.limite, 10);
    EXPECT_TRUE(state.Ripeti);
    EXPECT_FALSE(Settings().teacherLocked());

    state.percorso.limite = 20;
    EXPECT_TRUE(Settings().storeTeacher(state));   // into the user's file only
    EXPECT_TRUE(QFile::exists(userFolder + QStringLiteral("/Zelmora/Zelmora.conf")));
    // Reads the system-wide file directly, past the fallback from one scope to the other, to show
    // that storing 20 for the user has left its 10 alone.
    EXPECT_EQ(QSettings(systemFolder + QStringLiteral("/Zelmora/Zelmora.conf"), QSettings::IniFormat)
                  .value(Settings::kLimite)
                  .toInt(),
              10);
    SharedState next;
    Settings().loadTeacher(next);
    EXPECT_EQ(next.percorso.limite, 20);

    {
        QSettings system(systemFolder + QStringLiteral("/Zelmora/Zelmora.conf"), QSettings::IniFormat);
        system.setValue(Settings::kBloccato, true);
    }
    EXPECT_TRUE(Settings().teacherLocked());
    // next still holds 20 from the user's file. Under the lock, loading must overwrite it with the
    // system-wide 10, not just skip the user's keys and leave the old value standing.
    Settings().loadTeacher(next);
    EXPECT_EQ(next.percorso.limite, 10);

    // Puts the usual folders back for the tests that run later in the same process. The checks
    // above are all EXPECT, which go on after a failure; an ASSERT among them would return early
    // and leave the paths pointing into the temporary folder.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, QStringLiteral("/etc/xdg"));
}

}   // namespace
