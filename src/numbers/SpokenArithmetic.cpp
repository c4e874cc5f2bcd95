// SPDX-License-Identifier: GPL-3.0-or-later
#include "numbers/SpokenArithmetic.h"

namespace zelmora::numbers {

namespace {

// Builds the spoken text of sums and compose questions by filling templates from the phrase table
// with numbers already in words. The operation is worded first, and when there is a result that
// wording becomes %1 of a second template.
std::string term(Term value, const SpokenPhrases& phrases)
{
    return value ? spokenNumber(*value, phrases) : phrases.unknownTerm;
}

}   // namespace

std::string spokenOperation(Term left, Operation operation, Term right, Term result, const SpokenPhrases& phrases)
{
    const std::string sum = fillPhrase(operation == Operation::Plus ? phrases.plus : phrases.minus,
                                       {term(left, phrases), term(right, phrases)});
    if (!result) return sum;
    return fillPhrase(left && right ? phrases.givesResult : phrases.asksResult, {sum, spokenNumber(*result, phrases)});
}

std::string spokenOperation(const SpokenSum& sum, const SpokenPhrases& phrases)
{
    return spokenOperation(sum.left, sum.operation, sum.right, sum.result, phrases);
}

std::string spokenCompose20(int addendo, bool solved, int target, const SpokenPhrases& phrases)
{
    const int missing = target - addendo;
    const std::string from = spokenNumber(addendo, phrases), to = spokenNumber(target, phrases);
    // The question puts the target first and the solved forms put the starting number first, hence
    // the swapped arguments.
    if (!solved) return fillPhrase(phrases.composeAsk, {to, from});
    // A gap of 1 needs the singular verb: 19 to 20 gives "manca uno".
    if (missing == 1) return fillPhrase(phrases.composeSolvedOne, {from, to});
    return fillPhrase(phrases.composeSolved, {from, to, spokenNumber(missing, phrases)});
}

}   // namespace zelmora::numbers
