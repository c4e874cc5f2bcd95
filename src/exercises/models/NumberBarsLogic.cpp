// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/models/NumberBarsLogic.h"

#include "numbers/NumberText.h"
#include "numbers/SpokenArithmetic.h"
#include "random/DrawAmong.h"

#include <utility>
#include <vector>

namespace zelmora::models {

namespace {

// Builds number-bar exercises from a whole and its first part, and words them for the voice.
// drawBarExercise picks the numbers and the kind, then hands them to barExercise, which derives
// the second part, the captions, the expected answer and the solved line. spokenBars later reads
// the finished exercise and chooses the operands from its kind, so written and spoken operations
// agree.
std::string equation(int a, const char* op, int b, int c)
{
    return numbers::P(a) + op + numbers::P(b) + " = " + numbers::P(c);
}

}   // namespace

BarExercise barExercise(int totale, int primaParte, BarKind kind)
{
    BarExercise e;
    e.totale = totale;
    e.primaParte = primaParte;
    e.secondaParte = totale - primaParte;
    e.kind = kind;
    e.n1 = numbers::Str(e.primaParte);
    e.n2 = numbers::Str(e.secondaParte);
    e.n3 = numbers::Str(e.totale);
    // The captions start as three numbers and the case hides one. With 12, 5 and FindSecondPart,
    // secondaParte is 7, n2 becomes "?", risultato is 7 and the line is 12 - 5 = 7.
    switch (kind) {
    case BarKind::FindWhole:
        e.n3 = "?";
        e.risultato = e.totale;
        e.solvedLine = equation(e.primaParte, " + ", e.secondaParte, e.totale);
        break;
    case BarKind::FindSecondPart:
        e.n2 = "?";
        e.risultato = e.secondaParte;
        e.solvedLine = equation(e.totale, " - ", e.primaParte, e.secondaParte);
        break;
    case BarKind::FindFirstPart:
        e.n1 = "?";
        e.risultato = e.primaParte;
        e.solvedLine = equation(e.totale, " - ", e.secondaParte, e.primaParte);
        break;
    }
    return e;
}

std::string spokenBars(const BarExercise& e, bool solved, const numbers::SpokenPhrases& phrases)
{
    using numbers::Operation;
    switch (e.kind) {
    case BarKind::FindSecondPart:
        return numbers::spokenOperation(e.totale, Operation::Minus, e.primaParte,
                                        solved ? numbers::Term(e.secondaParte) : std::nullopt, phrases);
    case BarKind::FindFirstPart:
        return numbers::spokenOperation(e.totale, Operation::Minus, e.secondaParte,
                                        solved ? numbers::Term(e.primaParte) : std::nullopt, phrases);
    // Leaves the switch for the addition below, which passes std::nullopt as the result until the
    // exercise is solved.
    case BarKind::FindWhole: break;
    }
    return numbers::spokenOperation(e.primaParte, Operation::Plus, e.secondaParte,
                                    solved ? numbers::Term(e.totale) : std::nullopt, phrases);
}

BarExercise drawBarExercise(Random& random, BarKindDraw kinds, const Percorso& percorso)
{
    int totale = 0;
    int primaParte = 0;
    if (percorso == Percorso{}) {
        totale = draw(random, kLargestWhole, 1);
        // Draws from 0 to totale - 1, so the second part is at least 1.
        primaParte = draw(random, totale);
    } else {
        // Every split the default draw can give: a whole from 1, a first part below it.
        std::vector<std::pair<int, int>> splits;
        // A whole of n adds n pairs, 210 in all for wholes up to 20, so larger wholes fill more of
        // the list than smaller ones.
        for (int whole = 1; whole <= kLargestWhole; ++whole)
            for (int first = 0; first < whole; ++first) splits.emplace_back(whole, first);
        const Percorso inRange{percorso.limite, Fatti::Tutti};
        const auto split = drawAmong(
            random, splits, [&](auto s) { return admitsAddition(percorso, s.second, s.first - s.second); },
            [&](auto s) { return admitsAddition(inRange, s.second, s.first - s.second); });
        totale = split.first;
        primaParte = split.second;
    }
    // A count of 2 from 2 gives 2 or 3. The results must stay within 1 to 3, the values of
    // BarKind, because the cast below checks nothing.
    const int kind = kinds.count > 1 ? draw(random, kinds.count, kinds.first) : kinds.first;
    return barExercise(totale, primaParte, static_cast<BarKind>(kind));
}

}   // namespace zelmora::models
