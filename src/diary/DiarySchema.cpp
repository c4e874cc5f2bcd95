// SPDX-License-Identifier: GPL-3.0-or-later
#include "diary/DiarySchema.h"

#include "diary/DiarySql.h"
#include "diary/SqliteFile.h"

#include <QLocale>

using namespace Qt::StringLiterals;

namespace zelmora::diary::schema {

namespace {

// Version 1. Types and syntax any SQL server takes: INTEGER, TEXT and REAL only.
Step version1()
{
    // Order matters: classi comes before alunni, which refers to it, and each table before its
    // indexes. UNIQUE (classe, figura) lets a picture stand for one pupil within a class, while
    // two classes may both use it.
    return {
        u"CREATE TABLE classi (id INTEGER PRIMARY KEY, nome TEXT NOT NULL UNIQUE, creata TEXT)"_s,
        u"CREATE TABLE alunni (id INTEGER PRIMARY KEY, classe INTEGER NOT NULL REFERENCES classi (id),"
        " nome TEXT NOT NULL, figura INTEGER NOT NULL, posto INTEGER NOT NULL, UNIQUE (classe, figura))"_s,
        u"CREATE TABLE sessioni (id INTEGER PRIMARY KEY, alunno INTEGER NOT NULL, numero INTEGER NOT NULL,"
        " inizio TEXT NOT NULL)"_s,
        u"CREATE INDEX sessioni_alunno ON sessioni (alunno, numero)"_s,
        u"CREATE TABLE risposte (id TEXT PRIMARY KEY, alunno INTEGER NOT NULL, sessione INTEGER NOT NULL,"
        " esercizio TEXT NOT NULL, fatto TEXT NOT NULL, giusta_subito INTEGER NOT NULL,"
        " risposte_date TEXT NOT NULL, secondi REAL NOT NULL, quando TEXT NOT NULL)"_s,
        // A pupil's answers by exercise and by fact, for the teacher's overviews and the facts'
        // mastery: each index holds every column its read takes, so those reads never visit the table.
        u"CREATE INDEX risposte_alunno_esercizio ON risposte (alunno, esercizio, quando, giusta_subito)"_s,
        u"CREATE INDEX risposte_alunno_fatto ON risposte (alunno, fatto, sessione, giusta_subito)"_s,
        u"CREATE TABLE ripasso (alunno INTEGER NOT NULL, fatto TEXT NOT NULL, esercizio TEXT NOT NULL,"
        " scatola INTEGER NOT NULL, sessione_mossa INTEGER NOT NULL, estrazioni TEXT NOT NULL,"
        " PRIMARY KEY (alunno, fatto, esercizio))"_s,
    };
}

// An empty text is bound as '' (a null QString would be NULL).
QString notNull(const QString& text)
{
    // The text columns are declared NOT NULL, so a NULL bound for an empty list would make the
    // whole insert fail.
    return text.isNull() ? QStringLiteral("") : text;
}

bool runStep(const QSqlDatabase& db, const Step& step, int version)
{
    // Each early return below leaves the transaction uncommitted, so its destructor undoes the
    // statements already run and the file keeps its old version.
    Transaction transaction(db);
    if (!transaction.began()) return false;
    for (const QString& statement : step) {
        QSqlQuery query = queryOn(db);
        if (!run(query, statement)) return false;
    }
    // Only the step that creates the tables marks the file as the diary's, inside the same
    // transaction, so a failed first step leaves no mark.
    if (version == 1 && !sqlite::markOurs(db)) return false;
    return sqlite::setSchemaVersion(db, version) && transaction.commit();
}

}   // namespace

const std::vector<Step>& steps()
{
    // Built once, at the first call, and kept for the whole run, so the reference returned stays
    // valid.
    static const std::vector<Step> all{version1()};
    return all;
}

int latestVersion()
{
    return static_cast<int>(steps().size());
}

QStringList tableNames()
{
    // Kept by hand: a step that adds a table needs its name added here too.
    return {u"classi"_s, u"alunni"_s, u"sessioni"_s, u"risposte"_s, u"ripasso"_s};
}

bool migrate(const QSqlDatabase& db, const std::vector<Step>& steps)
{
    const int from = sqlite::schemaVersion(db);
    // A negative version means it could not be read; one above the last step means a newer program
    // wrote the file. Both are refused before anything is changed.
    if (from < 0 || from > static_cast<int>(steps.size())) return false;
    // Version n is made by steps[n - 1]. With one step, a file at 0 runs steps[0] and becomes 1; a
    // file at 1 skips the loop and succeeds.
    for (int version = from + 1; version <= static_cast<int>(steps.size()); ++version)
        if (!runStep(db, steps[version - 1], version)) return false;
    return true;
}

QString timeText(const QDateTime& time)
{
    // A time in another zone is converted first, as no offset is written. Milliseconds are
    // dropped: 10:15:30.900 is stored as 10:15:30.
    return time.toLocalTime().toString(u"yyyy-MM-ddTHH:mm:ss"_s);
}

QDateTime timeFromText(const QString& text)
{
    // Empty or malformed text gives an invalid QDateTime, which callers can test with isValid().
    return QDateTime::fromString(text, u"yyyy-MM-ddTHH:mm:ss"_s);
}

QString drawsText(const std::vector<double>& draws)
{
    QStringList parts;
    parts.reserve(static_cast<qsizetype>(draws.size()));
    // The shortest digits that parse back to the same double: 0.1 is written "0.1", with a point
    // in any locale.
    for (const double draw : draws) parts << QString::number(draw, 'g', QLocale::FloatingPointShortest);
    return notNull(parts.join(u' '));
}

std::vector<double> drawsFromText(const QString& text)
{
    std::vector<double> draws;
    // Skipping empty parts makes '' read back as no draws instead of failing as a number.
    for (const QStringView part : QStringView(text).split(u' ', Qt::SkipEmptyParts)) {
        bool ok = false;
        const double value = part.toDouble(&ok);
        if (!ok) return {};   // not written by drawsText: no draws to replay
        draws.push_back(value);
    }
    return draws;
}

Box boxFromColumns(int number, long movedAt)
{
    // The move's session is kept even when the box number is replaced.
    return {number >= 1 && number <= kBoxes ? number : 1, movedAt};
}

QString givenText(const QStringList& given)
{
    QStringList parts = given;
    // Keeps the separator unambiguous for whoever splits the text: "3|4" and "7" become "3/4|7",
    // two answers and not three. The change is not undone on reading.
    for (QString& part : parts) part.replace(u'|', u'/');
    return notNull(parts.join(u'|'));
}

}   // namespace zelmora::diary::schema
