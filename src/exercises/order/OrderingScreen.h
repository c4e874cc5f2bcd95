// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Form11: a column of numbers to click in ascending (or descending) order; each clicked number
// moves into the next place of a second column, and the finished column is judged. The screen
// owns the shared QuantiNumeri and OrdineCrescente, which the ordering worksheet reads too.
#include "exercises/ExerciseScreen.h"

#include <array>

class QGroupBox;

namespace zelmora {

class OptionButton;

class OrderingScreen final : public ExerciseScreen {
    Q_OBJECT
public:
    OrderingScreen(App& app, const ScreenRow& row);

    void NuovoEsercizio() override;
    QString spokenQuestion() const override;
    std::string factKey() const override;
    // Judges the clicked sequence once it is complete.
    void ControllaOrdine();
    // Counts a wrong order and gives the same numbers back in the same buttons.
    void OrdineSbagliato();

    static constexpr int kPosti = 8;     // number buttons and places on the screen
    static constexpr int kValori = 11;   // entries of the number lists

protected:
    void impostazioniIniziali() override;
    QString shownQuestion() const override;
    QString givenAnswer() const override;
    QString rightAnswer() const override;

private:
    void buildNumberColumns();
    void buildQuantiPanel();
    void buildMenus();

    int quanti() const;
    void comandoNumeroClick(int index);
    // Empties the placed column and puts the drawn numbers back on their buttons.
    void ridaiNumeri();
    void ricominciaClick();
    void mostraPannello();
    void sceltaQuanti(int index);
    void scegliOrdine(bool crescente);

    // Numbers 0..20: entry i of numeriEstratti_ belongs to ComandoNumero(i); numeriScelti_ holds
    // them in the order clicked.
    std::array<int, kValori> numeriEstratti_{};
    std::array<int, kValori> numeriScelti_{};
    qint16 quantiScelti_ = 0;

    std::array<Button*, kPosti> comandoNumero_{};
    std::array<QLabel*, kPosti> etNumero_{};
    QGroupBox* etNumeri_ = nullptr;
    std::array<OptionButton*, 6> option3D1_{};
    QAction* menuGiu_ = nullptr;
};

}   // namespace zelmora
