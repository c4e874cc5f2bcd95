// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the teacher has set the class ready for: how far the numbers go and which facts of addition
// and subtraction are drawn. The defaults are the program as it has always been. Plain C++ (no Qt).

namespace zelmora {

// Which additions and subtractions a screen draws.
enum class Fatti {
    Tutti,            // every fact (default)
    SenzaPassaggio,   // none that crosses the ten: 8 + 5 and 13 - 6 are never drawn
    ConPassaggio,     // only facts that cross the ten
};

struct Percorso {
    int limite = 20;   // the largest number a screen asks or expects: 10 or 20
    Fatti fatti = Fatti::Tutti;

    bool operator==(const Percorso&) const = default;
};

// The largest number there is: the range of a screen that keeps the numbers from 10 to 20.
inline constexpr int kLimiteMassimo = 20;

// The choice as a screen whose subject is the numbers from 10 to 20 applies it: its range stays,
// the facts still follow the class.
constexpr Percorso keepingRange(Percorso percorso)
{
    percorso.limite = kLimiteMassimo;
    return percorso;
}

// a + b crosses the ten when the units of the two addends add up to more than ten: counting on from
// either addend goes past a ten and beyond it (8 + 5, 5 + 8, 9 + 9). A sum that lands on a ten
// (7 + 3, 5 + 15) or starts from one (10 + 3) does not cross. Symmetric, so a question that shows
// b + a is judged as a + b is.
constexpr bool additionCrossesTen(int a, int b)
{
    return a % 10 + b % 10 > 10;
}

// m - s crosses the ten when the addition it undoes does, s + (m - s) = m: the units of m are fewer
// than those of s and m is not a whole ten (13 - 6 crosses; 10 - 3 and 20 - 15 undo 7 + 3 and
// 15 + 5 and do not).
constexpr bool subtractionCrossesTen(int m, int s)
{
    return additionCrossesTen(s, m - s);
}

// Whether the class's facts admit a fact that crosses the ten or not.
constexpr bool admits(Fatti fatti, bool crossesTen)
{
    switch (fatti) {
    case Fatti::SenzaPassaggio: return !crossesTen;
    case Fatti::ConPassaggio: return crossesTen;
    case Fatti::Tutti: break;
    }
    return true;
}

constexpr bool admitsAddition(const Percorso& percorso, int a, int b)
{
    return a >= 0 && b >= 0 && a + b <= percorso.limite && admits(percorso.fatti, additionCrossesTen(a, b));
}

constexpr bool admitsSubtraction(const Percorso& percorso, int m, int s)
{
    return s >= 0 && s <= m && m <= percorso.limite && admits(percorso.fatti, subtractionCrossesTen(m, s));
}

}   // namespace zelmora
