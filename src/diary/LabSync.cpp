// SPDX-License-Identifier: GPL-3.0-or-later
#include "diary/LabSync.h"

#include "diary/AnswerWriter.h"
#include "diary/DiaryFiles.h"
#include "diary/DiarySchema.h"
#include "diary/DiarySql.h"

#include <QSet>
#include <QSqlRecord>

using namespace Qt::StringLiterals;

namespace zelmora::diary::lab {

namespace {

// Answers fetched at a time.
constexpr int kFetchPage = 5000;
// Arrival numbers are given as answers are inserted, but transactions on the server end in any
// order: an answer numbered just below the last one fetched may become visible after it. Each fetch
// looks again this far back (answers already here are not written twice).
constexpr qint64 kLookBack = 2000;
// Taken by the computer that brings the server's schema up to date, so that 25 computers starting
// together do it once.
constexpr qint64 kSchemaLock = 0x5A454C4D;   // "ZELM"

bool exec(const QSqlDatabase& db, const QString& sql, const QVariantList& values = {})
{
    QSqlQuery query = queryOn(db);
    return run(query, sql, values);
}

std::optional<qint64> number(const QSqlDatabase& db, const QString& sql, const QVariantList& values = {})
{
    const auto value = lookUp(db, sql, values);
    if (!value) return std::nullopt;
    return value->isValid() ? value->toLongLong() : 0;
}

QString stateValue(const QSqlDatabase& local, const QString& key)
{
    const auto value = lookUp(local, u"SELECT valore FROM stato WHERE chiave = ?"_s, {key});
    return value && value->isValid() ? value->toString() : QString();
}

bool storeState(const QSqlDatabase& local, const QString& key, const QString& value)
{
    return exec(
        local,
        u"INSERT INTO stato (chiave, valore) VALUES (?, ?) ON CONFLICT (chiave) DO UPDATE SET valore = excluded.valore"_s,
        {key, value});
}

// Every row of a read, each as its columns.
std::optional<QList<QVariantList>> rows(const QSqlDatabase& db, const QString& sql, const QVariantList& values = {})
{
    QSqlQuery query = queryOn(db);
    if (!run(query, sql, values)) return std::nullopt;
    QList<QVariantList> all;
    const int columns = query.record().count();
    while (query.next()) {
        QVariantList row;
        row.reserve(columns);
        for (int c = 0; c < columns; ++c) row.append(query.value(c));
        all.append(row);
    }
    return all;
}

bool insertAll(const QSqlDatabase& db, const QString& sql, const QList<QVariantList>& all)
{
    QSqlQuery query = queryOn(db);
    if (!query.prepare(sql)) return run(query, sql);   // says what failed
    for (const QVariantList& row : all)
        if (!runPrepared(query, row)) return false;
    return true;
}

QSet<qint64> idsOf(const QList<QVariantList>& all)
{
    QSet<qint64> ids;
    for (const QVariantList& row : all) ids.insert(row.value(0).toLongLong());
    return ids;
}

// The copy's classes and pupils made the server's: those gone go with everything of theirs.
bool takeClassesAndPupils(const QSqlDatabase& local, const QList<QVariantList>& classes,
                          const QList<QVariantList>& pupils)
{
    const QSet<qint64> serverPupils = idsOf(pupils);
    const QSet<qint64> serverClasses = idsOf(classes);
    const auto localPupils = rows(local, u"SELECT id FROM alunni"_s);
    const auto localClasses = rows(local, u"SELECT id FROM classi"_s);
    if (!localPupils || !localClasses) return false;
    for (const qint64 gone : idsOf(*localPupils) - serverPupils)
        for (const QString& table : {u"risposte"_s, u"sessioni"_s, u"ripasso"_s})
            if (!exec(local, u"DELETE FROM %1 WHERE alunno = ?"_s.arg(table), {gone})) return false;
    if (!exec(local, u"DELETE FROM uscita WHERE risposta NOT IN (SELECT id FROM risposte)"_s)) return false;
    for (const qint64 gone : idsOf(*localPupils) - serverPupils)
        if (!exec(local, u"DELETE FROM alunni WHERE id = ?"_s, {gone})) return false;
    for (const qint64 gone : idsOf(*localClasses) - serverClasses)
        if (!exec(local, u"DELETE FROM classi WHERE id = ?"_s, {gone})) return false;
    // Names and pictures may have been swapped on the server: each is first set to one no other
    // row can have, then to the server's.
    return exec(local, u"UPDATE classi SET nome = '#' || id"_s) && exec(local, u"UPDATE alunni SET figura = -id"_s)
           && insertAll(local,
                        u"INSERT INTO classi (id, nome, creata) VALUES (?, ?, ?) ON CONFLICT (id) DO UPDATE SET"
                        " nome = excluded.nome, creata = excluded.creata"_s,
                        classes)
           && insertAll(local,
                        u"INSERT INTO alunni (id, classe, nome, figura, posto) VALUES (?, ?, ?, ?, ?)"
                        " ON CONFLICT (id) DO UPDATE SET classe = excluded.classe, nome = excluded.nome,"
                        " figura = excluded.figura, posto = excluded.posto"_s,
                        pupils);
}

}   // namespace

int waiting(const QSqlDatabase& local)
{
    return static_cast<int>(number(local, u"SELECT COUNT(*) FROM uscita"_s).value_or(0));
}

std::optional<int> sendWaiting(const QSqlDatabase& local, const QSqlDatabase& server, int most)
{
    const auto line =
        rows(local,
             u"SELECT u.ordine, u.estrazioni, r.id, r.alunno, r.sessione, s.numero, s.inizio, r.esercizio,"
             " r.fatto, r.giusta_subito, r.risposte_date, r.secondi, r.quando"
             " FROM uscita u LEFT JOIN risposte r ON r.id = u.risposta"
             " LEFT JOIN sessioni s ON s.id = r.sessione ORDER BY u.ordine LIMIT ?"_s,
             {most});
    if (!line) return std::nullopt;
    if (line->isEmpty()) return 0;
    {
        Transaction transaction(server);
        if (!transaction.began()) return std::nullopt;
        AnswerWriter writer(server);
        for (const QVariantList& row : *line) {
            if (row[2].isNull() || row[5].isNull()) continue;   // erased on this computer meanwhile
            const qint64 pupil = row[3].toLongLong();
            const auto known = lookUp(server, u"SELECT id FROM alunni WHERE id = ?"_s, {pupil});
            if (!known) return std::nullopt;
            if (!known->isValid()) continue;   // erased on another computer: the answer goes with them
            if (!exec(
                    server,
                    u"INSERT INTO sessioni (id, alunno, numero, inizio) VALUES (?, ?, ?, ?) ON CONFLICT (id) DO NOTHING"_s,
                    {row[4], pupil, row[5], row[6]}))
                return std::nullopt;
            Answer answer;
            answer.session = {row[4].toLongLong(), pupil, static_cast<long>(row[5].toLongLong())};
            answer.exercise = row[7].toString();
            answer.fact = row[8].toString();
            answer.rightAtFirstTry = row[9].toInt() != 0;
            answer.given = row[10].toString().split(u'|');
            answer.seconds = row[11].toDouble();
            answer.when = schema::timeFromText(row[12].toString());
            answer.draws = schema::drawsFromText(row[1].toString());
            if (!writer.writeWithin({{row[2].toString(), answer}})) return std::nullopt;
        }
        if (!transaction.commit()) return std::nullopt;
    }
    // On the server now: if this computer stops before the line is cleared, they are sent again and
    // the server keeps its one copy of each.
    if (!exec(local, u"DELETE FROM uscita WHERE ordine <= ?"_s, {line->last().value(0)})) return std::nullopt;
    return static_cast<int>(line->size());
}

bool fetch(const QSqlDatabase& server, const QSqlDatabase& local)
{
    // The answers new to this computer, a page at a time.
    qint64 since = stateValue(local, u"arrivo"_s).toLongLong();
    for (;;) {
        const auto page = rows(server,
                               u"SELECT id, alunno, sessione, esercizio, fatto, giusta_subito, risposte_date, secondi,"
                               " quando, arrivo FROM risposte WHERE arrivo > ? ORDER BY arrivo LIMIT ?"_s,
                               {std::max<qint64>(0, since - kLookBack), kFetchPage});
        if (!page) return false;
        Transaction transaction(local);
        if (!transaction.began()
            || !insertAll(local,
                          u"INSERT INTO risposte (id, alunno, sessione, esercizio, fatto, giusta_subito, risposte_date,"
                          " secondi, quando, arrivo) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"
                          " ON CONFLICT (id) DO UPDATE SET arrivo = excluded.arrivo"_s,
                          *page))
            return false;
        const qint64 last = page->isEmpty() ? since : page->last().value(9).toLongLong();
        const bool more = last > since && page->size() == kFetchPage;
        if (last > since && !storeState(local, u"arrivo"_s, QString::number(last))) return false;
        if (!transaction.commit()) return false;
        if (!more) break;
        since = last;
    }
    // Then who they are: read after the answers, so every answer fetched is of a pupil read here,
    // or of one erased meanwhile, whose answers go.
    const auto classes = rows(server, u"SELECT id, nome, creata FROM classi"_s);
    const auto pupils = rows(server, u"SELECT id, classe, nome, figura, posto FROM alunni"_s);
    const auto sessions = rows(server, u"SELECT id, alunno, numero, inizio FROM sessioni"_s);
    if (!classes || !pupils || !sessions) return false;
    {
        Transaction transaction(local);
        if (!transaction.began() || !takeClassesAndPupils(local, *classes, *pupils)
            || !insertAll(local,
                          u"INSERT INTO sessioni (id, alunno, numero, inizio) VALUES (?, ?, ?, ?)"
                          " ON CONFLICT (id) DO NOTHING"_s,
                          *sessions)
            || !exec(local, u"DELETE FROM risposte WHERE alunno NOT IN (SELECT id FROM alunni)"_s)
            || !exec(local, u"DELETE FROM sessioni WHERE alunno NOT IN (SELECT id FROM alunni)"_s)
            || !transaction.commit())
            return false;
    }
    // The schedules, as the server moved them; not while answers of this computer wait, whose moves
    // the server has yet to make.
    if (waiting(local) > 0) return true;
    const auto boxes =
        rows(server, u"SELECT alunno, fatto, esercizio, scatola, sessione_mossa, estrazioni FROM ripasso"_s);
    if (!boxes) return false;
    Transaction transaction(local);
    return transaction.began() && waiting(local) == 0 && exec(local, u"DELETE FROM ripasso"_s)
           && insertAll(local,
                        u"INSERT INTO ripasso (alunno, fatto, esercizio, scatola, sessione_mossa, estrazioni)"
                        " VALUES (?, ?, ?, ?, ?, ?)"_s,
                        *boxes)
           && transaction.commit();
}

SchemaOnServer prepareServer(const QSqlDatabase& server)
{
    Transaction transaction(server);
    if (!transaction.began() || !exec(server, u"SELECT pg_advisory_xact_lock(?)"_s, {kSchemaLock}))
        return SchemaOnServer::Failed;
    const auto made = lookUp(server, u"SELECT to_regclass('versione_diario') IS NOT NULL"_s, {});
    if (!made || (!made->toBool() && !exec(server, u"CREATE TABLE versione_diario (versione INTEGER NOT NULL)"_s)))
        return SchemaOnServer::Failed;
    const auto rowsNow = number(server, u"SELECT COUNT(*) FROM versione_diario"_s);
    if (!rowsNow || (*rowsNow == 0 && !exec(server, u"INSERT INTO versione_diario (versione) VALUES (0)"_s)))
        return SchemaOnServer::Failed;
    const auto version = number(server, u"SELECT MAX(versione) FROM versione_diario"_s);
    if (!version) return SchemaOnServer::Failed;
    const auto& steps = schema::steps(schema::Dialect::Postgres);
    if (*version > static_cast<qint64>(steps.size())) return SchemaOnServer::Newer;
    for (auto step = static_cast<std::size_t>(*version); step < steps.size(); ++step)
        for (const QString& statement : steps[step])
            if (!exec(server, statement)) return SchemaOnServer::Failed;
    if (!exec(server, u"UPDATE versione_diario SET versione = ?"_s, {qlonglong(steps.size())}) || !transaction.commit())
        return SchemaOnServer::Failed;
    return SchemaOnServer::Ready;
}

QDateTime lastReached(const QSqlDatabase& local)
{
    return schema::timeFromText(stateValue(local, u"raggiunto"_s));
}

bool rememberReached(const QSqlDatabase& local, const QDateTime& when)
{
    return storeState(local, u"raggiunto"_s, schema::timeText(when));
}

}   // namespace zelmora::diary::lab
