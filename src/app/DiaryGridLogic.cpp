// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/DiaryGridLogic.h"

#include "exercises/FactKeyLogic.h"

#include <numeric>

namespace zelmora::diary {

namespace {

// These limits are inclusive and shared by tableShape and tableCells, which must agree: the first
// sizes the grid, the second fills it with cells whose row and column are the operands themselves.
constexpr int kLargestAddend = 10;
constexpr int kLargestMinuend = 20;

}   // namespace

// One more than the limit because 0 has its own row and column: 11 by 11 for additions, 21 by 21
// for subtractions.
TableShape tableShape(FactTable table)
{
    if (table == FactTable::Addizioni) return {kLargestAddend + 1, kLargestAddend + 1};
    return {kLargestMinuend + 1, kLargestMinuend + 1};
}

std::vector<FactCell> tableCells(FactTable table)
{
    std::vector<FactCell> cells;
    if (table == FactTable::Addizioni) {
        for (int a = 0; a <= kLargestAddend; ++a)
            for (int b = 0; b <= kLargestAddend; ++b) cells.push_back({a, b, fact::addition(a, b)});
        return cells;
    }
    // The subtrahend stops at the minuend, so no result is negative. That leaves a triangle of 231
    // cells in the 21 by 21 square.
    for (int m = 0; m <= kLargestMinuend; ++m)
        for (int s = 0; s <= m; ++s) cells.push_back({m, s, fact::subtraction(m, s)});
    return cells;
}

Rgb masteryColour(Mastery level)
{
    switch (level) {
    case Mastery::Sbagliato: return 0xB2182B;         // dark red
    case Mastery::InApprendimento: return 0xFDD95F;   // light yellow
    case Mastery::Conosciuto: return 0x67A9CF;        // middle blue
    case Mastery::NonIncontrato: break;
    }
    return 0xF0F0F0;   // near white
}

// The commonest level wins, and a tie goes to the one listed first: 3 Sbagliato and 3 Conosciuto
// give Sbagliato. NonIncontrato comes last, so it needs more pupils than every other level. All
// zeros give NonIncontrato.
Mastery classLevel(const std::array<int, kMasteryLevels>& pupils)
{
    constexpr Mastery kFirstHeard[] = {Mastery::Sbagliato, Mastery::InApprendimento, Mastery::Conosciuto,
                                       Mastery::NonIncontrato};
    Mastery level = Mastery::NonIncontrato;
    int most = -1;
    for (const Mastery candidate : kFirstHeard)
        if (const int count = pupils[std::size_t(candidate)]; count > most) {
            most = count;
            level = candidate;
        }
    return most > 0 ? level : Mastery::NonIncontrato;
}

// Pupils who haven't met the fact count in the total: 2 known among 8 pupils is 25.
int knownPercent(const std::array<int, kMasteryLevels>& pupils)
{
    const int all = std::accumulate(pupils.begin(), pupils.end(), 0);
    return all > 0 ? rightPercent(all, pupils[std::size_t(Mastery::Conosciuto)]) : 0;
}

int rightPercent(int questions, int rightAtFirstTry)
{
    if (questions <= 0) return 0;
    // Rounds to the nearest whole, halves up, in integers: 1 of 8 is (200 + 8) / 16 = 13.
    return int((200L * rightAtFirstTry + questions) / (2L * questions));
}

Practice practice(int questions, int rightAtFirstTry)
{
    if (questions <= 0) return Practice::Nessuna;
    // Comes before the percentage, so a handful of answers is never judged good or weak.
    if (questions < kFewQuestions) return Practice::Poca;
    const int percent = rightPercent(questions, rightAtFirstTry);
    if (percent < kWeakBelow) return Practice::Debole;
    return percent < kGoodFrom ? Practice::Media : Practice::Buona;
}

// The judged levels borrow the mastery colours, so changing those changes both scales.
Rgb practiceColour(Practice level)
{
    switch (level) {
    case Practice::Poca: return 0xC8C8C8;   // grey: seen, not yet judged
    case Practice::Debole: return masteryColour(Mastery::Sbagliato);
    case Practice::Media: return masteryColour(Mastery::InApprendimento);
    case Practice::Buona: return masteryColour(Mastery::Conosciuto);
    case Practice::Nessuna: break;
    }
    return masteryColour(Mastery::NonIncontrato);
}

// 3 days, 20 questions and 15 right give "3 g, 20 d, 75%"; without questions the text is empty.
std::string practiceNumbers(int days, int questions, int rightAtFirstTry)
{
    if (questions <= 0) return {};
    return std::to_string(days) + " g, " + std::to_string(questions) + " d, "
           + std::to_string(rightPercent(questions, rightAtFirstTry)) + "%";
}

}   // namespace zelmora::diary
