// SPDX-License-Identifier: GPL-3.0-or-later
// Classes and pupils: the rules of their names and pictures, a change that fails changing nothing,
// and an erase that leaves nothing of a pupil in the file.
#include "DiaryTestSupport.h"

#include <QCoreApplication>
#include <QFileInfo>

using namespace Qt::StringLiterals;
using namespace zelmora::diary;
using namespace zelmora::testing;

namespace {

// Changes classes and pupils through a Diary, then checks both what it returns and the rows, bytes
// and size of the file behind it. Each test starts with class 1ª A, where Anna has picture 0 and
// Bruno picture 1; the names and the erasures run as tables, one test a row. Failures are forced
// from outside by triggers that the sqlite3 command adds to the open file. Practise flushes at its
// end, so that counts and sizes taken after it include its answers.
class Classes : public ::testing::Test {
protected:
    void SetUp() override { folder.populate(diary); }

    DiaryFolder folder;
    Diary diary;
};

// A name as typed and what becomes of it. `name` only labels the test, and `kept` is not looked at
// when the change is refused.
struct NameCase {
    const char* name;
    const char* typed;
    Change change;
    const char* kept;
};

// WithParamInterface adds the table row to the Classes fixture, so the diary is still filled by
// its SetUp.
class PupilName : public Classes, public ::testing::WithParamInterface<NameCase> {};

TEST_P(PupilName, IsTidiedAndChecked)
{
    const NameCase& c = GetParam();
    // Picture 7 is free, since the pupils have 0 and 1, so the name alone decides the outcome.
    const Added<qint64> added = diary.addPupil(folder.classId, QString::fromUtf8(c.typed), 7);
    EXPECT_EQ(added.change, c.change);
    const Change renamed = diary.renamePupil(folder.anna, QString::fromUtf8(c.typed));
    EXPECT_EQ(renamed, c.change);
    // A refused name must leave things as they were: no third pupil, and Anna not renamed.
    if (c.change != Change::Done) {
        EXPECT_EQ(diary.pupils(folder.classId).size(), 2);
        EXPECT_EQ(diary.findPupil(folder.anna)->name, u"Anna"_s);
        return;
    }
    EXPECT_EQ(diary.findPupil(added.id)->name, QString::fromUtf8(c.kept));
    EXPECT_EQ(diary.findPupil(folder.anna)->name, QString::fromUtf8(c.kept));
    // Read back as stored, apart from the program.
    EXPECT_EQ(sqlite3(folder.path(), u"SELECT nome FROM alunni WHERE id = %1"_s.arg(added.id)),
              QString::fromUtf8(c.kept));
}

// The limit is 20 characters and not bytes: TwentyAccented has 20 characters but takes more bytes
// in UTF-8, and it is kept whole. TooLong has 21 and is refused rather than cut. The function at
// the end makes the label the test's suffix, for which GoogleTest accepts only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Tables, PupilName,
    ::testing::Values(NameCase{"Plain", "Carla", Change::Done, "Carla"},
                      NameCase{"Spaces", "  Anna \t Maria  ", Change::Done, "Anna Maria"},
                      NameCase{"TwentyAccented", "Niccolò Àèìòù Éçñäöü", Change::Done, "Niccolò Àèìòù Éçñäöü"},
                      NameCase{"Twenty", "Massimiliano Giovann", Change::Done, "Massimiliano Giovann"},
                      NameCase{"TooLong", "Massimiliano Giovanni", Change::NameTooLong, ""},
                      NameCase{"Empty", "", Change::EmptyName, ""},
                      NameCase{"OnlySpaces", "  \t ", Change::EmptyName, ""},
                      // Stored as typed: names are bound values, never part of a statement.
                      NameCase{"Quotes", "Rob'); DROP TABLE--", Change::Done, "Rob'); DROP TABLE--"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Classes, PupilsComeInTheirOrderEachWithAPictureOfTheirOwn)
{
    // Picture 1 is Bruno's. The refused pupil uses up no place, as the places 1 to 4 below show.
    EXPECT_EQ(diary.addPupil(folder.classId, u"Carla"_s, 1).change, Change::PictureTaken);
    const Added<qint64> carla = diary.addPupil(folder.classId, u"Carla"_s, 2);
    ASSERT_EQ(carla.change, Change::Done);
    // Two pupils may share a name.
    ASSERT_EQ(diary.addPupil(folder.classId, u"Carla"_s, 9).change, Change::Done);
    QStringList names;
    QList<int> places;
    for (const Pupil& pupil : diary.pupils(folder.classId)) {
        names << pupil.name;
        places << pupil.place;
    }
    EXPECT_EQ(names, (QStringList{u"Anna"_s, u"Bruno"_s, u"Carla"_s, u"Carla"_s}));
    EXPECT_EQ(places, (QList<int>{1, 2, 3, 4}));

    // Picture 0 is Anna's.
    EXPECT_EQ(diary.setPicture(carla.id, 0), Change::PictureTaken);
    EXPECT_EQ(diary.setPicture(carla.id, 2), Change::Done);   // its own
    EXPECT_EQ(diary.setPicture(carla.id, 5), Change::Done);
    EXPECT_EQ(diary.findPupil(carla.id)->picture, 5);
    EXPECT_EQ(diary.addPupil(folder.classId, u"Dario"_s, 2).change, Change::Done);   // free again

    // Another class has pictures of its own.
    const Added<qint64> other = diary.addClass(u"1ª B"_s);
    ASSERT_EQ(other.change, Change::Done);
    EXPECT_EQ(diary.addPupil(other.id, u"Ezio"_s, 0).change, Change::Done);
    // Places start again from 1 in each class.
    EXPECT_EQ(diary.pupils(other.id).front().place, 1);
}

TEST_F(Classes, ClassNamesAreUniqueAndUnknownRowsAreNotFound)
{
    // Names are compared after tidying: the outer spaces go and the inner two become one, which
    // gives the existing "1ª A".
    EXPECT_EQ(diary.addClass(u" 1ª  A "_s).change, Change::NameTaken);
    const Added<qint64> second = diary.addClass(u"1ª B"_s);
    ASSERT_EQ(second.change, Change::Done);
    EXPECT_EQ(diary.renameClass(second.id, u"1ª A"_s), Change::NameTaken);
    // Its own present name does not count as taken, so renaming a class to the same name succeeds.
    EXPECT_EQ(diary.renameClass(second.id, u"1ª B"_s), Change::Done);
    EXPECT_EQ(diary.renameClass(second.id, u"Prima C"_s), Change::Done);
    // One character past the limit.
    EXPECT_EQ(diary.addClass(QString(Diary::kMostClassName + 1, u'x')).change, Change::NameTooLong);
    EXPECT_EQ(diary.addClass(u"  "_s).change, Change::EmptyName);
    QStringList names;
    for (const ClassInfo& each : diary.classes()) names << each.name;
    EXPECT_EQ(names, (QStringList{u"1ª A"_s, u"Prima C"_s}));
    EXPECT_TRUE(diary.findClass(second.id)->created.isValid());

    // A new file has given out only a few ids, so no class or pupil has this one.
    const qint64 unknown = 9999;
    EXPECT_EQ(diary.renameClass(unknown, u"X"_s), Change::NotFound);
    EXPECT_EQ(diary.removeClass(unknown), Change::NotFound);
    EXPECT_EQ(diary.addPupil(unknown, u"X"_s, 0).change, Change::NotFound);
    EXPECT_EQ(diary.renamePupil(unknown, u"X"_s), Change::NotFound);
    EXPECT_EQ(diary.setPicture(unknown, 4), Change::NotFound);
    EXPECT_EQ(diary.removePupil(unknown), Change::NotFound);
    EXPECT_FALSE(diary.startSession(unknown).isValid());
    EXPECT_FALSE(diary.findPupil(unknown));
    EXPECT_FALSE(diary.findClass(unknown));
}

// Rows of pupil `id` in each table that has some, as "risposte sessioni ripasso alunni".
QString rowsOf(const QString& file, qint64 id)
{
    // arg puts the id in all four places of %1, and one line of text then stands for the pupil's
    // rows in four tables.
    return sqlite3(file, u"SELECT (SELECT COUNT(*) FROM risposte WHERE alunno = %1) || ' ' ||"
                         " (SELECT COUNT(*) FROM sessioni WHERE alunno = %1) || ' ' ||"
                         " (SELECT COUNT(*) FROM ripasso WHERE alunno = %1) || ' ' ||"
                         " (SELECT COUNT(*) FROM alunni WHERE id = %1)"_s.arg(id));
}

// Answers of `pupil` in `sessions` sessions, `each` a session, about a third missed.
void practise(Diary& diary, qint64 pupil, int sessions, int each)
{
    for (int s = 0; s < sessions; ++s) {
        const Session session = diary.startSession(pupil);
        // Misses fall where i is a multiple of 3: with 10 answers a session these are i = 0, 3, 6
        // and 9. The second addend changes with the session and repeats after nine, so short runs
        // meet new facts each time.
        for (int i = 0; i < each; ++i)
            diary.record(answer(session, i % 2 ? u"Form21"_s : u"Form3"_s, u"%1+%2"_s.arg(i % 11).arg(s % 9),
                                i % 3 != 0, {0.5, double(i)}));
    }
    diary.flush();
}

TEST_F(Classes, ARemovalThatFailsHalfWayChangesNothing)
{
    practise(diary, folder.anna, 3, 10);
    const QString before = rowsOf(folder.path(), folder.anna);
    // 3 sessions of 10 answers give 30, and 3 times 4 missed facts give 12 rows in ripasso.
    ASSERT_EQ(before, u"30 3 12 1"_s);   // four facts missed a session
    // The last delete of the removal is refused: the deletes before it must be undone.
    sqlite3(folder.path(), u"CREATE TRIGGER no_removal BEFORE DELETE ON alunni BEGIN SELECT RAISE(ABORT, 'no'); END"_s);
    // All three removals have to delete rows of alunni, so the trigger stops each of them.
    EXPECT_EQ(diary.removePupil(folder.anna), Change::Failed);
    EXPECT_EQ(diary.removeClass(folder.classId), Change::Failed);
    EXPECT_EQ(diary.eraseEverything(), Change::Failed);
    // The same four counts as before show that the answers, sessions and schedule deleted on the
    // way are back.
    EXPECT_EQ(rowsOf(folder.path(), folder.anna), before);
    EXPECT_EQ(diary.classes().size(), 1);
}

TEST_F(Classes, AnAnswerWhoseScheduleCannotBeWrittenIsNotWrittenEither)
{
    int failures = 0;
    QObject::connect(&diary, &Diary::writeFailed, [&failures] { ++failures; });
    sqlite3(folder.path(),
            u"CREATE TRIGGER no_schedule BEFORE INSERT ON ripasso BEGIN SELECT RAISE(ABORT, 'no'); END"_s);
    const Session session = diary.startSession(folder.anna);
    // A miss has to add a row to ripasso, which the trigger refuses. The answer must then go too,
    // or the file would hold a miss that its schedule knows nothing of.
    const QString missed = diary.record(answer(session, u"Form21"_s, u"8+5"_s, false));
    const QString missedToo = diary.record(answer(session, u"Form21"_s, u"9+5"_s, false));
    // Practice goes on: an answer that moves nothing in the schedule is written.
    const QString right = diary.record(answer(session, u"Form21"_s, u"2+2"_s, true));
    diary.flush();
    // Delivers what is still posted to this thread, so that a writeFailed arriving that way is
    // counted before the check.
    QCoreApplication::processEvents();
    // Two answers failed but the signal came once.
    EXPECT_EQ(failures, 1);
    // The only row is the right answer, written although it was queued behind the two that failed.
    EXPECT_EQ(sqlite3(folder.path(), u"SELECT id FROM risposte"_s), right);
    EXPECT_EQ(countRows(folder.path(), u"SELECT COUNT(*) FROM ripasso"_s), 0);
    // The id is given when the answer is queued, before the write is tried, so having an id does
    // not prove that the answer is in the file.
    EXPECT_FALSE(missed.isEmpty());
    EXPECT_FALSE(missedToo.isEmpty());
}

// One erasure: how much Anna has practised, and whether she goes alone or with her whole class.
struct EraseCase {
    const char* name;
    int sessions;   // of Anna; 40 answers each
    bool wholeClass;
};

class Erase : public Classes, public ::testing::WithParamInterface<EraseCase> {};

TEST_P(Erase, LeavesNothingOfThePupilInTheFile)
{
    // A name found nowhere else in the file, so its bytes can be looked for.
    ASSERT_EQ(diary.renamePupil(folder.anna, u"Zebedea Quintilia"_s), Change::Done);
    practise(diary, folder.anna, GetParam().sessions, 40);
    practise(diary, folder.bruno, 2, 40);
    // A pupil in another class, whose 40 answers must survive both kinds of removal.
    const Added<qint64> other = diary.addClass(u"1ª B"_s);
    const qint64 ezio = diary.addPupil(other.id, u"Ezio"_s, 0).id;
    practise(diary, ezio, 1, 40);
    // Pages just written may still be in the -wal, so both files count; a missing one has size 0.
    const qint64 sizeBefore = QFileInfo(folder.path()).size() + QFileInfo(folder.path() + u"-wal"_s).size();
    const QString brunoBefore = rowsOf(folder.path(), folder.bruno);

    // A session still open, with answers queued: none of them may land after the erase.
    const Session open = diary.startSession(folder.anna);
    // Left without a flush on purpose, so that the removal meets answers that may still be
    // waiting.
    for (int i = 0; i < 50; ++i) diary.record(answer(open, u"Form21"_s, u"1+1"_s, false));
    EXPECT_EQ(GetParam().wholeClass ? diary.removeClass(folder.classId) : diary.removePupil(folder.anna), Change::Done);
    diary.record(answer(open, u"Form21"_s, u"1+2"_s, false));   // a late one, for a pupil gone
    // Forces out whatever is still queued; a row that outlived the removal would show up in the
    // counts below.
    diary.flush();

    EXPECT_EQ(rowsOf(folder.path(), folder.anna), u"0 0 0 0"_s);
    // Bruno goes with the class, but keeps exactly his earlier rows when only Anna is removed.
    EXPECT_EQ(rowsOf(folder.path(), folder.bruno), GetParam().wholeClass ? u"0 0 0 0"_s : brunoBefore);
    EXPECT_EQ(countRows(folder.path(), u"SELECT COUNT(*) FROM risposte WHERE alunno = %1"_s.arg(ezio)), 40);
    EXPECT_EQ(countRows(folder.path(), u"SELECT COUNT(*) FROM classi"_s), GetParam().wholeClass ? 1 : 2);
    // No answer may be left pointing to a pupil who is gone, whoever that was.
    EXPECT_EQ(countRows(folder.path(), u"SELECT COUNT(*) FROM risposte WHERE alunno NOT IN (SELECT id FROM alunni)"_s),
              0);
    EXPECT_EQ(sqlite3(folder.path(), u"PRAGMA integrity_check"_s), u"ok"_s);
    // Not even the bytes of the name are left, in the file or its -wal.
    for (const QString& file : {folder.path(), folder.path() + u"-wal"_s})
        if (QFileInfo::exists(file)) {
            EXPECT_FALSE(fileBytes(file).contains("Zebedea")) << file.toStdString();
        }
    const qint64 sizeAfter = QFileInfo(folder.path()).size() + QFileInfo(folder.path() + u"-wal"_s).size();
    // FewAnswers has 2 * 40 = 80 answers and skips this check; the other two cases have 30 * 40 =
    // 1200.
    if (GetParam().sessions * 40 >= 1000) {   // a large erase shrinks the file
        // Deleted rows alone leave free pages inside an SQLite file, so a smaller size shows that
        // the space was given back.
        EXPECT_LT(sizeAfter, sizeBefore / 2);
    }
}

INSTANTIATE_TEST_SUITE_P(Tables, Erase,
                         ::testing::Values(EraseCase{"FewAnswers", 2, false}, EraseCase{"ManyAnswers", 30, false},
                                           EraseCase{"TheClass", 30, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Classes, EraseEverythingLeavesAnEmptyDiaryThatGoesOn)
{
    // 30 sessions of 40 answers, enough for the file to have something to shrink from.
    practise(diary, folder.anna, 30, 40);
    const qint64 sizeBefore = QFileInfo(folder.path()).size() + QFileInfo(folder.path() + u"-wal"_s).size();
    ASSERT_EQ(diary.eraseEverything(), Change::Done);
    for (const char* table : {"classi", "alunni", "sessioni", "risposte", "ripasso"})
        EXPECT_EQ(countRows(folder.path(), u"SELECT COUNT(*) FROM "_s + QLatin1StringView(table)), 0) << table;
    const qint64 sizeAfter = QFileInfo(folder.path()).size() + QFileInfo(folder.path() + u"-wal"_s).size();
    // What is left is little more than the empty tables, hence a tighter bound than for a single
    // pupil.
    EXPECT_LT(sizeAfter, sizeBefore / 4);
    EXPECT_TRUE(diary.isRecording());
    // The name of the erased class is free again, and the same open diary takes it.
    EXPECT_EQ(diary.addClass(u"1ª A"_s).change, Change::Done);
}

}   // namespace
