// SPDX-License-Identifier: GPL-3.0-or-later
#include "diary/Diary.h"

#include "diary/DiaryChanges.h"
#include "diary/DiaryFiles.h"
#include "diary/DiarySchema.h"
#include "diary/DiarySql.h"
#include "diary/LabSync.h"
#include "diary/ServerLink.h"
#include "diary/SqliteFile.h"

#include <QRandomGenerator>
#include <QStandardPaths>
#include <QUuid>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace zelmora::diary {

namespace {

// An erase that removes at least this many answers shrinks the file too.
constexpr int kLargeErase = 1000;

// Expects a name already through tidyName, so that one made of blanks arrives empty and is refused
// as such.
Change checkName(const QString& tidy, int most)
{
    if (tidy.isEmpty()) return Change::EmptyName;
    // Counts code points, not UTF-16 units: an emoji that takes two units in a QString counts as
    // one here.
    if (tidy.toUcs4().size() > most) return Change::NameTooLong;
    return Change::Done;
}

// Reads by position, so it depends on the column order of kPupilColumns, and the query must
// already stand on a row.
Pupil pupilFrom(const QSqlQuery& query)
{
    return {query.value(0).toLongLong(), query.value(1).toLongLong(), query.value(2).toString(), query.value(3).toInt(),
            query.value(4).toInt()};
}

const QString kPupilColumns = u"SELECT id, classe, nome, figura, posto FROM alunni"_s;

// An empty file counts as Ok because openFile goes on to create its tables.
OpenStatus statusOf(sqlite::FileKind kind)
{
    switch (kind) {
    case sqlite::FileKind::NotOurs: return OpenStatus::NotOurs;
    case sqlite::FileKind::Corrupt: return OpenStatus::Corrupt;
    case sqlite::FileKind::Newer: return OpenStatus::Newer;
    case sqlite::FileKind::Empty:
    case sqlite::FileKind::Ours: return OpenStatus::Ok;
    case sqlite::FileKind::Unreadable: break;
    }
    return OpenStatus::CannotOpen;
}

}   // namespace

// Keeps two outcomes apart: nullopt when the query failed, an invalid QVariant when it ran and
// found no row.
std::optional<QVariant> lookUp(const QSqlDatabase& db, const QString& sql, const QVariantList& values)
{
    QSqlQuery query = queryOn(db);
    if (!run(query, sql, values)) return std::nullopt;
    return query.next() ? query.value(0) : QVariant();
}

// The order matters: the worker's callback uses failureSaid in this object, so link and worker go
// while the members still live, and the connection is taken down last.
Diary::Files::~Files()
{
    lab.reset();
    worker.reset();
    sqlite::disconnect(connection);
}

// Looks the connection up by name at each call instead of keeping a handle, since Qt warns when a
// connection is removed while a handle to it remains. The false means a closed connection is not
// reopened here.
QSqlDatabase Diary::Files::db() const
{
    return QSqlDatabase::database(connection, false);
}

QString Diary::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + u"/diario.sqlite"_s;
}

// Trims the ends and turns each inner run of white space into one space: "  1   B " becomes "1 B".
QString Diary::tidyName(const QString& name)
{
    return name.simplified();
}

Diary::Diary(QObject* parent) : QObject(parent)
{}

Diary::~Diary() = default;

OpenStatus Diary::open(const QString& path, const QString& service)
{
    // The old worker, link and connection go first, so that two sets never work on one file.
    close();
    path_ = path;
    service_ = service;
    keptAside_.clear();
    status_ = openFile();
    return status_;
}

// Repeats the whole opening with the path and service of the last open, which must therefore have
// been called before. It also clears keptAside_.
OpenStatus Diary::startNewFile()
{
    return open(path_, service_);
}

void Diary::close()
{
    files_.reset();
}

// Of the server's troubles only Newer stops the recording; with the others, answers are still
// queued and written to the file here.
bool Diary::isRecording() const
{
    return files_ != nullptr && !(files_->lab && files_->lab->state().trouble == ServerTrouble::Newer);
}

std::optional<ServerState> Diary::serverState() const
{
    if (!files_ || !files_->lab) return std::nullopt;
    // The answers waiting are counted here: the link's own count stands still while it waits on a
    // server that stopped answering.
    ServerState state = files_->lab->state();
    // Adds what the file holds in line for the server to what the worker has not written yet: 3
    // and 2 give 5.
    state.waiting = lab::waiting(files_->db()) + static_cast<int>(files_->worker->queued());
    return state;
}

// Runs a change where it belongs: straight on the window's connection, or through the link in a
// school lab. Callers must have checked files_ first, and Result must be constructible from
// Change::NoServer.
template <class Result, class Work>
Result Diary::applyChange(Work work)
{
    if (!files_->lab) return work(files_->db());
    // In a school lab the change is the server's; the copy here follows it before the result
    // comes back.
    auto result = std::make_shared<Result>(Result{Change::NoServer});
    // The closure holds its own share of the result and its own copy of the work, so both stay
    // valid as long as it does. A false from perform gives NoServer, whatever the result holds.
    if (!files_->lab->perform([result, work](const QSqlDatabase& server) { *result = work(server); }))
        return Result{Change::NoServer};
    return *result;
}

// Checks the file, then builds a Files aside and hands it to files_ only at the end. On an early
// return files_ stays null, and whatever was half built is taken down by ~Files.
OpenStatus Diary::openFile()
{
    if (!QSqlDatabase::isDriverAvailable(u"QSQLITE"_s)) return OpenStatus::CannotOpen;
    const sqlite::Inspection seen = sqlite::inspect(path_, schema::latestVersion(), schema::tableNames());
    const OpenStatus status = statusOf(seen.kind);
    // Leaves before keepAside: a file that could not be read has not been shown to be bad, so it
    // is left alone.
    if (seen.kind == sqlite::FileKind::Unreadable) return status;
    if (status != OpenStatus::Ok) {
        keptAside_ = sqlite::keepAside(path_);
        // The reason (NotOurs, Corrupt, Newer) is given only if the file could be kept aside;
        // otherwise the answer is CannotOpen.
        return keptAside_.isEmpty() ? OpenStatus::CannotOpen : status;
    }
    if (!sqlite::prepareFile(path_)) return OpenStatus::CannotOpen;

    auto files = std::make_unique<Files>();
    // Set before connecting, so that ~Files can take the connection down even when the opening or
    // the migration fails.
    files->connection = connectionName(u"finestra"_s);
    if (!sqlite::connect(path_, files->connection).isOpen() || !schema::migrate(files->db()))
        return OpenStatus::CannotOpen;
    // Moving the unique_ptr into files_ later leaves the object where it is, so this pointer stays
    // good for the worker's callback.
    Files* opened = files.get();
    const bool lab = !service_.isEmpty();
    files->worker = std::make_unique<DiaryWorker>(
        path_,
        [this, opened] {
            // exchange returns the old value, so only the first failure of an opened file is
            // announced, even if several come at once. The queued call brings the signal to the
            // Diary's own thread.
            if (!opened->failureSaid.exchange(true))
                QMetaObject::invokeMethod(this, &Diary::writeFailed, Qt::QueuedConnection);
        },
        lab);
    files->worker->start();
    if (lab) {
        files->lab = std::make_unique<ServerLink>(
            path_, service_, [this] { QMetaObject::invokeMethod(this, &Diary::serverChanged, Qt::QueuedConnection); });
        files->lab->start();
    }
    files_ = std::move(files);
    return OpenStatus::Ok;
}

// For failures met on the window's side. It shares failureSaid with the worker, so the two
// together announce one failure per opened file.
void Diary::reportWriteFailure()
{
    if (files_ && !files_->failureSaid.exchange(true)) emit writeFailed();
}

// A closed diary and a failed query both give an empty list; classes of the same name keep a
// steady order by id.
QList<ClassInfo> Diary::classes() const
{
    QList<ClassInfo> all;
    if (!files_) return all;
    QSqlQuery query = queryOn(files_->db());
    if (!run(query, u"SELECT id, nome, creata FROM classi ORDER BY nome, id"_s)) return all;
    while (query.next())
        all.append(
            {query.value(0).toLongLong(), query.value(1).toString(), schema::timeFromText(query.value(2).toString())});
    return all;
}

std::optional<ClassInfo> Diary::findClass(qint64 id) const
{
    const QList<ClassInfo> all = classes();
    const auto found = std::find_if(all.begin(), all.end(), [id](const ClassInfo& each) { return each.id == id; });
    if (found == all.end()) return std::nullopt;
    return *found;
}

Added<qint64> Diary::addClass(const QString& name)
{
    if (!files_) return {};
    const QString tidy = tidyName(name);
    // Refused before applyChange, so a bad name never reaches the server.
    if (const Change refused = checkName(tidy, kMostClassName); refused != Change::Done) return {refused};
    return applyChange<Added<qint64>>([tidy](const QSqlDatabase& db) { return changes::addClass(db, tidy); });
}

Change Diary::renameClass(qint64 id, const QString& name)
{
    if (!files_) return Change::Closed;
    const QString tidy = tidyName(name);
    if (const Change refused = checkName(tidy, kMostClassName); refused != Change::Done) return refused;
    return applyChange<Change>([id, tidy](const QSqlDatabase& db) { return changes::renameClass(db, id, tidy); });
}

Change Diary::removeClass(qint64 id)
{
    return erase(changes::Scope::Class, id);
}

QList<Pupil> Diary::pupils(qint64 classId) const
{
    QList<Pupil> all;
    if (!files_) return all;
    QSqlQuery query = queryOn(files_->db());
    if (!run(query, kPupilColumns + u" WHERE classe = ? ORDER BY posto, id"_s, {classId})) return all;
    while (query.next()) all.append(pupilFrom(query));
    return all;
}

std::optional<Pupil> Diary::findPupil(qint64 id) const
{
    if (!files_) return std::nullopt;
    QSqlQuery query = queryOn(files_->db());
    // A failed query looks the same as an unknown pupil; ClassDiary::choosePupil makes either a
    // guest.
    if (!run(query, kPupilColumns + u" WHERE id = ?"_s, {id}) || !query.next()) return std::nullopt;
    return pupilFrom(query);
}

Added<qint64> Diary::addPupil(qint64 classId, const QString& name, int picture)
{
    if (!files_) return {};
    const QString tidy = tidyName(name);
    if (const Change refused = checkName(tidy, kMostPupilName); refused != Change::Done) return {refused};
    return applyChange<Added<qint64>>(
        [classId, tidy, picture](const QSqlDatabase& db) { return changes::addPupil(db, classId, tidy, picture); });
}

Change Diary::renamePupil(qint64 id, const QString& name)
{
    if (!files_) return Change::Closed;
    const QString tidy = tidyName(name);
    if (const Change refused = checkName(tidy, kMostPupilName); refused != Change::Done) return refused;
    return applyChange<Change>([id, tidy](const QSqlDatabase& db) { return changes::renamePupil(db, id, tidy); });
}

Change Diary::setPicture(qint64 id, int picture)
{
    if (!files_) return Change::Closed;
    return applyChange<Change>([id, picture](const QSqlDatabase& db) { return changes::setPicture(db, id, picture); });
}

Change Diary::removePupil(qint64 id)
{
    return erase(changes::Scope::Pupil, id);
}

Change Diary::eraseEverything()
{
    return erase(changes::Scope::Everything, 0);
}

// The common path of the three removals. The tidying afterwards works on this computer's file, in
// a lab too: there the server's rows are erased and the copy here has followed.
Change Diary::erase(changes::Scope scope, qint64 id)
{
    if (!files_) return Change::Closed;
    files_->worker->flush();   // none of their answers may be written after the erase
    const changes::Erased erased =
        applyChange<changes::Erased>([scope, id](const QSqlDatabase& db) { return changes::erase(db, scope, id); });
    // The rows are gone; their old pages leave the -wal, and after a large erase the file shrinks.
    if (erased.change == Change::Done)
        sqlite::afterErase(files_->db(), scope == changes::Scope::Everything || erased.answers >= kLargeErase);
    return erased.change;
}

Session Diary::startSession(qint64 pupilId)
{
    if (!files_) return {};
    files_->worker->flush();   // the schedule as the pupil's earlier sessions left it
    // A lab's computers make sessions apart from each other, each under an id of its own choosing
    // that no other will choose (never from the exercises' random values).
    std::optional<qint64> id;
    // From 2^40 up to, but not including, 2^52: far above ids counted up from 1, and small enough
    // for a double to hold exactly.
    if (files_->lab) id = qint64(QRandomGenerator::system()->bounded(Q_INT64_C(1) << 40, Q_INT64_C(1) << 52));
    bool failed = false;
    const std::optional<Session> session = changes::startSession(files_->db(), pupilId, id, failed);
    if (failed) reportWriteFailure();
    if (!session) return {};
    // Starts the pupil's set of asked facts afresh, so facts answered in an earlier session can
    // come up again once due.
    files_->asked[pupilId] = {session->id, {}};
    return *session;
}

// Returns the id under which the answer was queued, or an empty string if it is not recorded. The
// answer may not be on disk yet on return, and a later failure comes through writeFailed.
QString Diary::record(const Answer& answer)
{
    if (!isRecording() || !answer.session.isValid()) return {};
    QueuedAnswer queued{QUuid::createUuid().toString(QUuid::WithoutBraces), answer};
    // The time is fixed now, as the worker may write the answer later.
    if (queued.answer.when.isNull()) queued.answer.when = QDateTime::currentDateTime();
    Files::Asked& asked = files_->asked[answer.session.pupilId];
    if (asked.session != answer.session.id) asked = {answer.session.id, {}};
    // Noted at queueing, not at writing, so dueFacts leaves the fact out even while the schedule
    // in the file is still the old one.
    asked.keys.insert(Files::askedKey(answer.exercise, answer.fact));
    const QString id = queued.id;
    files_->worker->enqueue(std::move(queued));
    return id;
}

void Diary::flush()
{
    if (files_) files_->worker->flush();
}

QList<DueFact> Diary::dueFacts(const Session& session, const QString& exercise) const
{
    QList<DueFact> due;
    if (!files_ || !session.isValid()) return due;
    // A pupil with nothing noted gives an empty Asked. The session is compared again below, so a
    // set from another session hides nothing.
    const Files::Asked asked = files_->asked.value(session.pupilId);
    QSqlQuery query = queryOn(files_->db());
    if (!run(query,
             u"SELECT fatto, scatola, sessione_mossa, estrazioni FROM ripasso WHERE alunno = ? AND esercizio = ?"_s,
             {session.pupilId, exercise}))
        return due;
    while (query.next()) {
        const QString fact = query.value(0).toString();
        const Box box = schema::boxFromColumns(query.value(1).toInt(), query.value(2).toLongLong());
        // Goes by the session's number, the count the boxes are kept in, and not by its id, which
        // in a lab is random.
        if (!isDue(box, session.number)) continue;
        if (asked.session == session.id && asked.keys.contains(Files::askedKey(exercise, fact))) continue;
        due.append({fact, schema::drawsFromText(query.value(3).toString()), box});
    }
    // askedBefore is tried both ways; when neither box comes first, the fact's text decides. The
    // order thus doesn't hang on how the database returns its rows, which matters as
    // ClassDiary::dueOn takes the first fact it can use.
    std::sort(due.begin(), due.end(), [](const DueFact& a, const DueFact& b) {
        if (askedBefore(a.box, b.box)) return true;
        if (askedBefore(b.box, a.box)) return false;
        return a.fact < b.fact;
    });
    return due;
}

}   // namespace zelmora::diary
