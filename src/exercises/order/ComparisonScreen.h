// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Form10: two numbers side by side and the three sign buttons ">", "<", "="; the pupil clicks the
// sign that holds between them. In wait mode the solved screen shows the sign between the numbers.
#include "exercises/ExerciseScreen.h"
#include "exercises/order/OrderLogic.h"

#include <array>

namespace zelmora {

class ComparisonScreen final : public ExerciseScreen {
    Q_OBJECT
public:
    ComparisonScreen(App& app, const ScreenRow& row);

    void NuovoEsercizio() override;
    QString spokenQuestion() const override;
    std::string factKey() const override;
    const order::Confronto& confronto() const { return confronto_; }

protected:
    void setAnswerEnabled(bool enabled) override;
    void mostraSoluzione() override;
    QString shownQuestion() const override;
    QString givenAnswer() const override;
    QString rightAnswer() const override;

private:
    void comandoClick(int index);

    order::Confronto confronto_;
    int segnoCliccato_ = order::kUguale;
    std::array<QLabel*, 2> etNumero_{};
    std::array<Button*, 3> comando_{};
    QLabel* label3_ = nullptr;
};

}   // namespace zelmora
