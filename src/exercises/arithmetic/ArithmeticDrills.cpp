// SPDX-License-Identifier: GPL-3.0-or-later
// The table of the addition and subtraction drills: one row per screen.
#include "exercises/arithmetic/AdditionLogic.h"
#include "exercises/arithmetic/ArithmeticDrill.h"
#include "exercises/arithmetic/SubtractionLogic.h"

namespace zelmora {

namespace {

using arithmetic::AdditionSet;
using arithmetic::ArithmeticExercise;
using arithmetic::SubtractionSet;

// The type menu's items are, in order, tipoEsercizio 1, 2, 3.
template <const AdditionSet& set>
ArithmeticExercise addition(Random& random, int type, const Percorso& percorso)
{
    // The set is a template argument, so each instance is a plain function that fits the pointer
    // DrillRow::exercise, which has no place for a set. Index 1 on Form23, for example, asks
    // newAddition for kFindAddend from kAddendsWithinTen.
    return arithmetic::newAddition(random, set, type + 1, percorso);
}

// The type menu's first item is trovaResto.
template <const SubtractionSet& set>
ArithmeticExercise subtraction(Random& random, int type, const Percorso& percorso)
{
    // With two items in the menu, index 0 passes true and asks for the difference; index 1 passes
    // false and draws one of the other three forms.
    return arithmetic::newSubtraction(random, set, type == 0, percorso);
}

// The order of typeItems fixes the meaning of the index passed to exercise and sheetKind: moving
// an item changes what it asks. Index 0 gives sheet kind 5, indexes 1 and 2 give 6.
const DrillFamily kAdditions{
    QSize(10275, 6885),
    420,
    CounterLayout{},
    MenuCaptions{},
    {{"mnusomma", QT_TRANSLATE_NOOP("zelmora::ArithmeticDrill", "trova la somma")},
     {"mnuaddendo", QT_TRANSLATE_NOOP("zelmora::ArithmeticDrill", "trova un addendo")},
     {"mnuMisti", QT_TRANSLATE_NOOP("zelmora::ArithmeticDrill", "misti")}},
    [](int type) { return arithmetic::additionSheetKind(type + 1); },
};

// QT_TRANSLATE_NOOP only marks a text; the later lookup matches context and source text exactly,
// so the trailing spaces belong to the key. Here index 0 gives sheet kind 26 and index 1 gives 28.
const DrillFamily kSubtractions{
    QSize(9495, 6885),
    210,
    CounterLayout{{465, 360}, {1305, 240}, {2865, 360}, {3705, 240}, {5880, 210}},
    MenuCaptions{QT_TRANSLATE_NOOP("zelmora::ExerciseScreen", "Azzera conteggio        "),
                 QT_TRANSLATE_NOOP("zelmora::ExerciseScreen", "Informazioni           ")},
    {{"mnusomma", QT_TRANSLATE_NOOP("zelmora::ArithmeticDrill", "trova il resto")},
     {"mnuaddendo", QT_TRANSLATE_NOOP("zelmora::ArithmeticDrill", "trova un numero ")}},
    [](int type) { return arithmetic::subtractionSheetKind(type == 0); },
};

}   // namespace

//                       family        exercise                                         Text1         BottoneAvanti  print
const DrillRow kForm21Drill{kAdditions, addition<arithmetic::kAnyAddends>, {1305, 2835}, {5160, 4200}, true};
// With printable false the constructor adds no print item, so the family's sheetKind is not
// reached from this screen.
const DrillRow kForm23Drill{kAdditions, addition<arithmetic::kAddendsWithinTen>, {1320, 2640}, {5760, 3960}, false};
const DrillRow kForm24Drill{kAdditions, addition<arithmetic::kTenPlusAddend>, {1320, 2640}, {5640, 3960}, false};
const DrillRow kForm25Drill{kAdditions, addition<arithmetic::kAddendFromTen>, {1200, 2835}, {5160, 4080}, false};
const DrillRow kForm22Drill{kSubtractions, subtraction<arithmetic::kAnySubtraction>, {1200, 2760}, {5040, 4080}, true};
const DrillRow kForm26Drill{
    kSubtractions, subtraction<arithmetic::kSubtrahendWithinTen>, {1200, 2835}, {5160, 4200}, true};
const DrillRow kForm27Drill{
    kSubtractions, subtraction<arithmetic::kSubtrahendFromTen>, {960, 2880}, {5040, 4200}, true};

}   // namespace zelmora
