// SPDX-License-Identifier: GPL-3.0-or-later
// The addition and subtraction sheets (kinds 2, 5, 6, 26, 28): one column grid of 27 characters,
// numbers in the signed form, one of the three numbers of each item left blank.
#include "numbers/NumberText.h"
#include "numbers/Phrase.h"
#include "random/DrawAmong.h"
#include "worksheets/generators/SheetBuilder.h"

#include <array>
#include <utility>
#include <vector>

namespace zelmora::worksheets {
namespace {

using numbers::Str;

// Every heading is set in by eleven blanks.
constexpr std::size_t kHeadingIndent = 11;
constexpr auto kAdditionsHeading = indentedHeading<kHeadingIndent, &SheetWords::addizioni>;
constexpr auto kSubtractionsHeading = indentedHeading<kHeadingIndent, &SheetWords::sottrazioni>;

constexpr std::string_view kPlus = " + ";
constexpr std::string_view kMinus = " - ";
constexpr std::string_view kBlank3 = " ___ ";
constexpr std::string_view kBlank4Open = " ____";   // the result of kinds 5 and 26
constexpr std::string_view kBlank4 = " ____ ";      // the minuend of kind 28

// Sheet rows are indented by four blanks, correction rows are not; both end with five blanks.
constexpr RowLayout kGrid{"    ", "", 27, 27, "     "};

std::string equation(const std::array<std::string, 3>& terms, std::string_view op)
{
    return join({terms[0], op, terms[1], " = ", terms[2]});
}

// "x op y = z" solved, and on the sheet with the term `hidden` (0 to 2) replaced by `blank`.
SheetItem equationItem(std::string_view op, int x, int y, int z, int hidden, std::string_view blank)
{
    const std::array<std::string, 3> solved{Str(x), Str(y), Str(z)};
    std::array<std::string, 3> asked = solved;
    asked[static_cast<std::size_t>(hidden)] = std::string(blank);
    return {equation(asked, op), equation(solved, op)};
}

// The two addends x and y of an item, all of them from 0 to `largestAddend` with a sum up to
// `largestSum`. With the defaults, the draws of the sheet as it has always been (`defaultDraw`);
// otherwise one draw among the pairs within the class's range that its facts admit, or among all
// of those within the range when the facts admit none.
template <class DefaultDraw>
std::pair<int, int> addends(Random& random, const Percorso& percorso, int largestAddend, int largestSum,
                            DefaultDraw defaultDraw)
{
    if (percorso == Percorso{}) return defaultDraw();
    std::vector<std::pair<int, int>> pairs;
    for (int x = 0; x <= largestAddend; ++x)
        for (int y = 0; y <= largestAddend && x + y <= largestSum; ++y) pairs.emplace_back(x, y);
    const Percorso inRange{percorso.limite, Fatti::Tutti};
    return drawAmong(
        random, pairs, [&](auto p) { return admitsAddition(percorso, p.first, p.second); },
        [&](auto p) { return admitsAddition(inRange, p.first, p.second); });
}

// Two addends from 0 to 10 each, the second drawn after the first.
std::pair<int, int> addendsWithinTen(Random& random, const Percorso& percorso)
{
    return addends(random, percorso, 10, 20, [&random] {
        const int a = draw(random, 11);
        return std::pair{a, draw(random, 11)};
    });
}

// The sum the items of kind 2 complete: 20, or 10 for a class that counts to 10.
int composeTarget(const Percorso& percorso)
{
    return percorso.limite < kLimiteMassimo ? 10 : 20;
}

std::string composeHeading(const SheetParams& params)
{
    return blanks(kHeadingIndent)
           + numbers::fillPhrase(params.words->componi, {std::to_string(composeTarget(params.percorso))});
}

SheetItem composeTwentyItem(Random& random, const SheetParams& params)
{
    const int target = composeTarget(params.percorso);
    const int c = draw(random, target + 1);
    return equationItem(kPlus, c, target - c, target, 1, kBlank3);
}

SheetItem sumItem(Random& random, const SheetParams& params)
{
    const Percorso& percorso = params.percorso;
    const auto [a, b] = addendsWithinTen(random, percorso);
    return equationItem(kPlus, a, b, a + b, 2, kBlank4Open);
}

// a + b - b = a: the subtraction undoes the addition, and crosses the ten when it does.
SheetItem differenceItem(Random& random, const SheetParams& params)
{
    const Percorso& percorso = params.percorso;
    const auto [a, b] = addendsWithinTen(random, percorso);
    return equationItem(kMinus, a + b, b, a, 2, kBlank4Open);
}

SheetItem additionAnyTermItem(Random& random, const SheetParams& params)
{
    const Percorso& percorso = params.percorso;
    // The total from 0 to 20, then the first addend up to it.
    const auto [a, b] = addends(random, percorso, 20, 20, [&random] {
        const int t = draw(random, 21);
        const int first = draw(random, t + 1);
        return std::pair{first, t - first};
    });
    const int p = draw(random, 3, 1);
    return equationItem(kPlus, a, b, a + b, p - 1, kBlank3);
}

SheetItem subtractionAnyTermItem(Random& random, const SheetParams& params)
{
    const Percorso& percorso = params.percorso;
    const auto [a, b] = addendsWithinTen(random, percorso);
    const int p = draw(random, 3, 1);
    return equationItem(kMinus, a + b, b, a, p - 1, p == 1 ? kBlank4 : kBlank3);
}

constexpr ItemSheetKind kKind2{composeHeading, ColumnsFrame::Unchanged, kGrid, false, composeTwentyItem};
constexpr ItemSheetKind kKind5{kAdditionsHeading, ColumnsFrame::Unchanged, kGrid, false, sumItem};
constexpr ItemSheetKind kKind6{kAdditionsHeading, ColumnsFrame::Unchanged, kGrid, false, additionAnyTermItem};
constexpr ItemSheetKind kKind26{kSubtractionsHeading, ColumnsFrame::Unchanged, kGrid, false, differenceItem};
constexpr ItemSheetKind kKind28{kSubtractionsHeading, ColumnsFrame::Unchanged, kGrid, false, subtractionAnyTermItem};

}   // namespace

Sheet FaiScheda2(Random& random, const SheetParams& params)
{
    return makeItemSheet(kKind2, random, params);
}
Sheet FaiScheda5(Random& random, const SheetParams& params)
{
    return makeItemSheet(kKind5, random, params);
}
Sheet FaiScheda6(Random& random, const SheetParams& params)
{
    return makeItemSheet(kKind6, random, params);
}
Sheet FaiScheda26(Random& random, const SheetParams& params)
{
    return makeItemSheet(kKind26, random, params);
}
Sheet FaiScheda28(Random& random, const SheetParams& params)
{
    return makeItemSheet(kKind28, random, params);
}

}   // namespace zelmora::worksheets
