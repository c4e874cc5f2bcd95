// SPDX-License-Identifier: GPL-3.0-or-later
#include "diary/AnswerWriter.h"

#include "diary/DiarySchema.h"
#include "diary/DiarySql.h"

using namespace Qt::StringLiterals;

namespace zelmora::diary {

// The statements are prepared once here and run again for each answer, so the diary's tables must
// exist before a writer is made. A failed prepare throws nothing: it leaves prepared_ false, and
// write and writeWithin then return false without touching the database.
AnswerWriter::AnswerWriter(const QSqlDatabase& db, bool outbox)
    : db_(db),
      session_(queryOn(db)),
      insert_(queryOn(db)),
      box_(queryOn(db)),
      storeBox_(queryOn(db)),
      dropBox_(queryOn(db)),
      outbox_(queryOn(db)),
      toSend_(outbox)
{
    prepared_ =
        session_.prepare(u"SELECT numero FROM sessioni WHERE id = ? AND alunno = ?"_s)
        && insert_.prepare(
            u"INSERT INTO risposte (id, alunno, sessione, esercizio, fatto, giusta_subito, risposte_date, secondi,"
            " quando) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT (id) DO NOTHING"_s)
        && box_.prepare(
            u"SELECT scatola, sessione_mossa FROM ripasso WHERE alunno = ? AND fatto = ? AND esercizio = ?"_s)
        && storeBox_.prepare(
            u"INSERT INTO ripasso (alunno, fatto, esercizio, scatola, sessione_mossa, estrazioni)"
            " VALUES (?, ?, ?, ?, ?, ?) ON CONFLICT (alunno, fatto, esercizio) DO UPDATE SET"
            " scatola = excluded.scatola, sessione_mossa = excluded.sessione_mossa, estrazioni = excluded.estrazioni"_s)
        && dropBox_.prepare(u"DELETE FROM ripasso WHERE alunno = ? AND fatto = ? AND esercizio = ?"_s)
        && (!outbox || outbox_.prepare(u"INSERT INTO uscita (risposta, estrazioni) VALUES (?, ?)"_s));
}

bool AnswerWriter::write(const std::vector<QueuedAnswer>& batch)
{
    if (!prepared_) return false;
    Transaction transaction(db_);
    return transaction.began() && writeWithin(batch) && transaction.commit();
}

// After a false, earlier answers of the batch may already stand in the caller's transaction, so
// the caller must not commit it.
bool AnswerWriter::writeWithin(const std::vector<QueuedAnswer>& batch)
{
    if (!prepared_) return false;
    for (const QueuedAnswer& queued : batch)
        if (!writeOne(queued)) return false;
    return true;
}

// True means that nothing failed, not that a row was added: a missing session and a repeated id
// both count as success, so neither holds up the rest of the batch.
bool AnswerWriter::writeOne(const QueuedAnswer& queued)
{
    const Answer& answer = queued.answer;
    const Session& session = answer.session;
    if (!runPrepared(session_, {session.id, session.pupilId})) return false;
    if (!session_.next()) return true;   // the pupil is gone: nothing to write
    const long number = session_.value(0).toLongLong();
    // Ends the read before the writes begin; the number has to be copied out first, as the row is
    // gone afterwards.
    session_.finish();

    const QDateTime when = answer.when.isNull() ? QDateTime::currentDateTime() : answer.when;
    if (!runPrepared(insert_, {queued.id, session.pupilId, session.id, answer.exercise, answer.fact,
                               answer.rightAtFirstTry ? 1 : 0, schema::givenText(answer.given), answer.seconds,
                               schema::timeText(when)}))
        return false;
    // On a known id the insert affects 0 rows. Stopping here keeps a repeat from being put in line
    // twice or moving the box again.
    if (insert_.numRowsAffected() != 1) return true;   // written before
    if (toSend_ && !runPrepared(outbox_, {queued.id, schema::drawsText(answer.draws)})) return false;
    return moveInSchedule(queued, number);
}

bool AnswerWriter::moveInSchedule(const QueuedAnswer& queued, long sessionNumber)
{
    const Answer& answer = queued.answer;
    // The order pupil, fact, exercise matches the placeholders of box_, dropBox_ and storeBox_;
    // storeBox_ takes its three further values after them.
    const QVariantList key{answer.session.pupilId, answer.fact, answer.exercise};
    if (!runPrepared(box_, key)) return false;
    std::optional<Box> now;
    if (box_.next()) now = schema::boxFromColumns(box_.value(0).toInt(), box_.value(1).toLongLong());
    box_.finish();

    const std::optional<Box> next = afterAnswer(now, answer.rightAtFirstTry, sessionNumber);
    // Also true when both are empty: a fact outside the schedule that stays outside touches no
    // row. An unchanged box keeps its stored draws too.
    if (next == now) return true;
    if (!next) return runPrepared(dropBox_, key);
    return runPrepared(storeBox_,
                       key + QVariantList{next->number, qlonglong(next->movedAt), schema::drawsText(answer.draws)});
}

}   // namespace zelmora::diary
