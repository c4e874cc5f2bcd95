// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Form20, "componi il  20": a number from 0 to 20 to complete to 20 by clicking one of the 21
// number buttons; "componi il 10", with the buttons 0 to 10, for a class that counts to 10. It counts in counters of its own, and it remembers the number last answered
// right from one visit to the next, so a new question never repeats it.
#include "exercises/ExerciseScreen.h"

#include <array>

namespace zelmora {

// Form-level values of Form20: kept by the navigator for the whole run.
struct Compose20Values {
    qint16 addendo = 0;
    qint16 addendoPrecedente = 0;
    qint16 contaEsatti = 0;
    qint16 contaErrati = 0;
};

class Compose20Screen final : public ExerciseScreen {
    Q_OBJECT
public:
    Compose20Screen(App& app, const ScreenRow& row);

    void NuovoEsercizio() override;
    QString spokenQuestion() const override;
    std::string factKey() const override;

protected:
    qint16& contaEsatti() override { return values_.contaEsatti; }
    qint16& contaErrati() override { return values_.contaErrati; }
    void setAnswerEnabled(bool enabled) override;
    void afterRight() override;
    QString givenAnswer() const override { return QString::number(cliccato_); }

private:
    void buildNumberButtons();
    void Bottone(int k);

    Compose20Values& values_;
    std::array<Button*, 21> bottoni_{};
    int cliccato_ = 0;   // the number button clicked last
    int target_ = 20;    // the number to make in the question on screen
};

}   // namespace zelmora
