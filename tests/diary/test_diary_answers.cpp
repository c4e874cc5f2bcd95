// SPDX-License-Identifier: GPL-3.0-or-later
// Answers recorded: as they are stored, the box schedule they move (and the due facts read from
// it, with the values to draw them again), the teacher's overviews and the CSV export.
#include "DiaryTestSupport.h"

#include <QBuffer>
#include <QRegularExpression>

using namespace Qt::StringLiterals;
using namespace zelmora::diary;
using namespace zelmora::testing;

namespace {

// Records answers through a Diary and compares what it reports, and what the sqlite3 command finds
// in its file, with schedules, summaries and CSV lines worked out by hand. Each test starts from a
// new folder holding Anna and Bruno. Session numbers are the clock of the schedule, so a test lets
// time pass by starting another session. Recorded answers may still be queued, and flush puts them
// in the file before the command reads it. Overviews builds on the same fixture with a third pupil
// and a fixed set of dated answers.
class Answers : public ::testing::Test {
protected:
    void SetUp() override { folder.populate(diary); }

    QDateTime at(const QString& text) const { return QDateTime::fromString(text, Qt::ISODate); }
    // Writes each due fact as fact, box and the session that last moved it, in the order dueFacts
    // gives them: "8+5 1@1" is 8+5 in box 1, moved in session 1.
    QStringList due(const Session& session, const QString& exercise) const
    {
        QStringList facts;
        for (const DueFact& fact : diary.dueFacts(session, exercise))
            facts << u"%1 %2@%3"_s.arg(fact.fact).arg(fact.box.number).arg(fact.box.movedAt);
        return facts;
    }

    // Declared before `diary` so that the diary is destroyed first, while its folder still exists;
    // QTemporaryDir removes the folder when it goes.
    DiaryFolder folder;
    Diary diary;
};

TEST_F(Answers, AreStoredAsGivenEachWithAnIdOfItsOwn)
{
    const Session session = diary.startSession(folder.anna);
    EXPECT_EQ(session.number, 1);
    Answer given = answer(session, u"Form21"_s, u"8+5"_s, false, {}, at(u"2025-03-04T10:15:30"_s));
    // The middle answer holds the character that separates answers in the file. It has to come
    // back as 1/3, giving 12|1/3|13, or the list would read as four answers.
    given.given = QStringList{u"12"_s, u"1|3"_s, u"13"_s};
    given.seconds = 6.25;
    const QString id = diary.record(given);
    const QString other = diary.record(answer(session, u"Form21"_s, u"8+5"_s, true));
    // The form of a random (version 4) UUID in lower case without braces: the third group starts
    // with 4, the fourth with 8, 9, a or b.
    EXPECT_TRUE(QRegularExpression(u"^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$"_s)
                    .match(id)
                    .hasMatch())
        << id.toStdString();
    EXPECT_NE(id, other);
    diary.flush();
    // The command puts "|" between columns too, so the expected line mixes column breaks with
    // those inside risposte_date.
    EXPECT_EQ(sqlite3(folder.path(), u"SELECT alunno, sessione, esercizio, fatto, giusta_subito, risposte_date,"
                                     " secondi, quando FROM risposte WHERE id = '%1'"_s.arg(id)),
              u"%1|%2|Form21|8+5|0|12|1/3|13|6.25|2025-03-04T10:15:30"_s.arg(folder.anna).arg(session.id));
    // Numbers count per pupil: this is Anna's second session, while Bruno's first is again 1.
    EXPECT_EQ(diary.startSession(folder.anna).number, 2);
    EXPECT_EQ(diary.startSession(folder.bruno).number, 1);
    // No session, nothing recorded.
    EXPECT_TRUE(diary.record(answer({}, u"Form21"_s, u"8+5"_s, true)).isEmpty());
    diary.flush();
    // The two rows are the answers given to Anna's first session; the one with a default Session
    // got an empty id and no row.
    EXPECT_EQ(countRows(folder.path(), u"SELECT COUNT(*) FROM risposte"_s), 2);
}

TEST_F(Answers, MoveTheFactThroughTheBoxesSessionBySession)
{
    const QString form21 = u"Form21"_s;
    // Values that show any loss of digits: 0.1 + 0.2 is stored as 0.30000000000000004, and would
    // come back as another double if it were written as 0.3.
    const std::vector<double> draws{0.1 + 0.2, 1.0 / 3.0, 0.9999999999999999, 0.0};
    const Session first = diary.startSession(folder.anna);
    diary.record(answer(first, form21, u"8+5"_s, false, draws));
    diary.record(answer(first, form21, u"3+4"_s, true, {0.5}));
    diary.record(answer(first, u"Form3"_s, u"9+9"_s, false, {0.25}));
    EXPECT_EQ(due(first, form21), QStringList());   // missed in this very session

    const Session second = diary.startSession(folder.anna);
    // 8+5 was missed in session 1, so it sits in box 1 and is due one session later. 3+4 was right
    // at once and never entered the schedule; 9+9 is listed only under the screen it was missed
    // on.
    EXPECT_EQ(due(second, form21), QStringList{u"8+5 1@1"_s});
    EXPECT_EQ(due(second, u"Form3"_s), QStringList{u"9+9 1@1"_s});
    EXPECT_EQ(diary.dueFacts(second, form21).front().draws, draws);   // every bit of every value
    // Another pupil has a schedule of their own.
    EXPECT_EQ(due(diary.startSession(folder.bruno), form21), QStringList());

    // Right in session 2 takes 8+5 from box 1 to box 2, while the miss of 7+7 below enters it in
    // box 1. Both then carry session 2 as their last move.
    diary.record(answer(second, form21, u"8+5"_s, true, draws));
    diary.record(answer(second, form21, u"7+7"_s, false, {0.75}));
    EXPECT_EQ(due(second, form21), QStringList());   // asked in this session: queued or written
    diary.flush();
    // The draws are kept as text with a space between them, each with the digits needed to read
    // back the same double. 9+9 was not asked again, so it is still at box 1, session 1.
    EXPECT_EQ(sqlite3(folder.path(), u"SELECT fatto, esercizio, scatola, sessione_mossa, estrazioni FROM ripasso"
                                     " WHERE alunno = %1 ORDER BY fatto"_s.arg(folder.anna)),
              u"7+7|Form21|1|2|0.75\n8+5|Form21|2|2|0.30000000000000004 0.3333333333333333 0.9999999999999999 0\n"
              "9+9|Form3|1|1|0.25"_s);

    const Session third = diary.startSession(folder.anna);
    // 8+5 moved to box 2 in session 2: at session 3 only one session has passed, at session 4 two
    // have, and it is due.
    EXPECT_EQ(due(third, form21), QStringList{u"7+7 1@2"_s});   // box 2 waits two sessions
    const Session fourth = diary.startSession(folder.anna);
    EXPECT_EQ(due(fourth, form21), (QStringList{u"7+7 1@2"_s, u"8+5 2@2"_s}));
    // A due fact that is not asked stays due: 9+9 has waited since session 1.
    EXPECT_EQ(due(fourth, u"Form3"_s), QStringList{u"9+9 1@1"_s});
}

TEST_F(Answers, LeaveTheScheduleOnceKnown)
{
    Session session = diary.startSession(folder.anna);
    diary.record(answer(session, u"Form21"_s, u"8+5"_s, false));
    // The miss puts 8+5 in box 1 and each right answer takes it one box on, so kBoxes of them
    // carry it past the last box. The sessions follow one another directly, so a right answer
    // counts even before the wait of its box is over.
    for (int box = 1; box <= kBoxes; ++box) {
        session = diary.startSession(folder.anna);
        diary.record(answer(session, u"Form21"_s, u"8+5"_s, true));
    }
    diary.flush();
    EXPECT_EQ(countRows(folder.path(), u"SELECT COUNT(*) FROM ripasso"_s), 0);
    // Known in spite of the miss in its first session.
    EXPECT_EQ(diary.pupilOverview(folder.anna)->masteryOf(u"8+5"_s), Mastery::Conosciuto);
}

class Overviews : public Answers {
protected:
    void SetUp() override
    {
        // Must run first: it opens the diary and sets the class and pupil ids used below.
        Answers::SetUp();
        // Carla gets no answers here, to show how a pupil without practice appears in each
        // overview.
        carla = diary.addPupil(folder.classId, u"Carla"_s, 2).id;
        const Session a1 = diary.startSession(folder.anna);
        record(a1, u"Form21"_s, u"8+5"_s, false, u"2025-03-03T09:00:00"_s);
        record(a1, u"Form21"_s, u"3+4"_s, true, u"2025-03-03T09:00:10"_s);
        record(a1, u"Form21"_s, u"2+2"_s, true, u"2025-03-03T09:00:20"_s);
        record(a1, u"Form3"_s, u"9+9"_s, true, u"2025-03-03T09:05:00"_s);
        const Session a2 = diary.startSession(folder.anna);
        record(a2, u"Form21"_s, u"8+5"_s, false, u"2025-03-05T11:00:00"_s);
        record(a2, u"Form21"_s, u"3+4"_s, true, u"2025-03-05T11:00:10"_s);
        // The same fact on another screen is the same fact.
        const Session a3 = diary.startSession(folder.anna);
        record(a3, u"Form3"_s, u"3+4"_s, true, u"2025-03-06T08:30:00"_s);
        const Session b1 = diary.startSession(folder.bruno);
        record(b1, u"Form21"_s, u"8+5"_s, true, u"2025-03-04T10:00:00"_s);
    }
    // Takes a fixed time for each answer, so the days counted and the last day do not depend on
    // when the test runs.
    void record(const Session& session, const QString& exercise, const QString& fact, bool right, const QString& when)
    {
        diary.record(answer(session, exercise, fact, right, {}, at(when)));
    }
    static QString text(const QList<ExerciseSummary>& exercises)
    {
        QStringList lines;
        for (const ExerciseSummary& e : exercises)
            lines << u"%1 days %2 questions %3 right %4 last %5"_s.arg(e.exercise)
                         .arg(e.days)
                         .arg(e.questions)
                         .arg(e.rightAtFirstTry)
                         .arg(e.lastDay.toString(Qt::ISODate));
        return lines.join(u"; "_s);
    }

    qint64 carla = 0;
};

TEST_F(Overviews, ClassOverviewHasEveryPupilAndEachScreenPractised)
{
    QStringList rows;
    for (const PupilSummary& row : diary.classOverview(folder.classId))
        rows << row.pupil.name + u": "_s + text(row.exercises);
    // Anna on Form21: three questions on 3 March and two on 5 March make 5 on 2 days, right for
    // 3+4 twice and 2+2 once. Her Form3 answers fall on 3 and 6 March. Carla keeps her row, with
    // nothing after the name.
    EXPECT_EQ(rows, (QStringList{u"Anna: Form21 days 2 questions 5 right 3 last 2025-03-05; "
                                 "Form3 days 2 questions 2 right 2 last 2025-03-06"_s,
                                 u"Bruno: Form21 days 1 questions 1 right 1 last 2025-03-04"_s, u"Carla: "_s}));
    // 3 right out of 5 questions.
    EXPECT_DOUBLE_EQ(diary.classOverview(folder.classId).front().exercises.front().rightShare(), 0.6);
}

TEST_F(Overviews, PupilOverviewHasTheMasteryOfEachFactAndTheFactsToReview)
{
    const std::optional<PupilOverview> anna = diary.pupilOverview(folder.anna);
    ASSERT_TRUE(anna);
    EXPECT_EQ(anna->pupil.name, u"Anna"_s);
    EXPECT_EQ(text(anna->exercises), u"Form21 days 2 questions 5 right 3 last 2025-03-05; "
                                     "Form3 days 2 questions 2 right 2 last 2025-03-06"_s);
    EXPECT_EQ(anna->toReview, QStringList{u"8+5"_s});
    // Four facts met, though 3+4 was asked on two screens: mastery goes by fact and not by screen.
    EXPECT_EQ(anna->mastery.size(), 4);
    // Missed in both sessions that asked it.
    EXPECT_EQ(anna->masteryOf(u"8+5"_s), Mastery::Sbagliato);
    EXPECT_EQ(anna->masteryOf(u"3+4"_s), Mastery::Conosciuto);   // right in three sessions, on two screens
    // Right, but in one session only, which is not yet enough for Conosciuto.
    EXPECT_EQ(anna->masteryOf(u"2+2"_s), Mastery::InApprendimento);
    EXPECT_EQ(anna->masteryOf(u"9+9"_s), Mastery::InApprendimento);
    // A fact never asked has no entry among the four, and masteryOf answers NonIncontrato for it.
    EXPECT_EQ(anna->masteryOf(u"5+5"_s), Mastery::NonIncontrato);

    // A pupil without answers has an overview with empty lists; an id that belongs to nobody has
    // no overview at all.
    const std::optional<PupilOverview> carlaSeen = diary.pupilOverview(carla);
    ASSERT_TRUE(carlaSeen);
    EXPECT_TRUE(carlaSeen->exercises.isEmpty());
    EXPECT_TRUE(carlaSeen->mastery.isEmpty());
    EXPECT_FALSE(diary.pupilOverview(9999));
}

TEST_F(Overviews, ClassMasteryCountsThePupilsAtEachLevel)
{
    const ClassMastery mastery = diary.classMastery(folder.classId);
    EXPECT_EQ(mastery.pupils, 3);
    QStringList rows;
    for (const FactInClass& fact : mastery.facts)
        rows << u"%1 %2/%3/%4/%5 %6"_s.arg(fact.fact)
                    .arg(fact.pupils[int(Mastery::NonIncontrato)])
                    .arg(fact.pupils[int(Mastery::Sbagliato)])
                    .arg(fact.pupils[int(Mastery::InApprendimento)])
                    .arg(fact.pupils[int(Mastery::Conosciuto)])
                    .arg(fact.toReview);
    // After the fact come the pupils at each level, not met, wrong, learning and known, then how
    // many have it to review. For 8+5 that is Carla, Anna, Bruno and nobody, with Anna reviewing;
    // the four levels add up to the 3 pupils.
    EXPECT_EQ(rows, (QStringList{u"2+2 2/0/1/0 0"_s, u"3+4 2/0/0/1 0"_s, u"8+5 1/1/1/0 1"_s, u"9+9 2/0/1/0 0"_s}));
}

TEST_F(Overviews, CsvHasAHeaderAndALinePerAnswer)
{
    // A comma and quotes in a name make the export quote the whole field and double the quotes
    // inside it.
    ASSERT_EQ(diary.renamePupil(folder.bruno, u"Bruno, \"il Grande\""_s), Change::Done);
    // Spreadsheets take a cell that starts with = for a formula, so the export is expected to set
    // an apostrophe before it; the stored name stays as typed.
    ASSERT_EQ(diary.renamePupil(carla, u"=Niccolò"_s), Change::Done);
    const Session c1 = diary.startSession(carla);
    record(c1, u"Form21"_s, u"8+5"_s, true, u"2025-03-07T12:00:00"_s);

    QBuffer classCsv;
    classCsv.open(QIODevice::WriteOnly);
    ASSERT_TRUE(diary.exportClassCsv(folder.classId, classCsv));
    const QStringList lines = QString::fromUtf8(classCsv.data()).split(u"\r\n"_s);
    // The 9 answers are seven of Anna, one of Bruno and the one just given to Carla.
    ASSERT_EQ(lines.size(), 1 + 9 + 1);   // header, answers, the empty rest after the last line end
    EXPECT_EQ(lines.front(), u"classe,alunno,sessione,esercizio,fatto,giusta_subito,risposte,secondi,quando,id"_s);
    EXPECT_TRUE(lines.back().isEmpty());
    // Without the id at the end of each line: pupils in their order, each pupil's answers in time.
    QStringList rows;
    // The ids differ at each run, so they are cut off at the last comma; an id has no comma of its
    // own.
    for (const QString& line : lines.mid(1, 9)) rows << line.left(line.lastIndexOf(u','));
    EXPECT_EQ(rows, (QStringList{
                        u"1ª A,Anna,1,Form21,8+5,0,12|13,6.25,2025-03-03T09:00:00"_s,
                        u"1ª A,Anna,1,Form21,3+4,1,13,2.50,2025-03-03T09:00:10"_s,
                        u"1ª A,Anna,1,Form21,2+2,1,13,2.50,2025-03-03T09:00:20"_s,
                        u"1ª A,Anna,1,Form3,9+9,1,13,2.50,2025-03-03T09:05:00"_s,
                        u"1ª A,Anna,2,Form21,8+5,0,12|13,6.25,2025-03-05T11:00:00"_s,
                        u"1ª A,Anna,2,Form21,3+4,1,13,2.50,2025-03-05T11:00:10"_s,
                        u"1ª A,Anna,3,Form3,3+4,1,13,2.50,2025-03-06T08:30:00"_s,
                        u"1ª A,\"Bruno, \"\"il Grande\"\"\",1,Form21,8+5,1,13,2.50,2025-03-04T10:00:00"_s,
                        u"1ª A,'=Niccolò,1,Form21,8+5,1,13,2.50,2025-03-07T12:00:00"_s,
                    }));
    // Looks the exported id up in the file, to prove that it names the same answer as its line.
    const QString firstId = lines.at(1).mid(lines.at(1).lastIndexOf(u',') + 1);
    EXPECT_EQ(sqlite3(folder.path(), u"SELECT fatto || ' ' || quando FROM risposte WHERE id = '%1'"_s.arg(firstId)),
              u"8+5 2025-03-03T09:00:00"_s);

    QBuffer pupilCsv;
    pupilCsv.open(QIODevice::WriteOnly);
    ASSERT_TRUE(diary.exportPupilCsv(carla, pupilCsv));
    const QStringList carlaLines = QString::fromUtf8(pupilCsv.data()).split(u"\r\n"_s, Qt::SkipEmptyParts);
    // Empty parts are skipped here, so the two lines are the header and Carla's one answer.
    ASSERT_EQ(carlaLines.size(), 2);
    EXPECT_TRUE(carlaLines.at(1).startsWith(u"1ª A,'=Niccolò,1,Form21,8+5,1,"_s)) << carlaLines.at(1).toStdString();
    EXPECT_EQ(carlaLines.front(), lines.front());
}

}   // namespace
