// SPDX-License-Identifier: GPL-3.0-or-later
#include "numbers/SpokenArithmetic.h"

#include "numbers/SpokenNumbers.h"

namespace zelmora::numbers {

namespace {

std::string term(Term value)
{
    return value ? spokenNumber(*value) : "quanto";
}

}   // namespace

std::string spokenOperation(Term left, Operation operation, Term right, Term result)
{
    const std::string sign = operation == Operation::Plus ? " pi\u00f9 " : " meno ";
    const std::string sum = term(left) + sign + term(right);
    if (!result) return sum;
    return sum + " fa " + spokenNumber(*result) + (left && right ? "" : "?");
}

std::string spokenCompose20(int addendo, bool solved, int target)
{
    const int missing = target - addendo;
    if (!solved) return "quanto manca a " + spokenNumber(target) + " partendo da " + spokenNumber(addendo) + "?";
    return "da " + spokenNumber(addendo) + " a " + spokenNumber(target) + " "
           + (missing == 1 ? "manca uno" : "mancano " + spokenNumber(missing));
}

}   // namespace zelmora::numbers
