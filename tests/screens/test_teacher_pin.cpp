// SPDX-License-Identifier: GPL-3.0-or-later
// The class diary's switch and the teacher's PIN. "diario della classe" is off by default and "OK"
// writes nothing of it unless it changes. Turning it on asks for a new PIN typed twice (4 to 8
// digits); from then on the teacher's window asks for the PIN instead of the question. The PIN is
// kept only as a salted PBKDF2 key, drawn from the system's source of secrets, never from the
// program's random source. Five wrong PINs close the window for five minutes, a restart
// notwithstanding; the right PIN opens it once they are over. A PIN taken out of the settings (the
// forgotten PIN) is replaced behind the question before anything of the diary shows. The PIN window
// fits the page at every size, whiteboard included, and is answered on its own keys there.
#include "app/FormPin.h"
#include "app/TeacherPin.h"
#include "base/TeacherLockLogic.h"
#include "screens/TeacherFixture.h"

#include <QCheckBox>
#include <QCryptographicHash>
#include <QFile>
#include <QLabel>
#include <QPasswordDigestor>

using namespace zelmora;
using namespace zelmora::testing;

namespace {

class PinTest : public TeacherTest {
protected:
    void SetUp() override
    {
        TeacherTest::SetUp();
        clock.set(QDateTime(QDate(2024, 3, 4), QTime(10, 0)));
    }
    // The diary on with a PIN, as the teacher would have left it.
    void diaryWithPin(const QString& pin)
    {
        ASSERT_TRUE(app->settings.storeValue(Settings::kDiario, true));
        ASSERT_TRUE(TeacherPin(app->settings, clock).choose(pin));
    }
    QDialog* clickInsegnante()
    {
        click(QStringLiteral("CommandInsegnante"));
        settle();
        return pinWindow();
    }
    template <class T = QWidget>
    T* inPin(const QString& name)
    {
        T* found = pinWindow() ? pinWindow()->findChild<T*>(name) : nullptr;
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    std::string pinQuestion() { return inPin<QLabel>(QStringLiteral("EtichettaDomanda"))->text().toStdString(); }
    std::string pinMessage() { return inPin<QLabel>(QStringLiteral("EtichettaMessaggio"))->text().toStdString(); }
    void cancelPin()
    {
        QTest::mouseClick(inPin<QAbstractButton>(QStringLiteral("BottoneAnnulla")), Qt::LeftButton);
        settle();
    }
    QStringList diaryKeys() const
    {
        return QSettings(userFile(), QSettings::IniFormat).allKeys().filter(QStringLiteral("diario/"));
    }
    QString fileText() const
    {
        QFile file(userFile());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
};

// --- the switch ------------------------------------------------------------------------------------

TEST_F(PinTest, TheDiaryIsOffByDefaultAndOkWritesNothingOfIt)
{
    ASSERT_NE(openTeacherWindow(), nullptr);
    auto* diario = control<QCheckBox>(QStringLiteral("CheckDiario"));
    ASSERT_NE(diario, nullptr);
    EXPECT_EQ(diario->text(), QStringLiteral("diario della classe"));
    EXPECT_FALSE(diario->isChecked());
    EXPECT_EQ(layoutProblems(teacherWindow()), "");
    clickInWindow(QStringLiteral("BottoneOK"));
    EXPECT_EQ(teacherWindow(), nullptr);
    EXPECT_EQ(pinWindow(), nullptr);
    // The teacher's choices are written, as ever; nothing of the diary.
    EXPECT_TRUE(stored(Settings::kLimite).isValid());
    EXPECT_EQ(diaryKeys().join(u' ').toStdString(), "");
}

struct ChooseStep {
    const char* typed;
    const char* question;   // after it
    const char* message;
};

// Ticking the diary and "OK" asks for a new PIN, typed twice; the diary turns on once it is kept.
TEST_F(PinTest, TurningTheDiaryOnAsksForANewPinTypedTwice)
{
    ASSERT_NE(openTeacherWindow(), nullptr);
    clickInWindow(QStringLiteral("CheckDiario"));
    clickInWindow(QStringLiteral("BottoneOK"));
    ASSERT_NE(pinWindow(), nullptr);
    EXPECT_TRUE(pinWindow()->isModal());
    EXPECT_NE(teacherWindow(), nullptr) << "the teacher's window waits for the PIN";
    EXPECT_EQ(diaryKeys().join(u' ').toStdString(), "");
    const char* choose = "Scegli un PIN dell'insegnante, da 4 a 8 cifre.";
    const char* again = "Scrivi di nuovo lo stesso PIN, per conferma.";
    EXPECT_EQ(pinQuestion(), choose);
    EXPECT_EQ(pinMessage(), "Il PIN protegge il diario della classe: senza PIN il diario resta spento.");
    EXPECT_EQ(inPin<QLineEdit>(QStringLiteral("Text1"))->echoMode(), QLineEdit::Password);

    const ChooseStep steps[] = {
        {"123", choose, "Il PIN è fatto di cifre soltanto, da 4 a 8."},
        {"12a4", choose, "Il PIN è fatto di cifre soltanto, da 4 a 8."},
        {"2468", again, ""},
        {"2469", choose, "I due PIN non sono uguali: scegline uno e scrivilo di nuovo due volte."},
        {"97531", again, ""},
        // A PIN that is no PIN while confirming asks for the confirmation again.
        {"123", again, "Il PIN è fatto di cifre soltanto, da 4 a 8."},
        {"2468", choose, "I due PIN non sono uguali: scegline uno e scrivilo di nuovo due volte."},
        {"2468", again, ""},
    };
    for (const ChooseStep& step : steps) {
        typeIntoPin(QString::fromLatin1(step.typed));
        ASSERT_NE(pinWindow(), nullptr) << step.typed;
        EXPECT_EQ(pinQuestion(), step.question) << step.typed;
        EXPECT_EQ(pinMessage(), step.message) << step.typed;
        EXPECT_TRUE(inPin<QLineEdit>(QStringLiteral("Text1"))->text().isEmpty());
        EXPECT_EQ(diaryKeys().join(u' ').toStdString(), "") << step.typed;
    }
    typeIntoPin(QStringLiteral("2468"));
    EXPECT_EQ(pinWindow(), nullptr);
    EXPECT_EQ(teacherWindow(), nullptr);
    EXPECT_EQ(stored(Settings::kDiario).toBool(), true);

    // Only a salted, slow key of the PIN is kept: PBKDF2-HMAC-SHA-256 of the PIN and the salt.
    const auto record = teacher::parsePinRecord(stored(TeacherPin::kKey).toString().toStdString());
    ASSERT_TRUE(record.has_value()) << stored(TeacherPin::kKey).toString().toStdString();
    EXPECT_GE(record->rounds, 100000);
    const QByteArray salt(record->salt.data(), qsizetype(record->salt.size()));
    EXPECT_EQ(QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, "2468", salt, record->rounds, 32),
              QByteArray(record->key.data(), qsizetype(record->key.size())));
    EXPECT_NE(QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, "2469", salt, record->rounds, 32),
              QByteArray(record->key.data(), qsizetype(record->key.size())));
    EXPECT_FALSE(fileText().contains(QStringLiteral("2468"))) << fileText().toStdString();
    EXPECT_EQ(diaryKeys().join(u' ').toStdString(), "diario/attivo diario/pin");
}

// The same PIN chosen again is kept with another salt: two classrooms with one PIN show two lines.
TEST_F(PinTest, EachPinHasASaltOfItsOwnFromTheSystemNotFromTheProgramsDraws)
{
    TeacherPin pin(app->settings, clock);
    ASSERT_TRUE(pin.choose(QStringLiteral("1234")));
    const QString first = stored(TeacherPin::kKey).toString();
    ASSERT_TRUE(pin.choose(QStringLiteral("1234")));
    const QString second = stored(TeacherPin::kKey).toString();
    EXPECT_NE(first, second);
    EXPECT_EQ(first.section(QLatin1Char('$'), 0, 1), second.section(QLatin1Char('$'), 0, 1));
    // The scripted source had nothing to give, and was asked nothing (TearDown checks it ran dry never).
    EXPECT_EQ(random.remaining(), 0u);
    EXPECT_FALSE(random.ranDry());
}

TEST_F(PinTest, CancellingTheNewPinLeavesTheDiaryOff)
{
    ASSERT_NE(openTeacherWindow(), nullptr);
    clickInWindow(QStringLiteral("CheckDiario"));
    clickInWindow(QStringLiteral("BottoneOK"));
    typeIntoPin(QStringLiteral("2468"));
    cancelPin();
    EXPECT_EQ(pinWindow(), nullptr);
    ASSERT_NE(teacherWindow(), nullptr);
    EXPECT_FALSE(control<QCheckBox>(QStringLiteral("CheckDiario"))->isChecked());
    EXPECT_EQ(diaryKeys().join(u' ').toStdString(), "");
    clickInWindow(QStringLiteral("BottoneOK"));
    EXPECT_EQ(teacherWindow(), nullptr);
    EXPECT_EQ(diaryKeys().join(u' ').toStdString(), "");
}

// --- the PIN before the window -------------------------------------------------------------------

TEST_F(PinTest, WithTheDiaryOnTheWindowAsksForThePinInsteadOfTheQuestion)
{
    diaryWithPin(QStringLiteral("2468"));
    openMenu();
    ASSERT_NE(clickInsegnante(), nullptr);   // no question drawn: the scripted source stays empty
    EXPECT_EQ(gate(), nullptr);
    EXPECT_EQ(pinWindow()->windowTitle(), QStringLiteral("PIN dell'insegnante"));
    EXPECT_EQ(pinQuestion(), "Scrivi il PIN dell'insegnante.");
    EXPECT_EQ(pinMessage(), "");
    typeIntoPin(QStringLiteral("2468"));
    EXPECT_EQ(pinWindow(), nullptr);
    ASSERT_NE(teacherWindow(), nullptr);
    EXPECT_TRUE(control<QCheckBox>(QStringLiteral("CheckDiario"))->isChecked());
}

// Five wrong PINs in a row, over a restart, close the window for five minutes; it says so and until
// when, takes no PIN meanwhile (the right one neither), after a restart too; then the right PIN opens it.
TEST_F(PinTest, FiveWrongPinsCloseTheWindowForFiveMinutesEvenOverARestart)
{
    diaryWithPin(QStringLiteral("2468"));
    openMenu();
    ASSERT_NE(clickInsegnante(), nullptr);
    const char* said[] = {"PIN sbagliato: ancora 4 tentativi.", "PIN sbagliato: ancora 3 tentativi.",
                          "PIN sbagliato: ancora 2 tentativi."};
    for (const char* expected : said) {
        typeIntoPin(QStringLiteral("1111"));
        ASSERT_NE(pinWindow(), nullptr);
        EXPECT_EQ(pinMessage(), expected);
    }
    cancelPin();
    EXPECT_EQ(teacherWindow(), nullptr);

    restart();
    openMenu();
    clock.advance(40);
    ASSERT_NE(clickInsegnante(), nullptr);
    typeIntoPin(QStringLiteral("24680"));
    EXPECT_EQ(pinMessage(),
              "PIN sbagliato: un ultimo tentativo, poi per cinque minuti non se ne possono provare altri.");
    typeIntoPin(QStringLiteral("8642"));
    const std::string closedText = "Cinque PIN sbagliati: per cinque minuti non se ne possono provare altri.\n"
                                   "Si potrà riprovare alle 10:06.";
    ASSERT_NE(pinWindow(), nullptr);
    EXPECT_EQ(pinMessage(), closedText);
    EXPECT_FALSE(inPin(QStringLiteral("Text1"))->isEnabled());
    EXPECT_FALSE(inPin(QStringLiteral("BottoneOK"))->isEnabled());
    EXPECT_TRUE(inPin(QStringLiteral("BottoneAnnulla"))->isEnabled());
    EXPECT_TRUE(stored(TeacherPin::kClosedKey).isValid());
    cancelPin();

    // Closed from 10:00:40 to 10:05:40, whatever the program does meanwhile.
    for (const int later : {0, 150, 149}) {
        SCOPED_TRACE(later);
        restart();
        clock.advance(later);
        openMenu();
        ASSERT_NE(clickInsegnante(), nullptr);
        EXPECT_EQ(gate(), nullptr);
        EXPECT_EQ(pinMessage(), closedText);
        EXPECT_FALSE(inPin(QStringLiteral("Text1"))->isEnabled());
        typeIntoPin(QStringLiteral("2468"));
        QTest::mouseClick(inPin<QAbstractButton>(QStringLiteral("BottoneOK")), Qt::LeftButton);
        settle();
        EXPECT_EQ(teacherWindow(), nullptr);
        cancelPin();
    }
    clock.advance(1);   // five minutes after the fifth wrong PIN
    ASSERT_NE(clickInsegnante(), nullptr);
    EXPECT_TRUE(inPin(QStringLiteral("Text1"))->isEnabled());
    EXPECT_EQ(pinMessage(), "");
    typeIntoPin(QStringLiteral("2468"));
    EXPECT_NE(teacherWindow(), nullptr);
    // The right PIN starts the count afresh, and leaves no trace of the wrong ones.
    EXPECT_EQ(diaryKeys().join(u' ').toStdString(), "diario/attivo diario/pin");
}

// A clock set back after the window closed keeps it closed no longer than five minutes.
TEST_F(PinTest, AClockSetBackDoesNotKeepTheWindowClosedLonger)
{
    diaryWithPin(QStringLiteral("2468"));
    openMenu();
    ASSERT_NE(clickInsegnante(), nullptr);
    for (int i = 0; i < teacher::kPinRule.tries; ++i) typeIntoPin(QStringLiteral("0000"));
    cancelPin();
    clock.advance(-3 * 3600);
    ASSERT_NE(clickInsegnante(), nullptr);
    EXPECT_TRUE(pinMessage().ends_with("alle 07:05.")) << pinMessage();
    cancelPin();
    clock.advance(300);
    ASSERT_NE(clickInsegnante(), nullptr);
    typeIntoPin(QStringLiteral("2468"));
    EXPECT_NE(teacherWindow(), nullptr);
}

// --- the forgotten PIN -----------------------------------------------------------------------------

struct ForgottenCase {
    const char* name;
    const char* line;   // what is left under diario/pin; null: nothing
};

class ForgottenPinTest : public PinTest, public ::testing::WithParamInterface<ForgottenCase> {};

// The diary is on but its PIN is gone: the question first, then a new PIN, and only then the window.
TEST_P(ForgottenPinTest, IsReplacedBehindTheQuestionBeforeTheWindowOpens)
{
    ASSERT_TRUE(app->settings.storeValue(Settings::kDiario, true));
    if (GetParam().line) {
        ASSERT_TRUE(app->settings.storeValue(TeacherPin::kKey, QString::fromLatin1(GetParam().line)));
    }
    openMenu();
    ASSERT_NE(openGate(7, 8), nullptr);
    EXPECT_EQ(pinWindow(), nullptr);
    typeIntoGate(QStringLiteral("56"));
    settle();
    ASSERT_NE(pinWindow(), nullptr);
    EXPECT_EQ(teacherWindow(), nullptr);
    EXPECT_EQ(pinQuestion(), "Scegli un PIN dell'insegnante, da 4 a 8 cifre.");
    EXPECT_EQ(pinMessage(), "Il diario della classe è acceso ma non ha più un PIN: scegline uno nuovo.");
    // Without a new PIN, nothing.
    cancelPin();
    EXPECT_EQ(teacherWindow(), nullptr);

    openGate(6, 12);
    typeIntoGate(QStringLiteral("72"));
    settle();
    typeIntoPin(QStringLiteral("13579"));
    typeIntoPin(QStringLiteral("13579"));
    EXPECT_EQ(pinWindow(), nullptr);
    ASSERT_NE(teacherWindow(), nullptr);
    EXPECT_TRUE(control<QCheckBox>(QStringLiteral("CheckDiario"))->isChecked());
    clickInWindow(QStringLiteral("BottoneAnnulla"));

    // From now on the new PIN, no question.
    ASSERT_NE(clickInsegnante(), nullptr);
    EXPECT_EQ(pinQuestion(), "Scrivi il PIN dell'insegnante.");
    typeIntoPin(QStringLiteral("13579"));
    EXPECT_NE(teacherWindow(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Lines, ForgottenPinTest,
                         ::testing::Values(ForgottenCase{"KeyTakenOut", nullptr},
                                           // A PIN written in by hand is no PIN the program keeps.
                                           ForgottenCase{"PlainPinWrittenIn", "1234"},
                                           ForgottenCase{
                                               "TooFewRounds",
                                               "pbkdf2-sha256$1000$00000000000000000000000000000000$"
                                               "0000000000000000000000000000000000000000000000000000000000000000"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Off again, the question is back; on again, the PIN in force is asked before the diary turns on.
TEST_F(PinTest, TurningTheDiaryOffBringsBackTheQuestionAndOnAgainAsksThePin)
{
    diaryWithPin(QStringLiteral("2468"));
    openMenu();
    clickInsegnante();
    typeIntoPin(QStringLiteral("2468"));
    clickInWindow(QStringLiteral("CheckDiario"));
    clickInWindow(QStringLiteral("BottoneOK"));
    EXPECT_EQ(pinWindow(), nullptr);
    EXPECT_EQ(stored(Settings::kDiario).toBool(), false);
    EXPECT_TRUE(stored(TeacherPin::kKey).isValid());

    ASSERT_NE(openGate(7, 8), nullptr);
    EXPECT_EQ(pinWindow(), nullptr);
    typeIntoGate(QStringLiteral("56"));
    settle();
    clickInWindow(QStringLiteral("CheckDiario"));
    clickInWindow(QStringLiteral("BottoneOK"));
    ASSERT_NE(pinWindow(), nullptr);
    EXPECT_EQ(pinQuestion(), "Scrivi il PIN dell'insegnante.");
    typeIntoPin(QStringLiteral("1357"));
    EXPECT_EQ(stored(Settings::kDiario).toBool(), false);
    typeIntoPin(QStringLiteral("2468"));
    EXPECT_EQ(pinWindow(), nullptr);
    EXPECT_EQ(teacherWindow(), nullptr);
    EXPECT_EQ(stored(Settings::kDiario).toBool(), true);
}

// --- on every screen -------------------------------------------------------------------------------

// Every way the PIN window shows, at a laptop's, a whiteboard's and a 4K board's size, with and
// without its keys: inside the page, nothing overlapping, no text cut off.
TEST_F(PinTest, ThePinWindowFitsThePageAtEverySizeWithNothingCut)
{
    diaryWithPin(QStringLiteral("2468"));
    enum Way { Enter, Closed, Choose };
    for (const bool lavagna : {false, true})
        for (const QSize size : {QSize(1280, 800), QSize(1920, 1080), QSize(3840, 2160)})
            for (const Way way : {Enter, Closed, Choose}) {
                SCOPED_TRACE(::testing::Message()
                             << size.width() << "x" << size.height() << (lavagna ? " LIM" : "") << " way " << int(way));
                app->state.Lavagna = lavagna;
                window().resize(size);
                openMenu();
                QCoreApplication::processEvents();
                // Three wrong PINs already: the next one is told one try is left.
                if (way == Enter) {
                    ASSERT_TRUE(app->settings.storeValue(TeacherPin::kWrongKey, 3));
                }
                if (way == Closed) {
                    ASSERT_TRUE(app->settings.storeValue(TeacherPin::kClosedKey,
                                                         clock.now().addSecs(299).toUTC().toString(Qt::ISODate)));
                }
                if (way == Choose) {
                    ASSERT_TRUE(app->settings.removeValue(TeacherPin::kKey));
                    openGate(7, 8);
                    typeIntoGate(QStringLiteral("56"));
                } else {
                    click(QStringLiteral("CommandInsegnante"));
                }
                settle();
                QDialog* pin = pinWindow();
                ASSERT_NE(pin, nullptr);
                // The longest message there is.
                if (way == Enter) typeIntoPin(QStringLiteral("1111"));
                if (way == Choose) {
                    typeIntoPin(QStringLiteral("1111"));
                    typeIntoPin(QStringLiteral("2222"));
                }
                EXPECT_EQ(layoutProblems(pin), "");
                EXPECT_LE(pin->width(), size.width());
                EXPECT_LE(pin->height(), size.height());
                for (const char* name : {"EtichettaDomanda", "EtichettaMessaggio"}) {
                    auto* label = inPin<QLabel>(QString::fromLatin1(name));
                    ASSERT_FALSE(label->text().isEmpty()) << name;
                    EXPECT_LE(label->heightForWidth(label->width()), label->height()) << name << " is cut off";
                }
                auto* box = inPin<QLineEdit>(QStringLiteral("Text1"));
                EXPECT_GE(box->width(), box->fontMetrics().horizontalAdvance(QString(8, QChar(0x25cf))));
                // The keys stand beside the question, the size of the exercises' keys.
                EXPECT_EQ(pin->findChild<QAbstractButton*>(QStringLiteral("TastoInvio")) != nullptr, lavagna);
                EXPECT_NEAR(pin->width() / double(top()->twips().scale()), lavagna ? 9480 : 6000, 60);
                cancelPin();
                if (way == Choose) {
                    ASSERT_TRUE(TeacherPin(app->settings, clock).choose(QStringLiteral("2468")));
                }
                ASSERT_TRUE(app->settings.removeValue(TeacherPin::kClosedKey));
                ASSERT_TRUE(app->settings.removeValue(TeacherPin::kWrongKey));
                app->nav().unload(QStringLiteral("FormMenu"));
                settle();
            }
}

TEST_F(PinTest, OnAWhiteboardThePinIsTappedOnTheWindowsOwnKeys)
{
    diaryWithPin(QStringLiteral("2468"));
    app->state.Lavagna = true;
    openMenu();
    QDialog* pin = clickInsegnante();
    ASSERT_NE(pin, nullptr);
    for (const char* key :
         {"Tasto(2)", "Tasto(4)", "Tasto(6)", "Tasto(9)", "TastoCancella", "Tasto(8)", "TastoInvio"}) {
        auto* button = pin->findChild<QAbstractButton*>(QString::fromLatin1(key));
        ASSERT_NE(button, nullptr) << key;
        EXPECT_TRUE(button->isVisible());
        QTest::mouseClick(button, Qt::LeftButton);
    }
    settle();
    EXPECT_NE(teacherWindow(), nullptr);
}

// While the window is closed its keys take nothing either.
TEST_F(PinTest, WhileClosedTheKeysOfTheWhiteboardAreOffToo)
{
    diaryWithPin(QStringLiteral("2468"));
    ASSERT_TRUE(
        app->settings.storeValue(TeacherPin::kClosedKey, clock.now().addSecs(100).toUTC().toString(Qt::ISODate)));
    app->state.Lavagna = true;
    openMenu();
    QDialog* pin = clickInsegnante();
    ASSERT_NE(pin, nullptr);
    for (const char* key : {"Tasto(2)", "TastoInvio"})
        EXPECT_FALSE(pin->findChild<QAbstractButton*>(QString::fromLatin1(key))->isEnabled()) << key;
    EXPECT_TRUE(pinMessage().ends_with("alle 10:02.")) << pinMessage();
    cancelPin();
}

}   // namespace
