// SPDX-License-Identifier: GPL-3.0-or-later
// The diary's file: the schema made and brought up to date step by step, the file's mode and
// permissions, and a file that is not a good diary kept aside untouched while the diary records
// nothing until a new file is started.
#include "DiaryTestSupport.h"
#include "diary/DiarySchema.h"
#include "diary/DiarySql.h"
#include "diary/SqliteFile.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlQuery>

#include <sys/stat.h>

using namespace Qt::StringLiterals;
using namespace zelmora::diary;
using namespace zelmora::testing;

namespace {

// Drives Diary and the schema functions against real files and compares what they report with what
// the test helpers read from the same path. Each test has a DiaryFolder of its own, whose
// populate() opens a diary there and adds a class and two pupils. The migration tests work below
// Diary, running schema::migrate on a plain connection, while the bad-file tests send a table of
// file makers through one shared body. Inner scopes end a Diary before its file is changed or
// opened again, so later checks see what reached the disk.
TEST(DiaryFile, ANewFileHasTheWholeSchemaMarkedAsTheDiarys)
{
    DiaryFolder folder;
    Diary diary;
    ASSERT_EQ(diary.open(folder.path()), OpenStatus::Ok);
    EXPECT_TRUE(diary.isRecording());
    EXPECT_EQ(sqlite3(folder.path(), u"SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"_s),
              u"alunni\nclassi\nripasso\nrisposte\nsessioni\nstato\nuscita"_s);
    // SQLite's own indexes for UNIQUE and PRIMARY KEY constraints have a NULL sql column, so this
    // condition leaves just those made by CREATE INDEX.
    EXPECT_EQ(sqlite3(folder.path(), u"SELECT name FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL"
                                     " ORDER BY name"_s),
              u"risposte_alunno_esercizio\nrisposte_alunno_fatto\nsessioni_alunno"_s);
    EXPECT_EQ(sqlite3(folder.path(), u"PRAGMA user_version"_s), QString::number(schema::latestVersion()));
    EXPECT_EQ(sqlite3(folder.path(), u"PRAGMA application_id"_s), QString::number(0x5A454C4D));
    // WAL mode is stored in the file, so a connection other than the diary's sees it too.
    EXPECT_EQ(sqlite3(folder.path(), u"PRAGMA journal_mode"_s), u"wal"_s);
}

TEST(DiaryFile, OpensAgainWithWhatItHeld)
{
    DiaryFolder folder;
    {
        Diary diary;
        folder.populate(diary);
    }
    Diary again;
    ASSERT_EQ(again.open(folder.path()), OpenStatus::Ok);
    ASSERT_EQ(again.classes().size(), 1);
    EXPECT_EQ(again.classes().front().name, u"1ª A"_s);
    EXPECT_EQ(again.pupils(folder.classId).size(), 2);
}

// A second version as a later program might add it: a column and the values it starts with.
schema::Step nextVersion(const QString& lastStatement)
{
    // The order matters: the column must exist before UPDATE can fill it, and the caller's
    // statement comes last so that, when it fails, two successful changes are there to be undone.
    return {u"ALTER TABLE alunni ADD COLUMN colore TEXT"_s, u"UPDATE alunni SET colore = 'rosso'"_s, lastStatement};
}

// Gives each test a plain connection to a file already at the latest version, so that it can run
// steps beyond those in schema::steps().
class Migration : public ::testing::Test {
protected:
    void SetUp() override
    {
        Diary diary;
        folder.populate(diary);   // a file of the latest version, with a class and two pupils
        // Closed before connecting, so that the diary does not hold the file while a test changes
        // its tables.
        diary.close();
        db = sqlite::connect(folder.path(), name);
        ASSERT_TRUE(db.isOpen());
    }
    void TearDown() override
    {
        // Qt wants no QSqlDatabase copy left when a connection is removed by name, so the member
        // is emptied first. A test that has already disconnected comes through here again with an
        // empty handle.
        db = {};
        sqlite::disconnect(name);
    }
    int pupilsWith(const QString& condition)
    {
        return countRows(folder.path(), u"SELECT COUNT(*) FROM alunni WHERE "_s + condition);
    }

    // Members are destroyed in reverse order, so the folder outlives the database handle declared
    // after it.
    DiaryFolder folder;
    const QString name = connectionName(u"prova"_s);
    QSqlDatabase db;
};

TEST_F(Migration, FromTheLatestVersionRunsTheNextStepAndKeepsTheRows)
{
    std::vector<schema::Step> steps = schema::steps();
    // The version numbers below rest on this count: with two steps, the one pushed next makes
    // version 3. A new step in the schema means changing them too.
    ASSERT_EQ(steps.size(), 2u);
    steps.push_back(nextVersion(u"CREATE INDEX alunni_colore ON alunni (colore)"_s));
    ASSERT_TRUE(schema::migrate(db, steps));
    EXPECT_EQ(sqlite3(folder.path(), u"PRAGMA user_version"_s), u"3"_s);
    // Both pupils were there before the column, so a count of 2 shows that UPDATE reached the old
    // rows.
    EXPECT_EQ(pupilsWith(u"colore = 'rosso'"_s), 2);
    // Already there: nothing is run again.
    ASSERT_TRUE(schema::migrate(db, steps));
    // A repeated third step would have failed on ADD COLUMN, since the column exists by now; the
    // second migrate succeeding is part of the proof.
    EXPECT_EQ(sqlite3(folder.path(), u"PRAGMA user_version"_s), u"3"_s);
}

// A diary kept before school labs were known (version 1) opens with its rows, ready for a lab.
TEST(MigrationFromVersion1, AFileOfTheFirstVersionGainsTheLabsTablesAndKeepsItsRows)
{
    DiaryFolder folder;
    const QString name = connectionName(u"prima"_s);
    {
        ASSERT_TRUE(sqlite::prepareFile(folder.path()));
        const QSqlDatabase db = sqlite::connect(folder.path(), name);
        // Running the first step alone leaves user_version at 1. The connection and query must be
        // gone before disconnect, hence the scope around them.
        ASSERT_TRUE(schema::migrate(db, {schema::steps().front()}));
        QSqlQuery insert(db);
        ASSERT_TRUE(insert.exec(u"INSERT INTO classi (id, nome, creata) VALUES (7, '1A', '2026-09-14T08:00:00')"_s));
    }
    sqlite::disconnect(name);
    ASSERT_EQ(sqlite3(folder.path(), u"PRAGMA user_version"_s), u"1"_s);
    Diary diary;
    ASSERT_EQ(diary.open(folder.path()), OpenStatus::Ok);
    EXPECT_EQ(sqlite3(folder.path(), u"PRAGMA user_version"_s), u"2"_s);
    ASSERT_TRUE(diary.findClass(7));
    EXPECT_EQ(diary.findClass(7)->name, u"1A"_s);
    EXPECT_EQ(countRows(folder.path(), u"SELECT COUNT(*) FROM uscita"_s), 0);
    EXPECT_EQ(countRows(folder.path(), u"SELECT COUNT(*) FROM pragma_table_info('risposte') WHERE name = 'arrivo'"_s),
              1);
}

TEST_F(Migration, AStepThatFailsLeavesTheFileAtTheVersionBefore)
{
    std::vector<schema::Step> steps = schema::steps();
    // The missing table makes the third statement fail after ALTER and UPDATE have worked. The
    // version staying at 2 and the column being absent show that the step is undone as a whole.
    steps.push_back(nextVersion(u"CREATE INDEX alunni_colore ON tavola_che_non_esiste (colore)"_s));
    EXPECT_FALSE(schema::migrate(db, steps));
    EXPECT_EQ(sqlite3(folder.path(), u"PRAGMA user_version"_s), u"2"_s);
    EXPECT_EQ(sqlite3(folder.path(), u"SELECT COUNT(*) FROM pragma_table_info('alunni') WHERE name = 'colore'"_s),
              u"0"_s);
    // The file is still the diary, at version 2.
    db = {};
    sqlite::disconnect(name);
    Diary diary;
    EXPECT_EQ(diary.open(folder.path()), OpenStatus::Ok);
    EXPECT_EQ(diary.pupils(folder.classId).size(), 2);
}

TEST(DiaryFile, FolderAndFilesAreTheUsersAloneWhateverTheUmask)
{
    DiaryFolder folder;
    // With a umask of 0 the system removes no permission bits, so the private modes checked below
    // must come from the diary itself. The umask belongs to the whole process and is put back
    // before the checks.
    const mode_t before = ::umask(0);
    Diary diary;
    folder.populate(diary);
    const Session session = diary.startSession(folder.anna);
    diary.record(answer(session, u"Form21"_s, u"8+5"_s, false));
    // The write has to reach the file while the diary stays open: SQLite normally removes the -wal
    // and -shm files when the last connection closes, and their modes are checked too.
    diary.flush();
    ::umask(before);
    EXPECT_EQ(modeOf(QFileInfo(folder.path()).path()), 0700u);
    for (const QString& file : {folder.path(), folder.path() + u"-wal"_s, folder.path() + u"-shm"_s})
        EXPECT_EQ(modeOf(file), 0600u) << file.toStdString();
}

TEST(DiaryFile, AFileOpenToOthersIsMadePrivate)
{
    DiaryFolder folder;
    {
        Diary diary;
        folder.populate(diary);
    }
    ASSERT_EQ(::chmod(QFile::encodeName(folder.path()).constData(), 0644), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(folder.folder() + u"/Zelmora"_s).constData(), 0755), 0);
    Diary diary;
    // Opening alone must tighten what already exists: the file goes from 0644 to 0600 and its
    // folder from 0755 to 0700.
    ASSERT_EQ(diary.open(folder.path()), OpenStatus::Ok);
    EXPECT_EQ(modeOf(folder.path()), 0600u);
    EXPECT_EQ(modeOf(folder.folder() + u"/Zelmora"_s), 0700u);
}

TEST(DiaryFile, AFolderThatCannotBeMadeIsReported)
{
    DiaryFolder folder;
    // A plain file in the folder's place makes creating it fail whoever runs the test, which
    // permission bits would not do for root.
    writeFile(folder.folder() + u"/Zelmora"_s, "a file where the folder would go");
    Diary diary;
    EXPECT_EQ(diary.open(folder.path()), OpenStatus::CannotOpen);
    EXPECT_FALSE(diary.isRecording());
    EXPECT_TRUE(diary.keptAside().isEmpty());
    EXPECT_EQ(fileBytes(folder.folder() + u"/Zelmora"_s), QByteArray("a file where the folder would go"));
}

// A file found at the diary's path, made by `make` (given the path).
struct BadFileCase {
    // Becomes the end of the test's name, so it must be unique and hold just letters, digits or
    // underscores.
    const char* name;
    void (*make)(const QString& path);
    OpenStatus status;
};

// Writes enough answers to fill the many pages damagedPages needs. The diary closes on return,
// before callers touch the file. A failed ASSERT leaves this function alone; the caller carries
// on.
void diaryWithAnswers(const QString& path)
{
    Diary diary;
    ASSERT_EQ(diary.open(path), OpenStatus::Ok);
    const qint64 classId = diary.addClass(u"2ª B"_s).id;
    const Session session = diary.startSession(diary.addPupil(classId, u"Carla"_s, 3).id);
    for (int i = 0; i < 400; ++i) diary.record(answer(session, u"Form21"_s, u"%1+%2"_s.arg(i % 11).arg(i % 7), i % 3));
}

void notSqlite(const QString& path)
{
    writeFile(path, "nome,cognome\nAnna,Rossi\n");
}

void otherProgramsDatabase(const QString& path)
{
    sqlite3(path, u"CREATE TABLE contatti (nome TEXT); INSERT INTO contatti VALUES ('Anna')"_s);
}

// The table name matches one of the diary's, so the missing application_id is what must give it
// away.
void tableNamedLikeOursWithoutTheMark(const QString& path)
{
    sqlite3(path, u"CREATE TABLE classi (id INTEGER PRIMARY KEY, nome TEXT)"_s);
}

// The opposite case: the mark is right, but one table too many still makes the file NotOurs.
void diaryWithAForeignTable(const QString& path)
{
    diaryWithAnswers(path);
    sqlite3(path, u"CREATE TABLE appunti (testo TEXT)"_s);
}

void newerDiary(const QString& path)
{
    diaryWithAnswers(path);
    sqlite3(path, u"PRAGMA user_version = %1"_s.arg(schema::latestVersion() + 1));
}

void damagedPages(const QString& path)
{
    diaryWithAnswers(path);
    QByteArray bytes = fileBytes(path);
    ASSERT_GT(bytes.size(), 8 * 4096);
    // Every seventh byte from offset 4096 is overwritten, for example the one at 4103 with 217.
    // The header in page 1, with the mark and version, stays readable, so the damage has to be
    // found further in.
    for (qsizetype i = 4096; i < bytes.size(); i += 7) bytes[i] = char((i * 31) & 0xff);   // page 1 kept
    writeFile(path, bytes);
}

void truncatedDiary(const QString& path)
{
    diaryWithAnswers(path);
    QByteArray bytes = fileBytes(path);
    // The header still announces the full number of pages, of which half the bytes are gone.
    writeFile(path, bytes.left(bytes.size() / 2));
}

void headerOnly(const QString& path)
{
    // The length is given because the signature's sixteenth byte is a NUL. The result is 46 bytes,
    // short of SQLite's 100-byte header.
    writeFile(path, QByteArray("SQLite format 3\0", 16) + QByteArray(30, '\1'));
}

class BadFile : public ::testing::TestWithParam<BadFileCase> {};

TEST_P(BadFile, IsKeptAsideUntouchedAndNothingIsRecordedUntilANewFile)
{
    DiaryFolder folder;
    // The makers write straight to the path, so its folder must exist before they run.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(folder.path()).path()));
    GetParam().make(folder.path());
    // Read before the diary sees the file, as the reference for both later comparisons of the kept
    // copy.
    const QByteArray bytes = fileBytes(folder.path());
    ASSERT_FALSE(bytes.isEmpty());

    Diary diary;
    ASSERT_EQ(diary.open(folder.path()), GetParam().status);
    EXPECT_FALSE(diary.isRecording());
    EXPECT_FALSE(QFileInfo::exists(folder.path()));
    const QString kept = diary.keptAside();
    EXPECT_TRUE(QRegularExpression(u"^diario\\.sqlite\\.\\d{4}-\\d\\d-\\d\\d-\\d{6}\\.guasto$"_s)
                    .match(QFileInfo(kept).fileName())
                    .hasMatch())
        << kept.toStdString();
    EXPECT_EQ(fileBytes(kept), bytes);

    // Nothing is recorded, and no new file appears, until the teacher asks for one.
    EXPECT_EQ(diary.addClass(u"1ª A"_s).change, Change::Closed);
    EXPECT_FALSE(diary.startSession(1).isValid());
    // The session is made up by hand because startSession gives no valid one here; an empty id
    // means the answer was not taken.
    EXPECT_TRUE(diary.record(answer({1, 1, 1}, u"Form21"_s, u"8+5"_s, true)).isEmpty());
    EXPECT_TRUE(diary.classes().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(folder.path()));

    ASSERT_EQ(diary.startNewFile(), OpenStatus::Ok);
    EXPECT_TRUE(diary.isRecording());
    EXPECT_TRUE(diary.classes().isEmpty());
    EXPECT_EQ(diary.addClass(u"1ª A"_s).change, Change::Done);
    // Compared again because a new diary has since been written at the old path.
    EXPECT_EQ(fileBytes(kept), bytes);
}

INSTANTIATE_TEST_SUITE_P(Tables, BadFile,
                         ::testing::Values(BadFileCase{"NotSqlite", notSqlite, OpenStatus::NotOurs},
                                           BadFileCase{"OtherProgram", otherProgramsDatabase, OpenStatus::NotOurs},
                                           BadFileCase{"OurNameNoMark", tableNamedLikeOursWithoutTheMark,
                                                       OpenStatus::NotOurs},
                                           BadFileCase{"ForeignTable", diaryWithAForeignTable, OpenStatus::NotOurs},
                                           BadFileCase{"Newer", newerDiary, OpenStatus::Newer},
                                           BadFileCase{"DamagedPages", damagedPages, OpenStatus::Corrupt},
                                           BadFileCase{"Truncated", truncatedDiary, OpenStatus::Corrupt},
                                           BadFileCase{"HeaderOnly", headerOnly, OpenStatus::Corrupt}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DiaryFile, TwoBadFilesInOneSecondAreBothKept)
{
    DiaryFolder folder;
    ASSERT_TRUE(QDir().mkpath(QFileInfo(folder.path()).path()));
    Diary diary;
    notSqlite(folder.path());
    ASSERT_EQ(diary.open(folder.path()), OpenStatus::NotOurs);
    const QString first = diary.keptAside();
    // The first file was moved away, so the path is free again. Both opens normally fall within
    // one second, where a name built from the time alone would repeat and could cost the first
    // file.
    writeFile(folder.path(), "un altro file");
    ASSERT_EQ(diary.open(folder.path()), OpenStatus::NotOurs);
    const QString second = diary.keptAside();
    EXPECT_NE(first, second);
    EXPECT_EQ(fileBytes(first), QByteArray("nome,cognome\nAnna,Rossi\n"));
    EXPECT_EQ(fileBytes(second), QByteArray("un altro file"));
}

TEST(DiaryFile, AnEmptyFileBecomesTheDiary)
{
    DiaryFolder folder;
    ASSERT_TRUE(QDir().mkpath(QFileInfo(folder.path()).path()));
    // SQLite takes a file of zero bytes as an empty database, so there is nothing to keep aside.
    writeFile(folder.path(), {});
    Diary diary;
    ASSERT_EQ(diary.open(folder.path()), OpenStatus::Ok);
    EXPECT_TRUE(diary.keptAside().isEmpty());
    EXPECT_EQ(diary.addClass(u"1ª A"_s).change, Change::Done);
}

}   // namespace
