// SPDX-License-Identifier: GPL-3.0-or-later
// The class diary in the running program, for the pupils: off, nothing is made or written and the
// program runs as it always did; on, "Avvio" leads to the pupils of today's class (FormChiSei), a
// tap starts the pupil's session, every exercise page shows who practises, every question answered
// is recorded once with its fact, and a fact missed on one day comes back on the next until it is
// known. A guest records nothing.
#include "app/DiarySetting.h"
#include "app/ScreenRegistry.h"
#include "diary/ClassDiary.h"
#include "exercises/ExerciseScreen.h"
#include "screens/ArithmeticFixture.h"
#include "support/DiaryInTest.h"
#include "ui/Button.h"
#include "ui/PictureLabel.h"

#include <QDir>
#include <QFile>

using namespace zelmora;
using namespace zelmora::testing;

// Texts in the failures as text.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace {

// Form21's first type: the background, then the sum and the second number.
std::vector<double> additionDraws(int sum, int second)
{
    return {slot(1, kPaletteSize, 1), slot(sum, 17, 4), slot(second, sum)};
}

class ClassDiaryTest : public ArithmeticFixture {
protected:
    void SetUp() override
    {
        ArithmeticFixture::SetUp();
        diary = std::make_unique<DiaryInTest>(*app);
    }
    void TearDown() override
    {
        diary.reset();
        ArithmeticFixture::TearDown();
    }

    ExerciseScreen* screen() { return qobject_cast<ExerciseScreen*>(top()); }
    // From the splash, as the program starts: "Avvio".
    void startFromSplash()
    {
        queueMenu();
        open(QStringLiteral("FormAvvio"));
        queueMenu();
        click(QStringLiteral("Command1"));
        settle();
    }
    // A tap on a button of FormChiSei: the menu follows.
    void choose(const QString& button)
    {
        queueMenu();
        click(button);
        settle();
    }
    void leave(const QString& screen)
    {
        app->nav().unload(screen);
        settle();
    }
    // The pupil's answers as the diary holds them, in the order given.
    QStringList answers(const QString& columns = QStringLiteral("esercizio, fatto, giusta_subito, risposte_date"))
    {
        return diary->rows(QStringLiteral("SELECT %1 FROM risposte ORDER BY quando, rowid").arg(columns));
    }

    std::unique_ptr<DiaryInTest> diary;
};

TEST_F(ClassDiaryTest, OffNothingIsMadeOrWrittenAndAvvioOpensTheMenu)
{
    applyDiarySetting(*app, diary->diaryPath(), diary->clock);
    EXPECT_EQ(app->classDiary, nullptr);
    EXPECT_EQ(app->practiceMemory, nullptr);
    EXPECT_FALSE(QDir(diary->diaryFolder()).exists());

    startFromSplash();
    EXPECT_EQ(app->nav().stack(), QStringList{QStringLiteral("FormMenu")});
    EXPECT_FALSE(shown(QStringLiteral("CommandCambia")));
    leave(QStringLiteral("FormMenu"));
    // The screen draws what it always drew, and no corner shows anyone.
    openWith(QStringLiteral("Form21"), {slot(13, 17, 4), slot(5, 13)});
    EXPECT_EQ(question(), withBlanks("·8·+··5·=·_________"));
    EXPECT_EQ(window().findChild<QWidget*>(QStringLiteral("EtichettaAlunno")), nullptr);
    EXPECT_FALSE(QDir(diary->diaryFolder()).exists());
}

TEST_F(ClassDiaryTest, TurnedOffAgainTheDiaryGoesAndThePupilWithIt)
{
    diary->turnOn({QStringLiteral("Anna")});
    ASSERT_TRUE(app->classDiary->choosePupil(diary->pupilIds[0]));
    EXPECT_EQ(app->practiceMemory, app->classDiary);
    EXPECT_EQ(app->state.Alunno.name, QStringLiteral("Anna"));
    ASSERT_TRUE(app->settings.storeValue(Settings::kDiario, false));
    applyDiarySetting(*app, diary->diaryPath(), diary->clock);
    EXPECT_EQ(app->classDiary, nullptr);
    EXPECT_EQ(app->practiceMemory, nullptr);
    EXPECT_TRUE(app->state.Alunno.isNobody());
}

TEST_F(ClassDiaryTest, FormChiSeiListsTodaysClassInItsOrder)
{
    diary->turnOn({QStringLiteral("Anna"), QStringLiteral("Bruno"), QStringLiteral("Carla")});
    startFromSplash();
    ASSERT_EQ(app->nav().stack(), QStringList{QStringLiteral("FormChiSei")});
    const QStringList names{QStringLiteral("Anna"), QStringLiteral("Bruno"), QStringLiteral("Carla")};
    for (int i = 0; i < names.size(); ++i) {
        auto* button = find<Button>(Page::indexed(QStringLiteral("Alunno"), i));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text(), names[i]);
        EXPECT_EQ(button->accessibleName(), names[i]);
        EXPECT_EQ(button->picture(), QString::fromLatin1(pupilPicture(i)->file));
        EXPECT_TRUE(button->accessibleDescription().contains(pupilPictureName(*pupilPicture(i))));
    }
    EXPECT_EQ(window().findChild<QWidget*>(Page::indexed(QStringLiteral("Alunno"), 3)), nullptr);
    EXPECT_EQ(find<Button>(QStringLiteral("AlunnoOspite"))->text(), QStringLiteral("ospite"));
    EXPECT_EQ(window().findChild<QWidget*>(QStringLiteral("EtichettaNessunAlunno")), nullptr);
}

TEST_F(ClassDiaryTest, WithoutAClassOrPupilsFormChiSeiSaysSoAndOffersTheGuest)
{
    diary->turnOn();
    for (const bool classChosen : {true, false}) {
        if (!classChosen) {
            ASSERT_TRUE(app->settings.removeValue(Settings::kClasseDiOggi));
        }
        startFromSplash();
        ASSERT_EQ(app->nav().stack(), QStringList{QStringLiteral("FormChiSei")});
        const QString message = labelText(QStringLiteral("EtichettaNessunAlunno"));
        EXPECT_TRUE(message.contains(classChosen ? QStringLiteral("non ha ancora alunni")
                                                 : QStringLiteral("non ha ancora scelto la classe")))
            << message.toStdString();
        EXPECT_EQ(window().findChild<QWidget*>(QStringLiteral("Alunno(0)")), nullptr);
        choose(QStringLiteral("AlunnoOspite"));
        EXPECT_EQ(app->nav().stack(), QStringList{QStringLiteral("FormMenu")});
        leave(QStringLiteral("FormMenu"));
    }
}

TEST_F(ClassDiaryTest, ATapStartsThePupilsSessionAndTheCornerShowsThem)
{
    diary->turnOn({QStringLiteral("Anna"), QStringLiteral("Bruno")});
    int changes = 0;
    QObject::connect(app->classDiary, &diary::ClassDiary::pupilChanged, [&changes] { ++changes; });
    startFromSplash();
    choose(QStringLiteral("Alunno(1)"));
    EXPECT_EQ(app->nav().stack(), QStringList{QStringLiteral("FormMenu")});
    EXPECT_TRUE(shown(QStringLiteral("CommandCambia")));
    ASSERT_TRUE(app->classDiary->pupil().has_value());
    EXPECT_EQ(app->classDiary->pupil()->name, QStringLiteral("Bruno"));
    EXPECT_EQ(app->classDiary->session().number, 1);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(diary->rows(QStringLiteral("SELECT alunno, numero FROM sessioni")),
              QStringList{QStringLiteral("%1|1").arg(diary->pupilIds[1])});

    leave(QStringLiteral("FormMenu"));
    openWith(QStringLiteral("Form21"), {slot(13, 17, 4), slot(5, 13)});
    auto* corner = find<PictureLabel>(QStringLiteral("EtichettaAlunno"));
    ASSERT_NE(corner, nullptr);
    EXPECT_TRUE(corner->isVisible());
    EXPECT_EQ(corner->text(), QStringLiteral("Bruno"));
    EXPECT_EQ(corner->accessibleName(), QStringLiteral("Bruno"));
    EXPECT_EQ(corner->picture(), QString::fromLatin1(pupilPicture(1)->file));
    EXPECT_TRUE(corner->accessibleDescription().contains(pupilPictureName(*pupilPicture(1))));
    // The pupil's own draws are the ones the screen always takes.
    EXPECT_EQ(question(), withBlanks("·8·+··5·=·_________"));
}

TEST_F(ClassDiaryTest, CambiaGoesBackToTheClassAndTheNextPupilHasASessionOfTheirOwn)
{
    diary->turnOn({QStringLiteral("Anna"), QStringLiteral("Bruno")});
    startFromSplash();
    choose(QStringLiteral("Alunno(0)"));
    queueMenu();
    click(QStringLiteral("CommandCambia"));
    settle();
    EXPECT_EQ(app->nav().stack(), QStringList{QStringLiteral("FormChiSei")});
    choose(QStringLiteral("Alunno(1)"));
    EXPECT_EQ(app->classDiary->pupil()->name, QStringLiteral("Bruno"));
    EXPECT_EQ(
        diary->rows(QStringLiteral("SELECT alunno, numero FROM sessioni ORDER BY id")),
        (QStringList{QStringLiteral("%1|1").arg(diary->pupilIds[0]), QStringLiteral("%1|1").arg(diary->pupilIds[1])}));
}

TEST_F(ClassDiaryTest, AQuestionIsRecordedOnceWithEveryTryItsTimeAndItsDraws)
{
    diary->turnOn({QStringLiteral("Anna")});
    ASSERT_TRUE(app->classDiary->choosePupil(diary->pupilIds[0]));
    const QDateTime shown = diary->clock.now();
    openWith(QStringLiteral("Form21"), {slot(13, 17, 4), slot(5, 13)});
    diary->clock.advanceSeconds(3);
    answer(QStringLiteral("12"));   // wrong: the question stays
    EXPECT_EQ(question(), withBlanks("·8·+··5·=·_________"));
    diary->clock.advanceSeconds(2);
    queueRightSound();
    answer(QStringLiteral("13"));
    EXPECT_EQ(answers(), QStringList{QStringLiteral("Form21|8+5|0|12|13")});
    const QStringList timing = diary->rows(QStringLiteral("SELECT secondi, quando, sessione FROM risposte"));
    ASSERT_EQ(timing.size(), 1);
    const QStringList columns = timing[0].split(QLatin1Char('|'));
    EXPECT_DOUBLE_EQ(columns[0].toDouble(), 5.0);
    EXPECT_EQ(QDateTime::fromString(columns[1], Qt::ISODate), shown.addSecs(5)) << columns[1].toStdString();
    // The draws are kept for the fact's return, in its schedule.
    const QStringList kept = diary->rows(QStringLiteral("SELECT fatto, esercizio, scatola FROM ripasso"));
    EXPECT_EQ(kept, QStringList{QStringLiteral("8+5|Form21|1")});
    ASSERT_TRUE(app->classDiary->choosePupil(diary->pupilIds[0]));
    const auto due = app->classDiary->diary().dueFacts(app->classDiary->session(), QStringLiteral("Form21"));
    ASSERT_EQ(due.size(), 1);
    EXPECT_EQ(due[0].fact, QStringLiteral("8+5"));
    EXPECT_EQ(due[0].draws, additionDraws(13, 5));
}

TEST_F(ClassDiaryTest, ARightFirstTryIsRecordedRightAndAQuestionLeftUnansweredIsNot)
{
    diary->turnOn({QStringLiteral("Anna")});
    ASSERT_TRUE(app->classDiary->choosePupil(diary->pupilIds[0]));
    setWaitMode(false);
    openWith(QStringLiteral("Form21"), {slot(13, 17, 4), slot(5, 13)});
    queueRightSound();
    queueExercise({slot(12, 17, 4), slot(5, 12)});
    answer(QStringLiteral("13"));
    // The next question is on screen, not answered: it is not recorded.
    EXPECT_EQ(question(), withBlanks("·7·+··5·=·_________"));
    leave(QStringLiteral("Form21"));
    EXPECT_EQ(answers(), QStringList{QStringLiteral("Form21|8+5|1|13")});
}

// Every exercise screen: a wrong answer, then the page is left; the question is recorded by its fact,
// missed. The number line's first step (finding the tick) asks no fact and is not recorded: its
// questions come after it.
TEST_F(ClassDiaryTest, EveryScreenRecordsItsQuestionsByTheirFacts)
{
    diary->turnOn({QStringLiteral("Anna")});
    ASSERT_TRUE(app->classDiary->choosePupil(diary->pupilIds[0]));
    QStringList expected;
    for (const ScreenRow& row : screenRegistry()) {
        if (!row.profile) continue;
        const QString name = QString::fromLatin1(row.name);
        ExerciseScreen* page = nullptr;
        withAnyDraws([&] { page = qobject_cast<ExerciseScreen*>(open(name)); });
        ASSERT_NE(page, nullptr) << row.name;
        QString fact = QString::fromStdString(page->factKey());
        if (fact.isEmpty()) {
            withAnyDraws([&] { answer(QString::number(page->expected())); });
            fact = QString::fromStdString(page->factKey());
        }
        EXPECT_FALSE(fact.isEmpty()) << row.name;
        withAnyDraws([&] { page->Sbagliato(); });
        expected.append(name + QLatin1Char('|') + fact + QStringLiteral("|0"));
        withAnyDraws([&] { leave(name); });
    }
    EXPECT_EQ(answers(QStringLiteral("esercizio, fatto, giusta_subito")), expected);
}

TEST_F(ClassDiaryTest, AGuestRecordsNothing)
{
    diary->turnOn({QStringLiteral("Anna")});
    startFromSplash();
    choose(QStringLiteral("AlunnoOspite"));
    EXPECT_EQ(app->practiceMemory, nullptr);
    EXPECT_FALSE(app->classDiary->pupil().has_value());
    leave(QStringLiteral("FormMenu"));
    openWith(QStringLiteral("Form21"), {slot(13, 17, 4), slot(5, 13)});
    EXPECT_EQ(window().findChild<QWidget*>(QStringLiteral("EtichettaAlunno")), nullptr);
    answer(QStringLiteral("12"));
    queueRightSound();
    answer(QStringLiteral("13"));
    leave(QStringLiteral("Form21"));
    EXPECT_TRUE(answers().isEmpty());
    EXPECT_TRUE(diary->rows(QStringLiteral("SELECT id FROM sessioni")).isEmpty());
}

TEST_F(ClassDiaryTest, AFileThatIsNotTheDiarysLeavesPracticeWithoutRecording)
{
    ASSERT_TRUE(QDir().mkpath(diary->diaryFolder()));
    QFile file(diary->diaryPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("non sono un diario");
    file.close();
    ASSERT_TRUE(app->settings.storeValue(Settings::kDiario, true));
    applyDiarySetting(*app, diary->diaryPath(), diary->clock);
    ASSERT_NE(app->classDiary, nullptr);
    EXPECT_EQ(app->classDiary->status(), diary::OpenStatus::NotOurs);
    EXPECT_FALSE(app->classDiary->choosePupil(1));
    EXPECT_EQ(app->practiceMemory, nullptr);
    startFromSplash();
    EXPECT_EQ(app->nav().stack(), QStringList{QStringLiteral("FormChiSei")});
    EXPECT_TRUE(shown(QStringLiteral("AlunnoOspite")));
}

// The acceptance case: a pupil misses 8+5 one day; on the next days it comes back on the additions
// within the first eight questions whenever its box is due (sessions 2, 4, 8 and 16 for a fact
// answered right each time), and once it is known it comes back no more.
TEST_F(ClassDiaryTest, AFactMissedYesterdayComesBackTodayUntilItIsKnown)
{
    diary->turnOn({QStringLiteral("Anna")});
    app->state.Ripeti = true;
    setWaitMode(false);
    const qint64 anna = diary->pupilIds[0];

    // Day 1: 8+5 missed.
    ASSERT_TRUE(app->classDiary->choosePupil(anna));
    openWith(QStringLiteral("Form21"), {slot(13, 17, 4), slot(5, 13)});
    answer(QStringLiteral("12"));
    queueRightSound();
    queueExercise({slot(12, 17, 4), slot(6, 12)});
    answer(QStringLiteral("13"));
    leave(QStringLiteral("Form21"));
    random.clear();

    std::vector<long> metIn;
    for (long day = 2; day <= 20; ++day) {
        diary->clock.nextDay();
        ASSERT_TRUE(app->classDiary->choosePupil(anna));
        ASSERT_EQ(app->classDiary->session().number, day);
        // Any question drawn afresh is 6+6: every value halfway.
        for (int i = 0; i < 60; ++i) random.push(0.5);
        open(QStringLiteral("Form21"));
        int at = 0;
        for (int question = 1; question <= 8; ++question) {
            if (screen()->factKey() == "8+5" && at == 0) at = question;
            answer(QString::number(screen()->expected()));
        }
        leave(QStringLiteral("Form21"));
        random.clear();
        if (at > 0) metIn.push_back(day);
    }
    EXPECT_EQ(metIn, (std::vector<long>{2, 4, 8, 16}));
    EXPECT_TRUE(diary->rows(QStringLiteral("SELECT fatto FROM ripasso")).isEmpty()) << "8+5 is known";
}

// Through the pages: yesterday's miss is the first question of today's additions.
TEST_F(ClassDiaryTest, FromAvvioTheMissedFactIsAskedFirst)
{
    diary->turnOn({QStringLiteral("Anna")});
    app->state.Ripeti = true;
    startFromSplash();
    choose(QStringLiteral("Alunno(0)"));
    leave(QStringLiteral("FormMenu"));
    openWith(QStringLiteral("Form21"), {slot(13, 17, 4), slot(5, 13)});
    answer(QStringLiteral("14"));
    queueRightSound();
    answer(QStringLiteral("13"));
    leave(QStringLiteral("Form21"));

    diary->clock.nextDay();
    startFromSplash();
    choose(QStringLiteral("Alunno(0)"));
    leave(QStringLiteral("FormMenu"));
    open(QStringLiteral("Form21"));   // no fresh value: the question is drawn again from its own
    EXPECT_EQ(question(), withBlanks("·8·+··5·=·_________"));
    EXPECT_EQ(random.remaining(), 0u);
}

}   // namespace
