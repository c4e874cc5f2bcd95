// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/order/NeighbourScreen.h"

#include "exercises/SpokenLanguage.h"

#include "base/App.h"
#include "exercises/FactKeyLogic.h"
#include "exercises/order/OrderScreenParts.h"
#include "numbers/SpokenOrder.h"

namespace zelmora {

using order::Vicino;

// Poses a row of numbers with one blank and expects the missing number to be typed, with these
// tables setting one class up for three screens. NuovoEsercizio draws the missing number into the
// shared app().state.Numero, derives the open and the solved row from it, and passes both to
// poseTyped with the expected answer. spokenQuestion and factKey read Numero again, so it must
// stay unchanged while the question stands.
const NeighbourVariant kForm12Variant{Vicino::InMezzo,
                                      QT_TRANSLATE_NOOP("zelmora::NeighbourScreen", "Scrivi il numero in mezzo"),
                                      18,
                                      true,
                                      {105, 1155, 8940, 1275},
                                      {2310, 2730, 3135, 2175}};
const NeighbourVariant kForm13Variant{Vicino::Successivo,
                                      QT_TRANSLATE_NOOP("zelmora::NeighbourScreen", "Scrivi il numero seguente"),
                                      17,
                                      false,
                                      {315, 1155, 8940, 1275},
                                      {2520, 2760, 3135, 2175}};
const NeighbourVariant kForm14Variant{Vicino::Precedente,
                                      QT_TRANSLATE_NOOP("zelmora::NeighbourScreen", "Scrivi il numero precedente"),
                                      23,
                                      false,
                                      {105, 1155, 8940, 1275},
                                      {2310, 2730, 3135, 2175}};

// variant_ is a reference, so the table passed in must outlive the screen. The three tables above
// have static storage and do.
NeighbourScreen::NeighbourScreen(App& app, const ScreenRow& row, const NeighbourVariant& variant)
    : ExerciseScreen(app, row, kOrderDesign),
      variant_(variant)
{
    setWindowTitle(tr(variant.title));
    buildCounters();
    buildTypedAnswer(variant.etichettaNumero, variant.text1);
    buildAvanti({6480, 3390});

    addMenuAzzera();
    const int kind = variant.sheetKind;
    addTextSheetItem(QStringLiteral("mnuStampa"), tr("Stampa scheda        "), [kind] { return kind; });
    addInfoAndExit();
}

void NeighbourScreen::NuovoEsercizio()
{
    // The flag selects one of the two newBackground calls, so the background changes once per
    // question, before or after the draw.
    if (variant_.backgroundFirst) newBackground();
    qint16& numero = app().state.Numero;
    numero = static_cast<qint16>(order::drawVicino(variant_.kind, app().platform.random, percorso().limite));
    if (!variant_.backgroundFirst) newBackground();
    // Numero is the answer, not a number shown: with 8, Successivo shows 7 and a blank, and its
    // solved row shows 7 and 8.
    poseTyped(QString::fromStdString(order::domandaVicino(variant_.kind, numero)), numero,
              QString::fromStdString(order::soluzioneVicino(variant_.kind, numero)));
}

QString NeighbourScreen::spokenQuestion() const
{
    using numbers::Neighbour;
    const Neighbour kind = variant_.kind == Vicino::InMezzo      ? Neighbour::Between
                           : variant_.kind == Vicino::Successivo ? Neighbour::After
                                                                 : Neighbour::Before;
    return QString::fromStdString(
        numbers::spokenNeighbour(kind, app().state.Numero, solutionOnScreen(), spokenPhrases(app().state.lingua)));
}

std::string NeighbourScreen::factKey() const
{
    const int numero = app().state.Numero;
    // The key is built from the numbers shown, not from the answer: with Numero 8, between gets 7
    // and 9, successor gets 7 and predecessor gets 9.
    switch (variant_.kind) {
    case order::Vicino::InMezzo: return fact::between(numero - 1, numero + 1);
    case order::Vicino::Successivo: return fact::successor(numero - 1);
    case order::Vicino::Precedente: return fact::predecessor(numero + 1);
    }
    return {};
}

}   // namespace zelmora
