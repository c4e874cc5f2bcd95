// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Form7, Form8, Form9: a number from 1 to 20 written one way (words, digits, tens and units) to be
// typed another way (digits or words). In the solved state EtichettaNumero shows the question
// together with its answer ("DICIASSETTE = 17").
#include "exercises/ExerciseScreen.h"
#include "exercises/representation/RepresentationLogic.h"
#include "exercises/representation/ScreenParts.h"

#include <optional>

namespace zelmora {

struct WrittenScreenLayout {
    representation::WrittenForm shown;
    representation::WrittenForm asked;
    int sheetKind;   // the text worksheet of "Stampa scheda"
    CounterLayout counters;
    QRect etichettaNumero;
    QRect text1;
    std::optional<representation::LabelSpec> prompt;   // Label3
    QPoint avanti;
};

extern const WrittenScreenLayout kForm7Layout;
extern const WrittenScreenLayout kForm8Layout;
extern const WrittenScreenLayout kForm9Layout;

class WrittenNumberScreen final : public ExerciseScreen {
    Q_OBJECT
public:
    WrittenNumberScreen(App& app, const ScreenRow& row, const WrittenScreenLayout& layout);

    void NuovoEsercizio() override;
    QString spokenQuestion() const override;
    std::string factKey() const override;

private:
    representation::WrittenForm shown_;
    representation::WrittenForm asked_;
};

}   // namespace zelmora
