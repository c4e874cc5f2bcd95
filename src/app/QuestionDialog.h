// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A question over a page that the teacher answers with a number: the question (EtichettaDomanda),
// the answer box (Text1) with a message beside or below it (EtichettaMessaggio), "OK"
// (BottoneOK) and "annulla" (BottoneAnnulla); in whiteboard mode digit keys of its own beside
// them. Enter in the answer box, "invio" or "OK" hand the answer to check(); "annulla" and Escape
// close the window (rejected). The doors before the teacher's window are such questions.
#include "base/PageDialog.h"

#include <memory>

class QLineEdit;

namespace zelmora {

class Button;
class OnScreenKeys;

class QuestionDialog : public PageDialog {
    Q_OBJECT
public:
    ~QuestionDialog() override;

    // Where the parts stand, in twips.
    struct Places {
        QSize design;
        QRect question;
        QRect answer;
        QRect message;
        QRect ok;
        QRect annulla;
        int keysHeight;   // the design's height with the keys of a whiteboard
    };

protected:
    // `annullaSays` is what "annulla" does, for a screen reader.
    QuestionDialog(Page& over, const QString& name, const Places& places, const QString& annullaSays);

    // The question on show; a screen reader reads it with the answer box.
    void ask(const QString& question);
    void tell(const QString& message);
    QLineEdit& answerBox() { return *text1_; }
    // The answer given, without blanks round it; empty is no answer (check() is not called).
    QString answer() const;
    // Takes answers, or not: the answer box, "OK" and the keys together.
    void setAnswering(bool on);
    // Clears the answer box and gives it the focus, for another try.
    void askAgain();

    virtual void check() = 0;

private:
    QLabel* question_ = nullptr;
    QLineEdit* text1_ = nullptr;
    QLabel* message_ = nullptr;
    Button* ok_ = nullptr;
    std::unique_ptr<OnScreenKeys> keys_;
};

}   // namespace zelmora
