// SPDX-License-Identifier: GPL-3.0-or-later
#include "diary/ClassDiary.h"

#include "base/App.h"
#include "base/Settings.h"
#include "exercises/ExerciseScreen.h"
#include "ui/Clock.h"
#include "ui/PupilPictures.h"

#include <QDir>
#include <QFileInfo>

namespace zelmora::diary {

namespace {

QString replayKey(const QString& screen, const QString& fact)
{
    return screen + QLatin1Char('\n') + fact;
}

}   // namespace

ClassDiary::ClassDiary(App& app, const QString& path, const Clock& clock, QObject* parent)
    : QObject(parent),
      app_(app),
      clock_(clock)
{
    // In a school lab the file beside the diary's is this computer's copy of the server's diary,
    // apart from any diary the computer kept on its own before.
    const QString service = app.settings.value(Settings::kServizio).toString().trimmed();
    openProblemUntold_ = diary_.open(service.isEmpty() ? path : labCopyPath(path), service) != OpenStatus::Ok;
    // Practice goes on; the teacher hears of it when the teacher's window next opens.
    connect(&diary_, &Diary::writeFailed, this, [this] { writeFailed_ = true; });
    connect(&diary_, &Diary::serverChanged, this, &ClassDiary::serverChanged);
    app_.nav().whenPageMade(this, [this](Page& page) {
        if (auto* screen = qobject_cast<ExerciseScreen*>(&page)) watch(*screen);
    });
}

QString ClassDiary::labCopyPath(const QString& path)
{
    return QFileInfo(path).dir().filePath(QStringLiteral("diario-scuola.sqlite"));
}

std::optional<ServerTrouble> ClassDiary::takeServerProblem()
{
    const auto state = diary_.serverState();
    if (!state) return std::nullopt;
    switch (state->trouble) {
    case ServerTrouble::None:
    case ServerTrouble::NotYet:
    case ServerTrouble::Unreachable: return std::nullopt;   // said on the teacher's window, not in a message
    default: break;
    }
    if (troubleTold_ == state->trouble) return std::nullopt;
    troubleTold_ = state->trouble;
    return state->trouble;
}

ClassDiary::~ClassDiary()
{
    setPupil(std::nullopt, {});
    if (app_.classDiary == this) app_.classDiary = nullptr;
}

std::optional<ClassInfo> ClassDiary::todaysClass() const
{
    bool number = false;
    const qint64 id = app_.settings.value(Settings::kClasseDiOggi).toLongLong(&number);
    return number ? diary_.findClass(id) : std::nullopt;
}

QList<Pupil> ClassDiary::todaysPupils() const
{
    const auto today = todaysClass();
    return today ? diary_.pupils(today->id) : QList<Pupil>{};
}

bool ClassDiary::setTodaysClass(qint64 classId)
{
    return app_.settings.storeValue(Settings::kClasseDiOggi, classId);
}

bool ClassDiary::choosePupil(qint64 pupilId)
{
    const auto pupil = diary_.isRecording() ? diary_.findPupil(pupilId) : std::nullopt;
    // Whatever the last pupil left on a screen is theirs, and is written before the new session
    // reads the schedule.
    finishAll();
    const Session session = pupil ? diary_.startSession(pupilId) : Session{};
    setPupil(session.isValid() ? pupil : std::nullopt, session);
    return session.isValid();
}

void ClassDiary::chooseGuest()
{
    setPupil(std::nullopt, {});
}

void ClassDiary::finishAll()
{
    for (auto track = screens_.begin(); track != screens_.end(); ++track) finishQuestion(*track, track.key());
}

void ClassDiary::setPupil(std::optional<Pupil> pupil, Session session)
{
    finishAll();
    for (ScreenTrack& track : screens_) track = {};
    cannotReplay_.clear();
    const bool changed = pupil_.has_value() != pupil.has_value() || (pupil && pupil_->id != pupil->id);
    pupil_ = std::move(pupil);
    session_ = session;
    PupilShown shown;
    if (pupil_) {
        shown.name = pupil_->name;
        if (const PupilPicture* picture = pupilPicture(pupil_->picture)) {
            shown.picture = QString::fromLatin1(picture->file);
            shown.pictureName = pupilPictureName(*picture);
        }
    }
    app_.state.Alunno = shown;
    if (pupil_)
        app_.practiceMemory = this;
    else if (app_.practiceMemory == this)
        app_.practiceMemory = nullptr;
    if (changed) emit pupilChanged();
}

// --- the questions of the screens ----------------------------------------------------------------

void ClassDiary::watch(ExerciseScreen& screen)
{
    const QString name = screen.objectName();
    // A new visit of the screen: its share of due facts starts again.
    screens_[name] = {};
    connect(&screen, &ExerciseScreen::questionPosed, this,
            [this, &screen, name] { questionPosed(name, QString::fromStdString(screen.factKey())); });
    connect(&screen, &ExerciseScreen::answered, this,
            [this, &screen, name](bool right) { answered(name, screen.answerGiven(), right); });
    connect(&screen, &QObject::destroyed, this, [this, name] {
        if (auto track = screens_.find(name); track != screens_.end()) {
            finishQuestion(*track, name);
            screens_.erase(track);
        }
    });
}

void ClassDiary::questionPosed(const QString& screen, const QString& fact)
{
    ScreenTrack& track = screens_[screen];
    finishQuestion(track, screen);
    const std::optional<std::vector<double>> draws = std::exchange(track.nextDraws, std::nullopt);
    if (!session_.isValid()) return;
    // A question of a series posed without a new draw keeps no draws: it cannot be drawn again alone.
    track.question = Question{fact, draws.value_or(std::vector<double>{}), clock_.now(), {}, {}, false};
}

void ClassDiary::answered(const QString& screen, const QString& given, bool right)
{
    ScreenTrack& track = screens_[screen];
    if (!track.question || track.question->fact.isEmpty()) return;
    Question& question = *track.question;
    question.given.append(given);
    question.lastAnswer = clock_.now();
    if (question.given.size() == 1) question.rightAtFirstTry = right;
    // A wrong answer leaves the question on screen for another try; a right one ends it.
    if (right) finishQuestion(track, screen);
}

void ClassDiary::finishQuestion(ScreenTrack& track, const QString& screen)
{
    const std::optional<Question> question = std::exchange(track.question, std::nullopt);
    if (!question || question->given.isEmpty() || !session_.isValid()) return;
    Answer answer;
    answer.session = session_;
    answer.exercise = screen;
    answer.fact = question->fact;
    answer.rightAtFirstTry = question->rightAtFirstTry;
    answer.given = question->given;
    answer.seconds = double(question->shown.msecsTo(question->lastAnswer)) / 1000.0;
    answer.when = question->lastAnswer;
    answer.draws = question->draws;
    diary_.record(answer);
}

// --- the facts of earlier days -------------------------------------------------------------------

std::optional<PracticeMemory::DueFact> ClassDiary::dueOn(const std::string& screen)
{
    const QString name = QString::fromStdString(screen);
    ScreenTrack& track = screens_[name];
    track.handedOut.clear();
    if (!session_.isValid() || !track.quota.mayPoseDue()) return std::nullopt;
    for (const diary::DueFact& due : diary_.dueFacts(session_, name)) {
        // A fact kept without its draws, or whose draws now give another question (the class's
        // choices have changed since), cannot be asked on this screen.
        if (due.draws.empty() || cannotReplay_.contains(replayKey(name, due.fact))) continue;
        track.handedOut = due.fact;
        return PracticeMemory::DueFact{due.fact.toStdString(), due.draws};
    }
    return std::nullopt;
}

void ClassDiary::posed(const std::string& screen, const std::string&, const std::vector<double>& draws, bool wasDue)
{
    const QString name = QString::fromStdString(screen);
    ScreenTrack& track = screens_[name];
    track.quota.posed(wasDue);
    if (!track.handedOut.isEmpty() && !wasDue) cannotReplay_.insert(replayKey(name, track.handedOut));
    track.handedOut.clear();
    track.nextDraws = draws;
}

}   // namespace zelmora::diary
