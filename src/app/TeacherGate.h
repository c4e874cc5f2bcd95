// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// FormDomandaInsegnante: the question that keeps children out of the teacher's window, a product
// of two numbers from 6 to 9 (a first-grader cannot work out 7 × 8). The answer is typed, or tapped
// on keys of the window's own in whiteboard mode. A right answer opens the way (accepted); three
// wrong ones, "annulla" or Escape close the window (rejected).
#include "base/PageDialog.h"

#include <memory>

class QLineEdit;

namespace zelmora {

class OnScreenKeys;

class TeacherGate final : public PageDialog {
    Q_OBJECT
public:
    // Draws its question from the platform's random source.
    explicit TeacherGate(Page& over);
    ~TeacherGate() override;

    int expected() const { return expected_; }
    static constexpr int kTries = 3;

private:
    void check();

    QLineEdit* text1_ = nullptr;
    QLabel* message_ = nullptr;
    std::unique_ptr<OnScreenKeys> keys_;
    int expected_ = 0;
    int wrong_ = 0;
};

}   // namespace zelmora
