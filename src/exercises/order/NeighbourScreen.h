// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Form12, Form13, Form14: a short row of numbers with one blank; the pupil types the missing
// neighbour. One class, configured by one row per screen.
#include "exercises/ExerciseScreen.h"
#include "exercises/order/OrderLogic.h"

namespace zelmora {

struct NeighbourVariant {
    order::Vicino kind;
    const char* title;      // Italian, translated in context zelmora::NeighbourScreen
    int sheetKind;          // TipoScheda of "Stampa scheda"
    bool backgroundFirst;   // the new background comes before the draw, not after it
    QRect etichettaNumero;
    QRect text1;
};

extern const NeighbourVariant kForm12Variant;
extern const NeighbourVariant kForm13Variant;
extern const NeighbourVariant kForm14Variant;

class NeighbourScreen final : public ExerciseScreen {
    Q_OBJECT
public:
    NeighbourScreen(App& app, const ScreenRow& row, const NeighbourVariant& variant);

    void NuovoEsercizio() override;
    QString spokenQuestion() const override;
    std::string factKey() const override;

private:
    const NeighbourVariant& variant_;
};

}   // namespace zelmora
