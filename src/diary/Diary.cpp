// SPDX-License-Identifier: GPL-3.0-or-later
#include "diary/Diary.h"

#include "diary/DiaryFiles.h"
#include "diary/DiarySchema.h"
#include "diary/DiarySql.h"
#include "diary/SqliteFile.h"

#include <QStandardPaths>
#include <QUuid>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace zelmora::diary {

namespace {

// An erase that removes at least this many answers shrinks the file too.
constexpr int kLargeErase = 1000;

Change checkName(const QString& tidy, int most)
{
    if (tidy.isEmpty()) return Change::EmptyName;
    if (tidy.toUcs4().size() > most) return Change::NameTooLong;
    return Change::Done;
}

// Runs a statement that changes rows in a transaction begun before.
bool change(const QSqlDatabase& db, const QString& sql, const QVariantList& values)
{
    QSqlQuery query = queryOn(db);
    return run(query, sql, values);
}

// The new row's id from an INSERT ... RETURNING id.
std::optional<qint64> insert(const QSqlDatabase& db, const QString& sql, const QVariantList& values)
{
    QSqlQuery query = queryOn(db);
    if (!run(query, sql, values) || !query.next()) return std::nullopt;
    const qint64 id = query.value(0).toLongLong();
    query.finish();
    return id;
}

Pupil pupilFrom(const QSqlQuery& query)
{
    return {query.value(0).toLongLong(), query.value(1).toLongLong(), query.value(2).toString(), query.value(3).toInt(),
            query.value(4).toInt()};
}

const QString kPupilColumns = u"SELECT id, classe, nome, figura, posto FROM alunni"_s;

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

std::optional<QVariant> lookUp(const QSqlDatabase& db, const QString& sql, const QVariantList& values)
{
    QSqlQuery query = queryOn(db);
    if (!run(query, sql, values)) return std::nullopt;
    return query.next() ? query.value(0) : QVariant();
}

Diary::Files::~Files()
{
    worker.reset();
    sqlite::disconnect(connection);
}

QSqlDatabase Diary::Files::db() const
{
    return QSqlDatabase::database(connection, false);
}

QString Diary::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + u"/diario.sqlite"_s;
}

QString Diary::tidyName(const QString& name)
{
    return name.simplified();
}

Diary::Diary(QObject* parent) : QObject(parent)
{}

Diary::~Diary() = default;

OpenStatus Diary::open(const QString& path)
{
    close();
    path_ = path;
    keptAside_.clear();
    status_ = openFile();
    return status_;
}

OpenStatus Diary::startNewFile()
{
    return open(path_);
}

void Diary::close()
{
    files_.reset();
}

bool Diary::isRecording() const
{
    return files_ != nullptr;
}

OpenStatus Diary::openFile()
{
    if (!QSqlDatabase::isDriverAvailable(u"QSQLITE"_s)) return OpenStatus::CannotOpen;
    const sqlite::Inspection seen = sqlite::inspect(path_, schema::latestVersion(), schema::tableNames());
    const OpenStatus status = statusOf(seen.kind);
    if (seen.kind == sqlite::FileKind::Unreadable) return status;
    if (status != OpenStatus::Ok) {
        keptAside_ = sqlite::keepAside(path_);
        return keptAside_.isEmpty() ? OpenStatus::CannotOpen : status;
    }
    if (!sqlite::prepareFile(path_)) return OpenStatus::CannotOpen;

    auto files = std::make_unique<Files>();
    files->connection = connectionName(u"finestra"_s);
    if (!sqlite::connect(path_, files->connection).isOpen() || !schema::migrate(files->db()))
        return OpenStatus::CannotOpen;
    Files* opened = files.get();
    files->worker = std::make_unique<DiaryWorker>(path_, [this, opened] {
        if (!opened->failureSaid.exchange(true))
            QMetaObject::invokeMethod(this, &Diary::writeFailed, Qt::QueuedConnection);
    });
    files->worker->start();
    files_ = std::move(files);
    return OpenStatus::Ok;
}

void Diary::reportWriteFailure()
{
    if (files_ && !files_->failureSaid.exchange(true)) emit writeFailed();
}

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
    if (const Change refused = checkName(tidy, kMostClassName); refused != Change::Done) return {refused};
    const QSqlDatabase db = files_->db();
    Transaction transaction(db);
    const auto taken =
        transaction.began() ? lookUp(db, u"SELECT id FROM classi WHERE nome = ?"_s, {tidy}) : std::nullopt;
    if (!taken) return {Change::Failed};
    if (taken->isValid()) return {Change::NameTaken};
    const auto id = insert(db, u"INSERT INTO classi (nome, creata) VALUES (?, ?) RETURNING id"_s,
                           {tidy, schema::timeText(QDateTime::currentDateTime())});
    if (!id || !transaction.commit()) return {Change::Failed};
    return {Change::Done, *id};
}

Change Diary::renameClass(qint64 id, const QString& name)
{
    if (!files_) return Change::Closed;
    const QString tidy = tidyName(name);
    if (const Change refused = checkName(tidy, kMostClassName); refused != Change::Done) return refused;
    const QSqlDatabase db = files_->db();
    Transaction transaction(db);
    if (!transaction.began()) return Change::Failed;
    const auto found = lookUp(db, u"SELECT id FROM classi WHERE id = ?"_s, {id});
    const auto taken = lookUp(db, u"SELECT id FROM classi WHERE nome = ? AND id <> ?"_s, {tidy, id});
    if (!found || !taken) return Change::Failed;
    if (!found->isValid()) return Change::NotFound;
    if (taken->isValid()) return Change::NameTaken;
    if (!change(db, u"UPDATE classi SET nome = ? WHERE id = ?"_s, {tidy, id}) || !transaction.commit())
        return Change::Failed;
    return Change::Done;
}

Change Diary::removeClass(qint64 id)
{
    return erase(Scope::Class, id);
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
    if (!run(query, kPupilColumns + u" WHERE id = ?"_s, {id}) || !query.next()) return std::nullopt;
    return pupilFrom(query);
}

Added<qint64> Diary::addPupil(qint64 classId, const QString& name, int picture)
{
    if (!files_) return {};
    const QString tidy = tidyName(name);
    if (const Change refused = checkName(tidy, kMostPupilName); refused != Change::Done) return {refused};
    const QSqlDatabase db = files_->db();
    Transaction transaction(db);
    if (!transaction.began()) return {Change::Failed};
    const auto found = lookUp(db, u"SELECT id FROM classi WHERE id = ?"_s, {classId});
    const auto taken = lookUp(db, u"SELECT id FROM alunni WHERE classe = ? AND figura = ?"_s, {classId, picture});
    const auto last = lookUp(db, u"SELECT COALESCE(MAX(posto), 0) FROM alunni WHERE classe = ?"_s, {classId});
    if (!found || !taken || !last) return {Change::Failed};
    if (!found->isValid()) return {Change::NotFound};
    if (taken->isValid()) return {Change::PictureTaken};
    const auto id = insert(db, u"INSERT INTO alunni (classe, nome, figura, posto) VALUES (?, ?, ?, ?) RETURNING id"_s,
                           {classId, tidy, picture, last->toInt() + 1});
    if (!id || !transaction.commit()) return {Change::Failed};
    return {Change::Done, *id};
}

Change Diary::renamePupil(qint64 id, const QString& name)
{
    if (!files_) return Change::Closed;
    const QString tidy = tidyName(name);
    if (const Change refused = checkName(tidy, kMostPupilName); refused != Change::Done) return refused;
    const QSqlDatabase db = files_->db();
    Transaction transaction(db);
    if (!transaction.began()) return Change::Failed;
    const auto found = lookUp(db, u"SELECT id FROM alunni WHERE id = ?"_s, {id});
    if (!found) return Change::Failed;
    if (!found->isValid()) return Change::NotFound;
    if (!change(db, u"UPDATE alunni SET nome = ? WHERE id = ?"_s, {tidy, id}) || !transaction.commit())
        return Change::Failed;
    return Change::Done;
}

Change Diary::setPicture(qint64 id, int picture)
{
    if (!files_) return Change::Closed;
    const QSqlDatabase db = files_->db();
    Transaction transaction(db);
    if (!transaction.began()) return Change::Failed;
    const auto found = lookUp(db, u"SELECT id FROM alunni WHERE id = ?"_s, {id});
    const auto taken = lookUp(db,
                              u"SELECT other.id FROM alunni other JOIN alunni pupil ON pupil.classe = other.classe"
                              " WHERE pupil.id = ? AND other.id <> pupil.id AND other.figura = ?"_s,
                              {id, picture});
    if (!found || !taken) return Change::Failed;
    if (!found->isValid()) return Change::NotFound;
    if (taken->isValid()) return Change::PictureTaken;
    if (!change(db, u"UPDATE alunni SET figura = ? WHERE id = ?"_s, {picture, id}) || !transaction.commit())
        return Change::Failed;
    return Change::Done;
}

Change Diary::removePupil(qint64 id)
{
    return erase(Scope::Pupil, id);
}

Change Diary::eraseEverything()
{
    return erase(Scope::Everything, 0);
}

Change Diary::erase(Scope scope, qint64 id)
{
    if (!files_) return Change::Closed;
    files_->worker->flush();   // none of their answers may be written after the erase
    const QSqlDatabase db = files_->db();
    // The rows of the pupils erased, in each table that has a pupil column.
    const QString ofPupils = scope == Scope::Pupil   ? u" WHERE alunno = ?"_s
                             : scope == Scope::Class ? u" WHERE alunno IN (SELECT id FROM alunni WHERE classe = ?)"_s
                                                     : QString();
    const QVariantList values = scope == Scope::Everything ? QVariantList() : QVariantList{id};
    int answers = 0;
    {
        Transaction transaction(db);
        if (!transaction.began()) return Change::Failed;
        if (scope != Scope::Everything) {
            const auto found = lookUp(db,
                                      scope == Scope::Pupil ? u"SELECT id FROM alunni WHERE id = ?"_s
                                                            : u"SELECT id FROM classi WHERE id = ?"_s,
                                      values);
            if (!found) return Change::Failed;
            if (!found->isValid()) return Change::NotFound;
        }
        QSqlQuery removed = queryOn(db);
        if (!run(removed, u"DELETE FROM risposte"_s + ofPupils, values)) return Change::Failed;
        answers = removed.numRowsAffected();
        const QString pupils = scope == Scope::Pupil   ? u"DELETE FROM alunni WHERE id = ?"_s
                               : scope == Scope::Class ? u"DELETE FROM alunni WHERE classe = ?"_s
                                                       : u"DELETE FROM alunni"_s;
        const bool erased =
            change(db, u"DELETE FROM sessioni"_s + ofPupils, values)
            && change(db, u"DELETE FROM ripasso"_s + ofPupils, values) && change(db, pupils, values)
            && (scope == Scope::Pupil
                || change(db, scope == Scope::Class ? u"DELETE FROM classi WHERE id = ?"_s : u"DELETE FROM classi"_s,
                          values));
        if (!erased || !transaction.commit()) return Change::Failed;
    }
    // The rows are gone; their old pages leave the -wal, and after a large erase the file shrinks.
    sqlite::afterErase(db, scope == Scope::Everything || answers >= kLargeErase);
    return Change::Done;
}

Session Diary::startSession(qint64 pupilId)
{
    if (!files_) return {};
    files_->worker->flush();   // the schedule as the pupil's earlier sessions left it
    const QSqlDatabase db = files_->db();
    Transaction transaction(db);
    const auto found =
        transaction.began() ? lookUp(db, u"SELECT id FROM alunni WHERE id = ?"_s, {pupilId}) : std::nullopt;
    const auto last = found ? lookUp(db, u"SELECT COALESCE(MAX(numero), 0) FROM sessioni WHERE alunno = ?"_s, {pupilId})
                            : std::nullopt;
    if (found && !found->isValid()) return {};
    const long number = last ? last->toLongLong() + 1 : 0;
    const auto id = last ? insert(db, u"INSERT INTO sessioni (alunno, numero, inizio) VALUES (?, ?, ?) RETURNING id"_s,
                                  {pupilId, qlonglong(number), schema::timeText(QDateTime::currentDateTime())})
                         : std::nullopt;
    if (!id || !transaction.commit()) {
        reportWriteFailure();
        return {};
    }
    files_->asked[pupilId] = {*id, {}};
    return {*id, pupilId, number};
}

QString Diary::record(const Answer& answer)
{
    if (!files_ || !answer.session.isValid()) return {};
    QueuedAnswer queued{QUuid::createUuid().toString(QUuid::WithoutBraces), answer};
    if (queued.answer.when.isNull()) queued.answer.when = QDateTime::currentDateTime();
    Files::Asked& asked = files_->asked[answer.session.pupilId];
    if (asked.session != answer.session.id) asked = {answer.session.id, {}};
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
    const Files::Asked asked = files_->asked.value(session.pupilId);
    QSqlQuery query = queryOn(files_->db());
    if (!run(query,
             u"SELECT fatto, scatola, sessione_mossa, estrazioni FROM ripasso WHERE alunno = ? AND esercizio = ?"_s,
             {session.pupilId, exercise}))
        return due;
    while (query.next()) {
        const QString fact = query.value(0).toString();
        const Box box = schema::boxFromColumns(query.value(1).toInt(), query.value(2).toLongLong());
        if (!isDue(box, session.number)) continue;
        if (asked.session == session.id && asked.keys.contains(Files::askedKey(exercise, fact))) continue;
        due.append({fact, schema::drawsFromText(query.value(3).toString()), box});
    }
    std::sort(due.begin(), due.end(), [](const DueFact& a, const DueFact& b) {
        if (askedBefore(a.box, b.box)) return true;
        if (askedBefore(b.box, a.box)) return false;
        return a.fact < b.fact;
    });
    return due;
}

}   // namespace zelmora::diary
