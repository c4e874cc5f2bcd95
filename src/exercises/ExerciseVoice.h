// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The voice of an exercise screen: the speaker button BottoneAscolta, which reads the question on
// screen, and, when "leggi le domande ad alta voce" is on, every new question as it appears and
// the word after an answer. A new question stops the one being read. Nothing here waits for the
// voice: the speaker works in the background.
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <functional>

namespace zelmora {

class Button;
class Page;
class Speaker;

class ExerciseVoice final : public QObject {
    Q_OBJECT
public:
    // `question` says what is on screen now (solved or not).
    ExerciseVoice(Page& page, Speaker& speaker, std::function<QString()> question);

    // Places BottoneAscolta where it overlaps no control of the page; call once the page has all
    // of them. It shows while the speaker has a voice: it goes when the voice is lost, and comes
    // back with it.
    void placeButton();

    // Reads the question on screen, at once (BottoneAscolta).
    void readQuestion();
    // A new question is on screen: it stops the one being read and, with the option on, is read.
    void questionPosed();
    // An answer, with the option on: after the feedback sound, "bravo!" followed by what the screen
    // shows by then (the solved exercise or the next question), or "riprova". Called as the answer
    // is judged, before the screen moves on; what follows "bravo!" is read off the screen when
    // the word is said.
    void answered(bool right);
    // Silence, as the page goes.
    void stop();

    // The feedback sound plays first and the voice waits for it: the sounds last 0.9 to 1.3 s, and
    // the speech server takes a moment of its own before the first word is heard.
    static constexpr int kAfterFeedbackSoundMs = 1000;

private:
    bool automatic() const;
    void sayAfterSound(bool right);
    void showButton();

    Page& page_;
    Speaker& speaker_;
    std::function<QString()> question_;
    QPointer<Button> button_;
    QTimer pending_;   // the word after an answer, waiting for the sound
    bool pendingRight_ = false;
};

}   // namespace zelmora
