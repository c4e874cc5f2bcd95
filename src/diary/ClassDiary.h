// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The class diary in the running program: the diary file, today's class, and the pupil who
// practises. From the moment a pupil is chosen (FormChiSei) until another is chosen or the program
// ends, that pupil's session runs: every question answered on an exercise screen is recorded, once
// however many tries it took, and the facts the pupil missed on earlier days come back when they
// are due. Nobody chosen, or a guest: nothing is recorded and the screens draw as always.
//
// It listens to every exercise screen the navigator makes, and hands the screens their due facts as
// the program's PracticeMemory while a pupil practises.
#include "base/PracticeMemory.h"
#include "diary/Diary.h"
#include "diary/LeitnerLogic.h"
#include "diary/ServerLink.h"

#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QSet>

#include <optional>
#include <utility>

namespace zelmora {

class App;
class Clock;
class ExerciseScreen;

namespace diary {

class ClassDiary final : public QObject, public PracticeMemory {
    Q_OBJECT
public:
    // Opens the diary at `path`; a file that is not Ok leaves the diary running without recording
    // (status()).
    ClassDiary(App& app, const QString& path, const Clock& clock, QObject* parent = nullptr);
    ~ClassDiary() override;   // writes what is queued; nobody practises any more

    Diary& diary() { return diary_; }
    OpenStatus status() const { return diary_.status(); }

    // Today's class (the setting Settings::kClasseDiOggi), if it is one the diary has.
    std::optional<ClassInfo> todaysClass() const;
    // Its pupils in their order; none without a class.
    QList<Pupil> todaysPupils() const;
    // True when the choice is in the settings file.
    [[nodiscard]] bool setTodaysClass(qint64 classId);

    // The pupil practising; none for a guest or before anyone is chosen.
    std::optional<Pupil> pupil() const { return pupil_; }
    Session session() const { return session_; }
    // Starts a session of the pupil (a pupil the diary does not know, or a diary not recording,
    // practises as a guest). True when the pupil's answers are recorded.
    bool choosePupil(qint64 pupilId);
    // Practice as without the diary: nothing recorded.
    void chooseGuest();

    // A write of an answer failed (full disk...) since the teacher was last told; true once.
    bool takeWriteFailure() { return std::exchange(writeFailed_, false); }
    // The file's problem at opening (status() not Ok) is still to be told to the teacher; true once.
    bool takeOpenProblem() { return std::exchange(openProblemUntold_, false); }

    // In a school lab, the diary's file is this one, beside `path`.
    static QString labCopyPath(const QString& path);
    // In a school lab: a problem with the server the teacher has not been told of yet (a wrong
    // service, login, TLS, or a newer server); each once until another one comes.
    std::optional<ServerTrouble> takeServerProblem();

    // Waits until every answer queued is written: before the program ends at once.
    void flush() { diary_.flush(); }

    // PracticeMemory
    std::optional<DueFact> dueOn(const std::string& screen) override;
    void posed(const std::string& screen, const std::string& fact, const std::vector<double>& draws,
               bool wasDue) override;

signals:
    // Another pupil practises, or a guest, or nobody.
    void pupilChanged();
    // In a school lab: the server was reached or lost, or answers were sent.
    void serverChanged();

private:
    // The question on screen of one exercise screen, as it will be recorded.
    struct Question {
        QString fact;
        std::vector<double> draws;
        QDateTime shown;
        QDateTime lastAnswer;
        QStringList given;
        bool rightAtFirstTry = false;
    };
    struct ScreenTrack {
        DueQuota quota;
        std::optional<std::vector<double>> nextDraws;   // from posed(), for the question posed next
        QString handedOut;                              // the due fact dueOn() gave for the next question
        std::optional<Question> question;
    };

    void setPupil(std::optional<Pupil> pupil, Session session);
    void finishAll();
    void watch(ExerciseScreen& screen);
    void questionPosed(const QString& screen, const QString& fact);
    void answered(const QString& screen, const QString& given, bool right);
    // Records the question of the screen if it was answered at all, and forgets it.
    void finishQuestion(ScreenTrack& track, const QString& screen);

    App& app_;
    const Clock& clock_;
    Diary diary_;
    std::optional<Pupil> pupil_;
    Session session_;
    QHash<QString, ScreenTrack> screens_;   // by screen name: one page of each at a time
    // Due facts that were handed out in this session and that the screen's draws no longer give.
    QSet<QString> cannotReplay_;
    bool writeFailed_ = false;
    bool openProblemUntold_ = false;
    std::optional<ServerTrouble> troubleTold_;
};

}   // namespace diary
}   // namespace zelmora
