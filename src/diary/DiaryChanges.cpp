// SPDX-License-Identifier: GPL-3.0-or-later
#include "diary/DiaryChanges.h"

#include "diary/DiaryFiles.h"
#include "diary/DiarySchema.h"
#include "diary/DiarySql.h"

using namespace Qt::StringLiterals;

namespace zelmora::diary::changes {

namespace {

// Runs a statement that changes rows in a transaction begun before.
bool change(const QSqlDatabase& db, const QString& sql, const QVariantList& values)
{
    // The result is run()'s alone and the number of rows touched is not looked at, so callers
    // check that the row exists before they change it.
    QSqlQuery query = queryOn(db);
    return run(query, sql, values);
}

// The new row's id from an INSERT ... RETURNING id.
std::optional<qint64> insert(const QSqlDatabase& db, const QString& sql, const QVariantList& values)
{
    QSqlQuery query = queryOn(db);
    // A statement that runs but gives back no row counts as a failure too, since there is no id to
    // return.
    if (!run(query, sql, values) || !query.next()) return std::nullopt;
    const qint64 id = query.value(0).toLongLong();
    // Ends the statement once its one row is read, so that none is still active when the caller
    // commits.
    query.finish();
    return id;
}

}   // namespace

Added<qint64> addClass(const QSqlDatabase& db, const QString& name)
{
    Transaction transaction(db);
    // Two layers to tell apart: no value means the transaction did not begin or the SELECT failed;
    // a value holding an invalid QVariant means no class has the name, so it is free.
    const auto taken =
        transaction.began() ? lookUp(db, u"SELECT id FROM classi WHERE nome = ?"_s, {name}) : std::nullopt;
    if (!taken) return {Change::Failed};
    if (taken->isValid()) return {Change::NameTaken};
    const auto id = insert(db, u"INSERT INTO classi (nome, creata) VALUES (?, ?) RETURNING id"_s,
                           {name, schema::timeText(QDateTime::currentDateTime())});
    // The id is handed out only once the commit has succeeded; until then the file can still
    // refuse the row.
    if (!id || !transaction.commit()) return {Change::Failed};
    return {Change::Done, *id};
}

Change renameClass(const QSqlDatabase& db, qint64 id, const QString& name)
{
    Transaction transaction(db);
    if (!transaction.began()) return Change::Failed;
    const auto found = lookUp(db, u"SELECT id FROM classi WHERE id = ?"_s, {id});
    // The class itself is left out of the search, so giving a class the name it already has ends
    // in Done and not in NameTaken.
    const auto taken = lookUp(db, u"SELECT id FROM classi WHERE nome = ? AND id <> ?"_s, {name, id});
    // Both lookups must have run before either is dereferenced. After that an unknown id is
    // reported ahead of a taken name.
    if (!found || !taken) return Change::Failed;
    if (!found->isValid()) return Change::NotFound;
    if (taken->isValid()) return Change::NameTaken;
    if (!change(db, u"UPDATE classi SET nome = ? WHERE id = ?"_s, {name, id}) || !transaction.commit())
        return Change::Failed;
    return Change::Done;
}

Added<qint64> addPupil(const QSqlDatabase& db, qint64 classId, const QString& name, int picture)
{
    Transaction transaction(db);
    if (!transaction.began()) return {Change::Failed};
    const auto found = lookUp(db, u"SELECT id FROM classi WHERE id = ?"_s, {classId});
    const auto taken = lookUp(db, u"SELECT id FROM alunni WHERE classe = ? AND figura = ?"_s, {classId, picture});
    // The highest place, not the number of pupils: erase() does not renumber, so places can have
    // gaps. With places 1 and 3 left, the new pupil gets 4, where a count would give 3 again. An
    // empty class gives 0, so its first pupil gets place 1.
    const auto last = lookUp(db, u"SELECT COALESCE(MAX(posto), 0) FROM alunni WHERE classe = ?"_s, {classId});
    if (!found || !taken || !last) return {Change::Failed};
    if (!found->isValid()) return {Change::NotFound};
    if (taken->isValid()) return {Change::PictureTaken};
    const auto id = insert(db, u"INSERT INTO alunni (classe, nome, figura, posto) VALUES (?, ?, ?, ?) RETURNING id"_s,
                           {classId, name, picture, last->toInt() + 1});
    if (!id || !transaction.commit()) return {Change::Failed};
    return {Change::Done, *id};
}

Change renamePupil(const QSqlDatabase& db, qint64 id, const QString& name)
{
    // Unlike renameClass(), there is no search for the same name: within a class the picture tells
    // pupils apart.
    Transaction transaction(db);
    if (!transaction.began()) return Change::Failed;
    const auto found = lookUp(db, u"SELECT id FROM alunni WHERE id = ?"_s, {id});
    if (!found) return Change::Failed;
    if (!found->isValid()) return Change::NotFound;
    if (!change(db, u"UPDATE alunni SET nome = ? WHERE id = ?"_s, {name, id}) || !transaction.commit())
        return Change::Failed;
    return Change::Done;
}

Change setPicture(const QSqlDatabase& db, qint64 id, int picture)
{
    Transaction transaction(db);
    if (!transaction.began()) return Change::Failed;
    const auto found = lookUp(db, u"SELECT id FROM alunni WHERE id = ?"_s, {id});
    // The caller gives no class, so the join takes it from the pupil's own row. The pupil is left
    // out, so choosing the current picture again is Done. For an unknown pupil the join gives no
    // row, which looks like a free picture; the check on `found` has to come first.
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

Erased erase(const QSqlDatabase& db, Scope scope, qint64 id)
{
    // The rows of the pupils erased, in each table that has a pupil column.
    const QString ofPupils = scope == Scope::Pupil   ? u" WHERE alunno = ?"_s
                             : scope == Scope::Class ? u" WHERE alunno IN (SELECT id FROM alunni WHERE classe = ?)"_s
                                                     : QString();
    // Bound to each statement below that names a pupil or class: one id for its one placeholder,
    // or nothing when the whole table is emptied.
    const QVariantList values = scope == Scope::Everything ? QVariantList() : QVariantList{id};
    Transaction transaction(db);
    if (!transaction.began()) return {};
    // Erasing everything has no row to look for: on an empty diary it ends in Done with 0 answers.
    if (scope != Scope::Everything) {
        const auto found = lookUp(db,
                                  scope == Scope::Pupil ? u"SELECT id FROM alunni WHERE id = ?"_s
                                                        : u"SELECT id FROM classi WHERE id = ?"_s,
                                  values);
        // An empty Erased is the failure result: Change::Failed and 0 answers.
        if (!found) return {};
        if (!found->isValid()) return {Change::NotFound};
    }
    QSqlQuery removed = queryOn(db);
    // Pupils go after the rows that refer to them. For a class, the condition finds its pupils
    // through alunni: were they deleted first, it would match nobody and their answers, sessions
    // and schedule would stay behind.
    if (!run(removed, u"DELETE FROM risposte"_s + ofPupils, values)) return {};
    // Counts answers only; the sessions, schedule rows and pupils deleted next do not enter the
    // total.
    const int answers = removed.numRowsAffected();
    const QString pupils = scope == Scope::Pupil   ? u"DELETE FROM alunni WHERE id = ?"_s
                           : scope == Scope::Class ? u"DELETE FROM alunni WHERE classe = ?"_s
                                                   : u"DELETE FROM alunni"_s;
    // On a computer, the answers still to be sent go with their pupils (the server has its own).
    const bool erased =
        change(db, u"DELETE FROM sessioni"_s + ofPupils, values)
        && change(db, u"DELETE FROM ripasso"_s + ofPupils, values) && change(db, pupils, values)
        && (scope == Scope::Pupil
            || change(db, scope == Scope::Class ? u"DELETE FROM classi WHERE id = ?"_s : u"DELETE FROM classi"_s,
                      values))
        && (onServer(db) || change(db, u"DELETE FROM uscita WHERE risposta NOT IN (SELECT id FROM risposte)"_s, {}));
    // The chain above stops at its first failing statement, and the commit is then not tried. Its
    // last step clears uscita by looking for answers that no longer exist, so it has to follow the
    // deletion from risposte.
    if (!erased || !transaction.commit()) return {};
    return {Change::Done, answers};
}

std::optional<Session> startSession(const QSqlDatabase& db, qint64 pupilId, std::optional<qint64> id, bool& failed)
{
    // Cleared first, so that an empty result with `failed` still false can only mean an unknown
    // pupil.
    failed = false;
    Transaction transaction(db);
    // A failure here passes down the chain: without `found` there is no `last`, without `last`
    // neither INSERT runs, and `made` stays empty, which sets `failed` at the end.
    const auto found =
        transaction.began() ? lookUp(db, u"SELECT id FROM alunni WHERE id = ?"_s, {pupilId}) : std::nullopt;
    const auto last = found ? lookUp(db, u"SELECT COALESCE(MAX(numero), 0) FROM sessioni WHERE alunno = ?"_s, {pupilId})
                            : std::nullopt;
    // Has to come before the INSERT: an unknown pupil also has a highest number of 0, and would
    // otherwise go on to be given session 1.
    if (found && !found->isValid()) return std::nullopt;
    // After session 7 comes 8, and a pupil with no sessions starts at 1. The 0 stands for a failed
    // lookup and is never stored. Reading and inserting in one transaction keeps the number tied
    // to the sessions it was counted from.
    const long number = last ? last->toLongLong() + 1 : 0;
    const QString begun = schema::timeText(QDateTime::currentDateTime());
    std::optional<qint64> made;
    // With an id from the caller there is nothing to read back; otherwise the database picks the
    // id and RETURNING brings it.
    if (last && id) {
        if (change(db, u"INSERT INTO sessioni (id, alunno, numero, inizio) VALUES (?, ?, ?, ?)"_s,
                   {*id, pupilId, qlonglong(number), begun}))
            made = id;
    } else if (last) {
        made = insert(db, u"INSERT INTO sessioni (alunno, numero, inizio) VALUES (?, ?, ?) RETURNING id"_s,
                      {pupilId, qlonglong(number), begun});
    }
    if (!made || !transaction.commit()) {
        failed = true;
        return std::nullopt;
    }
    return Session{*made, pupilId, number};
}

}   // namespace zelmora::diary::changes
