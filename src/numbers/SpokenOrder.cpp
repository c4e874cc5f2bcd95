// SPDX-License-Identifier: GPL-3.0-or-later
#include "numbers/SpokenOrder.h"

#include <algorithm>
#include <functional>

namespace zelmora::numbers {

// Words the questions on comparing, neighbours, ordering and the number line, each in an asked or
// a solved form. The asked form leaves the answer out; the solved form states it, using the same
// table of phrases.
std::string spokenComparison(int left, int right, bool solved, const SpokenPhrases& phrases)
{
    const std::string a = spokenNumber(left, phrases), b = spokenNumber(right, phrases);
    if (!solved) return fillPhrase(phrases.compareAsk, {a, b});
    return fillPhrase(left > right ? phrases.greater : left < right ? phrases.less : phrases.equal, {a, b});
}

// `numero` is the answer, so the numbers read out are worked back from it: for 13, Between names
// 12 and 14, After names 12 and Before names 14.
std::string spokenNeighbour(Neighbour kind, int numero, bool solved, const SpokenPhrases& phrases)
{
    const std::string answer = spokenTheNumber(numero, phrases);
    switch (kind) {
    case Neighbour::Between: {
        const std::string before = spokenTheNumber(numero - 1, phrases), after = spokenTheNumber(numero + 1, phrases);
        return solved ? fillPhrase(phrases.betweenSolved, {before, after, answer})
                      : fillPhrase(phrases.betweenAsk, {before, after});
    }
    case Neighbour::After: {
        const std::string before = spokenTheNumber(numero - 1, phrases);
        return solved ? fillPhrase(phrases.afterSolved, {before, answer}) : fillPhrase(phrases.afterAsk, {before});
    }
    case Neighbour::Before: break;
    }
    // The Italian "before" templates have no "di" of their own, so the number brings it, joined to
    // the article: "prima del quattordici".
    const std::string after = spokenOfTheNumber(numero + 1, phrases);
    return solved ? fillPhrase(phrases.beforeSolved, {after, answer}) : fillPhrase(phrases.beforeAsk, {after});
}

std::string spokenOrdering(std::vector<int> numbers, bool ascending, bool solved, const SpokenPhrases& phrases)
{
    const std::string& order = ascending ? phrases.smallToBig : phrases.bigToSmall;
    // The question reads the numbers in the order received, so it returns before the sort.
    // `numbers` is a by-value copy, and sorting it leaves the caller's list alone.
    if (!solved) return fillPhrase(phrases.orderAsk, {order, spokenList(numbers, phrases)});
    if (ascending)
        std::sort(numbers.begin(), numbers.end());
    else
        std::sort(numbers.begin(), numbers.end(), std::greater<>());
    return fillPhrase(phrases.orderSolved, {order, spokenList(numbers, phrases)});
}

std::string spokenNumberLine(int numero, bool solved, const SpokenPhrases& phrases)
{
    return solved ? fillPhrase(phrases.lineSolved, {spokenTheNumber(numero, phrases)}) : phrases.lineAsk;
}

}   // namespace zelmora::numbers
