// SPDX-License-Identifier: GPL-3.0-or-later
// The diary's reads for the teacher: the class and pupil overviews, how well the class knows each
// fact, and the answers as CSV.
#include "diary/DiaryReads.h"
#include "diary/Diary.h"
#include "diary/DiaryChanges.h"
#include "diary/DiaryFiles.h"
#include "diary/DiarySchema.h"
#include "diary/DiarySql.h"

#include <QIODevice>
#include <QSqlError>

#include <map>

using namespace Qt::StringLiterals;

namespace zelmora::diary {

namespace {

// The pupils' rows of risposte, as a condition on r.alunno.
const QString kOfPupil = u"r.alunno = ?"_s;
// Like kOfPupil, it has exactly one placeholder, so either can be put in the same query with a
// single id bound.
const QString kOfClass = u"r.alunno IN (SELECT id FROM alunni WHERE classe = ?)"_s;

// Each pupil's practice on each screen, by pupil id, screens by name.
QHash<qint64, QList<ExerciseSummary>> summaries(const QSqlDatabase& db, const QString& ofPupils, qint64 id)
{
    QHash<qint64, QList<ExerciseSummary>> byPupil;
    QSqlQuery query = queryOn(db);
    // The first ten characters of `quando` are taken as the day, and the sum of the 0 or 1 in
    // giusta_subito counts the questions right at once. Three answers, two on one day and one on
    // the next, of which two right, give 2 days, 3 questions and 2 right.
    if (!run(query,
             u"SELECT r.alunno, r.esercizio, COUNT(DISTINCT substr(r.quando, 1, 10)), COUNT(*), SUM(r.giusta_subito),"
             " MAX(r.quando) FROM risposte r WHERE "_s
                 + ofPupils + u" GROUP BY r.alunno, r.esercizio ORDER BY r.alunno, r.esercizio"_s,
             {id}))
        return byPupil;
    // The values follow the order of ExerciseSummary's fields, so a change to either the struct or
    // the SELECT must be made in both.
    while (query.next())
        byPupil[query.value(0).toLongLong()].append({query.value(1).toString(), query.value(2).toInt(),
                                                     query.value(3).toInt(), query.value(4).toInt(),
                                                     schema::timeFromText(query.value(5).toString()).date()});
    return byPupil;
}

// Calls `use(pupil, fact, history)` for each fact each pupil was asked, from each session's
// outcome (a session with a miss counts as missed: the standing is the same).
template <class Use>
bool forEachHistory(const QSqlDatabase& db, const QString& ofPupils, qint64 id, Use use)
{
    QSqlQuery query = queryOn(db);
    // MIN makes one outcome of a session's answers to a fact: 1, 0, 1 gives 0, a miss. The ORDER
    // BY is needed by the loop below, which expects all rows of one pupil and fact to be next to
    // each other, by session id.
    if (!run(query,
             u"SELECT r.alunno, r.fatto, r.sessione, MIN(r.giusta_subito) FROM risposte r WHERE "_s + ofPupils
                 + u" GROUP BY r.alunno, r.fatto, r.sessione ORDER BY r.alunno, r.fatto, r.sessione"_s,
             {id}))
        return false;
    // `pupil` and `fact` say whose `history` is being gathered. They mean nothing while it is
    // empty, which is why the loop tests that first and the first row does not trigger a call.
    qint64 pupil = 0;
    QString fact;
    std::vector<Attempt> history;
    while (query.next()) {
        const qint64 rowPupil = query.value(0).toLongLong();
        const QString rowFact = query.value(1).toString();
        // A new pupil or a new fact closes the group. Rows for pupil 1 "8+5", pupil 1 "8+5", pupil
        // 2 "8+5" give a history of two sessions, then one of a single session.
        if (!history.empty() && (rowPupil != pupil || rowFact != fact)) {
            use(pupil, fact, history);
            history.clear();
        }
        pupil = rowPupil;
        fact = rowFact;
        history.push_back({static_cast<long>(query.value(2).toLongLong()), query.value(3).toInt() != 0});
    }
    // The last group has no row after it to close it. With no rows at all, `use` is never called
    // and the result is still true.
    if (!history.empty()) use(pupil, fact, history);
    return true;
}

// A field of a CSV line (RFC 4180): quoted when it holds a comma, a quote or a line break.
QString csvField(const QString& text)
{
    if (!text.contains(u',') && !text.contains(u'"') && !text.contains(u'\n') && !text.contains(u'\r')) return text;
    // Quotes inside are doubled before the outer ones are added: a"b becomes "a""b".
    return u'"' + QString(text).replace(u'"', u"\"\""_s) + u'"';
}

// Text typed by someone (a name, the answers given): a spreadsheet never takes it for a formula.
QString csvText(const QString& name)
{
    static const QString formulaStarts = u"=+-@"_s;
    // The apostrophe goes in before the quoting, so it ends up inside the quotes. An answer of -3
    // is exported as '-3, while 5-3 is left as it is; a program that reads the file back has to
    // allow for this.
    if (!name.isEmpty() && formulaStarts.contains(name.front())) return csvField(u'\'' + name);
    return csvField(name);
}

}   // namespace

QHash<qint64, QList<ExerciseSummary>> reads::classPractice(const QSqlDatabase& db, qint64 classId)
{
    return summaries(db, kOfClass, classId);
}

QList<PupilSummary> Diary::classOverview(qint64 classId) const
{
    QList<PupilSummary> rows;
    if (!files_) return rows;
    // Answers still queued are not yet in the file, and the latest ones would be missing from the
    // overview.
    files_->worker->flush();
    const QHash<qint64, QList<ExerciseSummary>> practice = reads::classPractice(files_->db(), classId);
    // The rows come from the list of pupils, not from the answers, so a pupil who has practised
    // nothing still has a row, with no exercises.
    for (const Pupil& pupil : pupils(classId)) rows.append({pupil, practice.value(pupil.id)});
    return rows;
}

std::optional<PupilOverview> Diary::pupilOverview(qint64 pupilId) const
{
    std::optional<Pupil> pupil = findPupil(pupilId);
    if (!pupil) return std::nullopt;
    files_->worker->flush();
    // The last two members, toReview and mastery, start empty and are filled by the callback
    // below.
    PupilOverview overview{*pupil, summaries(files_->db(), kOfPupil, pupilId).value(pupilId), {}, {}};
    const bool read = forEachHistory(files_->db(), kOfPupil, pupilId,
                                     [&](qint64, const QString& fact, const std::vector<Attempt>& history) {
                                         const Standing now = standing(history);
                                         overview.mastery.insert(fact, now.mastery);
                                         // With a single pupil the histories arrive sorted by
                                         // fact, which puts this list in key order without a sort.
                                         if (now.toReview) overview.toReview.append(fact);
                                     });
    // A failed read gives no overview at all, since empty mastery would show each fact as never
    // asked.
    if (!read) return std::nullopt;
    return overview;
}

ClassMastery Diary::classMastery(qint64 classId) const
{
    ClassMastery mastery;
    if (!files_) return mastery;
    files_->worker->flush();
    mastery.pupils = static_cast<int>(pupils(classId).size());
    // Histories come pupil by pupil, so one fact turns up again for each pupil asked it. The map
    // gathers these into one row and keeps the rows in key order for the list.
    std::map<QString, FactInClass> facts;
    forEachHistory(files_->db(), kOfClass, classId,
                   [&](qint64, const QString& fact, const std::vector<Attempt>& history) {
                       const Standing now = standing(history);
                       FactInClass& row = facts[fact];
                       // Each pupil has one history per fact, so a pupil is counted at one level
                       // only.
                       ++row.pupils[static_cast<int>(now.mastery)];
                       row.toReview += now.toReview ? 1 : 0;
                   });
    for (auto& [fact, row] : facts) {
        row.fact = fact;
        int met = 0;
        for (const int count : row.pupils) met += count;
        // Pupils never asked the fact have no history and are found by subtraction: in a class of
        // 20 with 3, 5 and 4 pupils at the levels met, 12 have met it and 8 have not.
        row.pupils[static_cast<int>(Mastery::NonIncontrato)] = mastery.pupils - met;
        mastery.facts.append(row);
    }
    return mastery;
}

bool Diary::exportPupilCsv(qint64 pupilId, QIODevice& out) const
{
    return exportCsv(changes::Scope::Pupil, pupilId, out);
}

bool Diary::exportClassCsv(qint64 classId, QIODevice& out) const
{
    return exportCsv(changes::Scope::Class, classId, out);
}

bool Diary::exportCsv(changes::Scope scope, qint64 id, QIODevice& out) const
{
    if (!files_) return false;
    QList<Pupil> chosen;
    if (scope == changes::Scope::Pupil) {
        if (const std::optional<Pupil> pupil = findPupil(id)) chosen.append(*pupil);
    } else {
        chosen = pupils(id);
    }
    // An unknown pupil, or a class without pupils, ends here with nothing written, not even the
    // header row.
    if (chosen.isEmpty()) return false;
    // The pupils chosen share one class, so the first one's serves for all the lines.
    const std::optional<ClassInfo> inClass = findClass(chosen.front().classId);
    if (!inClass) return false;
    files_->worker->flush();

    QSqlQuery query = queryOn(files_->db());
    // Prepared once and run again for each pupil. The session is exported by its number within the
    // pupil's own sessions, not by its row id. Number and answer id settle equal times, so the
    // same answers come out in the same order each time.
    if (!query.prepare(u"SELECT s.numero, r.esercizio, r.fatto, r.giusta_subito, r.risposte_date, r.secondi, r.quando,"
                       " r.id FROM risposte r JOIN sessioni s ON s.id = r.sessione WHERE r.alunno = ?"
                       " ORDER BY r.quando, s.numero, r.id"_s))
        return false;
    // Text is written out in pieces of about 65536 bytes, so a large class is not held in memory
    // whole. The size is checked after a full line, so a piece can be a little longer.
    constexpr qsizetype kChunk = 1 << 16;
    // The columns must stay in the order in which `names` and `fields` are put together below.
    QByteArray text = "classe,alunno,sessione,esercizio,fatto,giusta_subito,risposte,secondi,quando,id\r\n";
    const QByteArray className = csvText(inClass->name).toUtf8() + ',';
    for (const Pupil& pupil : chosen) {
        // From here on a false result can leave part of the text already in `out`.
        if (!runPrepared(query, {pupil.id})) return false;
        const QByteArray names = className + csvText(pupil.name).toUtf8() + ',';
        while (query.next()) {
            // The seconds have a point and two decimals whatever the computer's language, 4.5 as
            // 4.50, so they need no quoting.
            const QString fields =
                query.value(0).toString() + u',' + csvField(query.value(1).toString()) + u','
                + csvField(query.value(2).toString()) + u',' + (query.value(3).toInt() != 0 ? u'1' : u'0') + u','
                + csvText(query.value(4).toString()) + u',' + QString::number(query.value(5).toDouble(), 'f', 2) + u','
                + query.value(6).toString() + u',' + query.value(7).toString();
            text += names + fields.toUtf8() + "\r\n";
            if (text.size() >= kChunk) {
                // A short write and an error, -1, both differ from the size asked for.
                if (out.write(text) != text.size()) return false;
                text.clear();
            }
        }
        // next() returns false both after the last row and on an error; only the query's error
        // tells a complete list from one cut short.
        if (query.lastError().isValid()) return false;
    }
    return out.write(text) == text.size();
}

}   // namespace zelmora::diary
