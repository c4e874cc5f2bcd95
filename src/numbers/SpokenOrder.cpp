// SPDX-License-Identifier: GPL-3.0-or-later
#include "numbers/SpokenOrder.h"

#include "numbers/SpokenNumbers.h"

#include <algorithm>
#include <functional>

namespace zelmora::numbers {

std::string spokenComparison(int left, int right, bool solved)
{
    const std::string a = spokenNumber(left), b = spokenNumber(right);
    if (!solved) return a + " \u00e8 maggiore, minore o uguale a " + b + "?";
    if (left > right) return a + " \u00e8 maggiore di " + b;
    if (left < right) return a + " \u00e8 minore di " + b;
    return a + " \u00e8 uguale a " + b;
}

std::string spokenNeighbour(Neighbour kind, int numero, bool solved)
{
    const std::string answer = withArticle(numero);
    switch (kind) {
    case Neighbour::Between: {
        const std::string between = withArticle(numero - 1) + " e " + withArticle(numero + 1);
        return solved ? "tra " + between + " c'\u00e8 " + answer : "qual \u00e8 il numero che sta tra " + between + "?";
    }
    case Neighbour::After:
        return solved ? "dopo " + withArticle(numero - 1) + " viene " + answer
                      : "qual \u00e8 il numero che viene dopo " + withArticle(numero - 1) + "?";
    case Neighbour::Before: break;
    }
    return solved ? "prima " + ofTheNumber(numero + 1) + " viene " + answer
                  : "qual \u00e8 il numero che viene prima " + ofTheNumber(numero + 1) + "?";
}

std::string spokenOrdering(std::vector<int> numbers, bool ascending, bool solved)
{
    const std::string order =
        ascending ? "dal pi\u00f9 piccolo al pi\u00f9 grande" : "dal pi\u00f9 grande al pi\u00f9 piccolo";
    if (!solved) return "metti in ordine i numeri " + order + ": " + spokenList(numbers);
    if (ascending)
        std::sort(numbers.begin(), numbers.end());
    else
        std::sort(numbers.begin(), numbers.end(), std::greater<>());
    return "i numeri in ordine " + order + ": " + spokenList(numbers);
}

std::string spokenNumberLine(int numero, bool solved)
{
    return solved ? "sulla tacca rossa va " + withArticle(numero) : "quale numero va sulla tacca rossa?";
}

}   // namespace zelmora::numbers
