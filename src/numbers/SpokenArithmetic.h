// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The spoken questions of the additions, the subtractions, the number bars and "componi il 20".
// No Qt.
#include "numbers/SpokenPhrases.h"

#include <optional>
#include <string>

namespace zelmora::numbers {

// One term of an operation; an empty one is the term the pupil finds.
using Term = std::optional<int>;

enum class Operation { Plus, Minus };

// An operation as the voice says it: its terms, an empty one asked.
struct SpokenSum {
    Term left;
    Operation operation = Operation::Plus;
    Term right;
    Term result;
};

// "sette più otto" when the result is asked; "sette più quanto fa quindici?" when a term is;
// with every term given, the solved operation "sette più otto fa quindici".
std::string spokenOperation(Term left, Operation operation, Term right, Term result,
                            const SpokenPhrases& phrases = italianPhrases());
std::string spokenOperation(const SpokenSum& sum, const SpokenPhrases& phrases = italianPhrases());

// "quanto manca a venti partendo da dodici?"; solved: "da dodici a venti mancano otto". The number
// to make is 20, or 10 for a class that counts to 10.
std::string spokenCompose20(int addendo, bool solved, int target = 20, const SpokenPhrases& phrases = italianPhrases());

}   // namespace zelmora::numbers
