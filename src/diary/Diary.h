// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The class diary ("diario della classe"): the classes, their pupils, every answer they give and
// the box schedule of the facts each pupil missed, kept in one SQLite file, diario.sqlite, in the
// user's own application data folder (~/.local/share/Zelmora/, folder 0700, file 0600): two users
// of one computer each have a file of their own. Nothing else is stored: no free text, no user
// name of the computer.
//
// A Diary is used from the thread that made it (the window's). record() only queues an answer; a
// worker thread with a connection of its own writes it, one transaction per answer or small batch,
// with the fact's schedule row in the same transaction. Everything else reads and writes at once on
// a connection of the calling thread, each write in one transaction.
//
// A file that is damaged, not the diary's, or written by a newer version of the program is renamed
// aside untouched ("diario.sqlite.<yyyy-MM-dd-hhmmss>.guasto", with its -wal and -shm); the diary
// then records nothing until startNewFile(). While it records nothing, every read is empty and every
// change is refused with Change::Closed.
#include "diary/LeitnerLogic.h"
#include "diary/MasteryLogic.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <optional>
#include <vector>

class QIODevice;

namespace zelmora::diary {

namespace changes {
enum class Scope;
}   // namespace changes
struct ServerState;

enum class OpenStatus {
    Ok,           // open and recording
    NotOurs,      // not an SQLite file, or another program's tables: kept aside
    Corrupt,      // damaged: kept aside
    Newer,        // written by a newer version of the program: kept aside
    CannotOpen,   // the folder or file cannot be made or opened (permissions, no SQLite driver)
};

// The result of a change to the classes and pupils.
enum class Change {
    Done,
    EmptyName,      // nothing but spaces
    NameTooLong,    // more than kMostPupilName (pupils) or kMostClassName (classes) characters
    NameTaken,      // another class has that name
    PictureTaken,   // another pupil of the class has that picture
    NotFound,       // no such class or pupil
    Closed,         // the diary is not recording
    Failed,         // the file refused the write (full disk...): nothing changed
    NoServer,       // in a school lab: the server could not be reached in time; nothing changed
};

struct ClassInfo {
    qint64 id = 0;
    QString name;
    QDateTime created;
};

struct Pupil {
    qint64 id = 0;
    qint64 classId = 0;
    QString name;
    int picture = 0;   // the picture the pupil picks themselves by: one per pupil in a class
    int place = 0;     // order in the class, from 1
};

template <class Id>
struct Added {
    Change change = Change::Closed;
    Id id = 0;   // the new row's, when change is Done
};

// One sitting of one pupil: `number` counts the pupil's sessions from 1.
struct Session {
    qint64 id = 0;
    qint64 pupilId = 0;
    long number = 0;
    bool isValid() const { return id > 0; }
};

// A question answered: one per question, however many tries it took.
struct Answer {
    Session session;
    QString exercise;   // the screen's name, "Form21"
    QString fact;       // the question's canonical key (exercises/FactKeyLogic.h), "8+5"
    bool rightAtFirstTry = false;
    QStringList given;           // every answer given to it, in order (a "|" in one becomes "/")
    double seconds = 0;          // spent on it, from the question shown
    QDateTime when;              // null: now
    std::vector<double> draws;   // the random values the screen drew the question from
};

// A fact due again on one screen, with what the screen needs to draw it again.
struct DueFact {
    QString fact;
    std::vector<double> draws;
    Box box;
};

// One pupil's practice on one exercise screen.
struct ExerciseSummary {
    QString exercise;
    int days = 0;   // days practised
    int questions = 0;
    int rightAtFirstTry = 0;   // questions answered right at the first try
    QDate lastDay;
    double rightShare() const { return questions > 0 ? double(rightAtFirstTry) / questions : 0.0; }
};

// A row of the class overview: a pupil and each exercise screen practised, by screen name.
struct PupilSummary {
    Pupil pupil;
    QList<ExerciseSummary> exercises;
};

struct PupilOverview {
    Pupil pupil;
    QList<ExerciseSummary> exercises;   // by screen name
    QStringList toReview;               // facts "da ripassare", in key order
    QHash<QString, Mastery> mastery;    // every fact asked; a fact missing is NonIncontrato
    Mastery masteryOf(const QString& fact) const { return mastery.value(fact, Mastery::NonIncontrato); }
};

// How the pupils of a class stand on one fact.
struct FactInClass {
    QString fact;
    std::array<int, kMasteryLevels> pupils{};   // by Mastery: pupils at each level (the class's pupils in all)
    int toReview = 0;
};

struct ClassMastery {
    int pupils = 0;
    QList<FactInClass> facts;   // every fact asked of some pupil, in key order
};

class Diary : public QObject {
    Q_OBJECT

public:
    static constexpr int kMostPupilName = 20;   // characters, after tidying
    static constexpr int kMostClassName = 40;

    // diario.sqlite under QStandardPaths::AppDataLocation: in the user's home, so each user of the
    // computer has a file of their own.
    static QString defaultPath();
    // A name as it is kept: spaces trimmed at both ends, inner runs of spaces made one.
    static QString tidyName(const QString& name);

    explicit Diary(QObject* parent = nullptr);
    ~Diary() override;   // writes what is queued first

    // Opens the file at `path` (made, with its folder, if missing), bringing an older schema up to
    // date. Any file that is not Ok is renamed aside (see keptAside()) and the diary records nothing.
    // With a `service` (a libpq connection service's name: a school lab), the file is this
    // computer's copy of the diary on the school's server: the classes and pupils are changed
    // there, answers wait in the file until they are sent, and the file follows what the other
    // computers do (diary/ServerLink.h).
    OpenStatus open(const QString& path = defaultPath(), const QString& service = {});
    // After a status other than Ok: a new, empty file at the same path.
    OpenStatus startNewFile();
    // Writes what is queued and closes the file.
    void close();

    // The last open()'s; recording only while Ok and not closed since (and, in a school lab, while
    // the server's diary is not of a newer version of the program).
    OpenStatus status() const { return status_; }
    bool isRecording() const;
    // In a school lab: the server's state, as last seen; none otherwise.
    std::optional<ServerState> serverState() const;
    QString service() const { return service_; }
    QString path() const { return path_; }
    // Where the last bad file went; empty if none was kept aside.
    QString keptAside() const { return keptAside_; }

    // Classes, by name.
    QList<ClassInfo> classes() const;
    std::optional<ClassInfo> findClass(qint64 id) const;
    Added<qint64> addClass(const QString& name);
    Change renameClass(qint64 id, const QString& name);
    // With its pupils and all they did.
    Change removeClass(qint64 id);

    // Pupils of a class, in their order; a new one goes last. Names are tidied (tidyName), 1 to
    // kMostPupilName characters; two pupils may share a name but not a picture.
    QList<Pupil> pupils(qint64 classId) const;
    std::optional<Pupil> findPupil(qint64 id) const;
    Added<qint64> addPupil(qint64 classId, const QString& name, int picture);
    Change renamePupil(qint64 id, const QString& name);
    Change setPicture(qint64 id, int picture);
    // The pupil's answers, sessions and schedule, then the pupil, in one transaction.
    Change removePupil(qint64 id);
    // Every class, pupil and answer; the file stays, empty.
    Change eraseEverything();

    // A new session of the pupil; invalid if the diary is not recording or the pupil is unknown.
    // Waits for the answers still queued to be written.
    Session startSession(qint64 pupilId);
    // Queues the answer (cheap: the window's thread never waits on the file) and returns its id, a
    // UUID; empty when nothing is recorded (not recording, invalid session). When a write fails
    // (full disk...) writeFailed() is emitted, once for the open file; answers keep being queued.
    QString record(const Answer& answer);
    // Waits until every answer queued so far is written (or has failed).
    void flush();

    // The facts due on `exercise` for the session's pupil, in the order to ask them; a fact already
    // asked in this session is not due.
    QList<DueFact> dueFacts(const Session& session, const QString& exercise) const;

    // For the teacher: every pupil of the class (in their order) with each screen practised.
    QList<PupilSummary> classOverview(qint64 classId) const;
    std::optional<PupilOverview> pupilOverview(qint64 pupilId) const;
    ClassMastery classMastery(qint64 classId) const;

    // One line per answer, UTF-8, with a header row (docs/diario-csv.md). False if nothing could be
    // read or written.
    bool exportPupilCsv(qint64 pupilId, QIODevice& out) const;
    bool exportClassCsv(qint64 classId, QIODevice& out) const;

signals:
    // A write failed (full disk...): said once for the open file; practice goes on.
    void writeFailed();
    // In a school lab: the server was reached or lost, answers were sent, or the copy changed.
    void serverChanged();

private:
    struct Files;
    OpenStatus openFile();
    // Runs a change on the file, or in a school lab on the server.
    template <class Result, class Work>
    Result applyChange(Work work);
    Change erase(changes::Scope scope, qint64 id);
    bool exportCsv(changes::Scope scope, qint64 id, QIODevice& out) const;
    void reportWriteFailure();

    std::unique_ptr<Files> files_;
    OpenStatus status_ = OpenStatus::CannotOpen;
    QString path_;
    QString service_;
    QString keptAside_;
};

}   // namespace zelmora::diary
