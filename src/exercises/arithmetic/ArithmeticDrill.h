// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The addition and subtraction drills (Form21 to Form27): one screen class, configured by a row
// of the drill table, that shows an exercise of its family in EtichettaNumero and takes the typed
// answer in Text1. Which numbers a screen draws and where its controls stand is in its row.
#include "exercises/ExerciseScreen.h"
#include "exercises/arithmetic/ArithmeticLogic.h"
#include "numbers/Percorso.h"

#include <QList>
#include <utility>

namespace zelmora {

class Random;

// What every screen of one family shares.
struct DrillFamily {
    QSize design;       // twips
    int questionLeft;   // x of EtichettaNumero
    CounterLayout counters;
    MenuCaptions captions;
    // Names and captions (Italian, translated in context zelmora::ArithmeticDrill) of the exercise types.
    QList<std::pair<const char*, const char*>> typeItems;
    int (*sheetKind)(int type);   // TipoScheda for the chosen type
};

struct DrillRow {
    const DrillFamily& family;
    // A new exercise of the chosen type (the index of the checked item of the type menu), as the
    // class's range and facts allow.
    arithmetic::ArithmeticExercise (*exercise)(Random& random, int type, const Percorso& percorso);
    QPoint text1;
    QPoint avanti;
    bool printable;   // has "Stampa scheda"
};

extern const DrillRow kForm21Drill;
extern const DrillRow kForm22Drill;
extern const DrillRow kForm23Drill;
extern const DrillRow kForm24Drill;
extern const DrillRow kForm25Drill;
extern const DrillRow kForm26Drill;
extern const DrillRow kForm27Drill;

class ArithmeticDrill final : public ExerciseScreen {
    Q_OBJECT
public:
    ArithmeticDrill(App& app, const ScreenRow& screen, const DrillRow& row);

    void NuovoEsercizio() override;
    QString spokenQuestion() const override;
    std::string factKey() const override;

protected:
    void impostazioniIniziali() override;

private:
    void chooseType(int type);
    // The kind of worksheet the print item asks for with the type now chosen.
    int sheetKind() const { return row_.family.sheetKind(type_); }

    const DrillRow& row_;
    int type_ = 0;   // tipoEsercizio - 1 on the additions; 0 when trovaResto on the subtractions
    QList<QAction*> typeItems_;
    arithmetic::ArithmeticExercise exercise_;
};

}   // namespace zelmora
