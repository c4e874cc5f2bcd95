// The table of the addition and subtraction drills: one row per screen.
#include "app/ScreenFactories.h"
#include "exercises/arithmetic/AdditionLogic.h"
#include "exercises/arithmetic/ArithmeticDrill.h"
#include "exercises/arithmetic/SubtractionLogic.h"

namespace zelmora {

namespace {

using arithmetic::AddendsDraw;
using arithmetic::ArithmeticExercise;
using arithmetic::SubtractionDraw;

// The type menu's items are, in order, tipoEsercizio 1, 2, 3.
template <AddendsDraw drawAddends>
ArithmeticExercise addition(Random& random, int type)
{
    return arithmetic::newAddition(random, drawAddends, type + 1);
}

// The type menu's first item is trovaResto.
template <SubtractionDraw drawNumbers>
ArithmeticExercise subtraction(Random& random, int type)
{
    return arithmetic::newSubtraction(random, drawNumbers, type == 0);
}

const DrillFamily kAdditions{
    QSize(10275, 6885),
    420,
    CounterLayout{},
    MenuCaptions{},
    {{QStringLiteral("mnusomma"), QStringLiteral("trova la somma")},
     {QStringLiteral("mnuaddendo"), QStringLiteral("trova un addendo")},
     {QStringLiteral("mnuMisti"), QStringLiteral("misti")}},
    [](int type) { return arithmetic::additionSheetKind(type + 1); },
};

const DrillFamily kSubtractions{
    QSize(9495, 6885),
    210,
    CounterLayout{{465, 360}, {1305, 240}, {2865, 360}, {3705, 240}, {5880, 210}},
    MenuCaptions{QStringLiteral("Azzera conteggio        "), QStringLiteral("Informazioni           ")},
    {{QStringLiteral("mnusomma"), QStringLiteral("trova il resto")},
     {QStringLiteral("mnuaddendo"), QStringLiteral("trova un numero ")}},
    [](int type) { return arithmetic::subtractionSheetKind(type == 0); },
};

const DrillRow kDrills[] = {
    // name     family        exercise                                         Text1         BottoneAvanti  print
    {"Form21", kAdditions, addition<arithmetic::drawAnyAddends>, {1305, 2835}, {5160, 4200}, true},
    {"Form23", kAdditions, addition<arithmetic::drawAddendsWithinTen>, {1320, 2640}, {5760, 3960}, false},
    {"Form24", kAdditions, addition<arithmetic::drawTenPlusAddend>, {1320, 2640}, {5640, 3960}, false},
    {"Form25", kAdditions, addition<arithmetic::drawAddendFromTen>, {1200, 2835}, {5160, 4080}, false},
    {"Form22", kSubtractions, subtraction<arithmetic::drawAnySubtraction>, {1200, 2760}, {5040, 4080}, true},
    {"Form26", kSubtractions, subtraction<arithmetic::drawSubtrahendWithinTen>, {1200, 2835}, {5160, 4200}, true},
    {"Form27", kSubtractions, subtraction<arithmetic::drawSubtrahendFromTen>, {960, 2880}, {5040, 4200}, true},
};

Page* makeDrill(App& app, const char* name)
{
    for (const DrillRow& row : kDrills)
        if (qstrcmp(row.name, name) == 0) return new ArithmeticDrill(app, row);
    return nullptr;
}

} // namespace

Page* makeForm21(App& app) { return makeDrill(app, "Form21"); }
Page* makeForm22(App& app) { return makeDrill(app, "Form22"); }
Page* makeForm23(App& app) { return makeDrill(app, "Form23"); }
Page* makeForm24(App& app) { return makeDrill(app, "Form24"); }
Page* makeForm25(App& app) { return makeDrill(app, "Form25"); }
Page* makeForm26(App& app) { return makeDrill(app, "Form26"); }
Page* makeForm27(App& app) { return makeDrill(app, "Form27"); }

} // namespace zelmora
