// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The running program: the platform seams, the shared state, the navigator and the services
// every screen calls (sounds, the information box, the exit question).
#include "base/FeedbackSounds.h"
#include "base/Navigator.h"
#include "base/PracticeMemory.h"
#include "base/ScreenRow.h"
#include "base/Settings.h"
#include "base/SharedState.h"
#include "base/TeacherLockLogic.h"
#include "base/WarmUp.h"
#include "base/WriteProblems.h"
#include "random/ReplayRandom.h"
#include "ui/Platform.h"

#include <functional>

class QWidget;

namespace zelmora {

namespace diary {
class ClassDiary;
}   // namespace diary

struct Credits {
    QString name;
    QString web;
    QString mail;
    static Credits fromBuild();
};

class App {
    // Every draw of the program goes through it: the screens ask a missed question again with it.
    ReplayRandom questionRandom_;

public:
    // `pages` is the table of pages the navigator shows; `quit` ends the program at once (tests pass a
    // recorder).
    App(Platform& platform, ScreenTable pages, const QString& soundFolder, std::function<void()> quit,
        Credits credits = Credits::fromBuild());

    // The seams the program was given, but for the random source: its values pass through
    // questionRandom() first.
    Platform platform;
    ReplayRandom& questionRandom() { return questionRandom_; }
    SharedState state;
    Settings settings;
    // What could not be written, told to the teacher once a run.
    WriteProblems writeProblems{platform.dialogs};
    FeedbackSounds sounds;
    Navigator& nav() { return navigator_; }
    // Off unless the program turns it on; the menu starts it.
    WarmUp& warmUp() { return warmUp_; }
    const Credits& credits() const { return credits_; }
    // The facts of earlier days that come back, while a pupil of the class diary practises; null
    // otherwise. Owned by the diary.
    PracticeMemory* practiceMemory = nullptr;
    // The class diary while it is on (the setting Settings::kDiario), null while it is off. It lives
    // above the screens, which never reach it: the program's own pages (app/) do. Owned by the program.
    diary::ClassDiary* classDiary = nullptr;
    // Where the class diary keeps its file when it is turned on; empty: the user's data folder.
    QString diaryFile;
    // The question before the teacher's window (app/TeacherGate): its wrong answers in a row, and
    // the minute it stays shut after the third. Kept for the run only.
    teacher::TriesLock questionLock;

    // The entry point: seeds the generator, wait mode, the splash screen.
    void AvvioProgramma();
    void MostraInformazioni(QWidget* parent);
    void ChiediUscita(QWidget* parent);

    // The title of the program's message boxes: "Utilizzare i numeri entro il 20".
    static QString boxTitle();
    // How much Qt may keep of the pictures it has drawn, for drawing them again.
    static constexpr int kPictureCacheKilobytes = 2048;

private:
    std::function<void()> quit_;
    Credits credits_;
    Navigator navigator_;
    WarmUp warmUp_{*this};   // after the navigator: gone before it
};

}   // namespace zelmora
