// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The number-bar screens (Form15, FormBarreSott20, Form17): a yellow and a green bar end to end
// over a red bar as long as both, one of them showing "?", 21 number buttons to answer with, and
// the help that lays one square under each unit at the price of one right answer.
#include "exercises/ExerciseScreen.h"
#include "exercises/models/NumberBarsLogic.h"

#include <array>

class QLabel;

namespace zelmora {
class Shape;
}   // namespace zelmora

namespace zelmora::models {

class Bar;

// What tells the three screens apart.
struct NumberBarsDesign {
    BarKindDraw kinds;
    int buttonRowTop[2];            // the rows of Bottone(0..10) and Bottone(11..20)
    QRect label3;                   // the solved line
    bool solvedLineAtNewExercise;   // false: Label3 gets its text only at the right answer
};

extern const NumberBarsDesign kForm15;
extern const NumberBarsDesign kFormBarreSott20;
extern const NumberBarsDesign kForm17;

class NumberBarsScreen final : public ExerciseScreen {
    Q_OBJECT
public:
    static constexpr int kButtons = 21;
    static constexpr int kSquares = 21;

    NumberBarsScreen(App& app, const ScreenRow& row, const NumberBarsDesign& design);

    void NuovoEsercizio() override;
    QString spokenQuestion() const override;
    std::string factKey() const override;
    // The reset also draws a new exercise, without leaving the solved state.
    void Azzera() override;
    // Command3D1: one square per unit under each bar; costs one right answer.
    void Aiuto();
    // Bottone(index): the answer `index`.
    void Bottone(int index);

    const BarExercise& exercise() const { return exercise_; }

protected:
    void setAnswerEnabled(bool enabled) override;
    void mostraSoluzione() override;
    QString shownQuestion() const override;
    QString givenAnswer() const override { return QString::number(cliccato_); }
    QString rightAnswer() const override { return QString::number(exercise_.risultato); }

private:
    void buildBars();
    void buildHelpSquares();
    void buildNumberButtons();
    void showExercise();
    // Moves a control to a new top-left corner in twips, keeping its design size.
    void moveTo(QWidget* control, int left, int top);

    const NumberBarsDesign& design_;
    BarExercise exercise_;
    std::array<Bar*, 3> bars_{};                              // n1, n2, n3
    std::array<std::array<Shape*, kSquares>, 3> squares_{};   // aiuto1, aiuto2, aiuto3
    std::array<Button*, kButtons> buttons_{};
    QLabel* label3_ = nullptr;
    int cliccato_ = 0;   // the number button clicked last
};

}   // namespace zelmora::models
