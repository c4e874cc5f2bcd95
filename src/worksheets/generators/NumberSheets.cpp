// SPDX-License-Identifier: GPL-3.0-or-later
// The number sheets with independent items (kinds 7, 8, 9, 17, 18, 23): numbers in words, tens and
// units, the signs > < =, and the neighbours of a number. Numbers in the plain form unless noted.
#include "numbers/NumberLanguage.h"
#include "numbers/NumberText.h"
#include "numbers/NumberWords.h"
#include "worksheets/generators/SheetBuilder.h"

#include <algorithm>

namespace zelmora::worksheets {
namespace {

using numbers::P;
using numbers::Str;

// Every heading is set in by seven blanks.
constexpr std::size_t kHeadingIndent = 7;
constexpr auto kDigitsHeading = indentedHeading<kHeadingIndent, &SheetWords::inCifre>;

// Items that carry their own trailing blanks, after a four-blank indent in both texts.
constexpr RowLayout kIndented{"    ", "    ", 0, 0, ""};

// The words of 0 to 19 are plain ASCII capitals; only those letters are lowered.
std::string lowerAscii(std::string text)
{
    for (char& ch : text) {
        if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
    }
    return text;
}

// 0 to 19 (20 is never asked here), or 0 to the class's limite below that.
int upToLimite(Random& random, const Percorso& percorso)
{
    return draw(random, std::min(20, percorso.limite + 1));
}

SheetItem wordsItem(Random& random, const SheetParams& params)
{
    const Percorso& percorso = params.percorso;
    const numbers::Language lingua = params.lingua;
    const int n = upToLimite(random, percorso);
    // Italian as it has always been written; the other languages in their small letters.
    const std::string words = lingua == numbers::Language::Italian
                                  ? lowerAscii(numbers::NumeroInLettere(n))
                                  : numbers::spokenWord(n, numbers::numberLanguage(lingua));
    return {join({words, "  _______________"}), join({words, "   ", P(n)})};
}

SheetItem tensUnitsItem(Random& random, const SheetParams& params)
{
    const Percorso& percorso = params.percorso;
    const numbers::Language lingua = params.lingua;
    const int n = draw(random, percorso.limite, 1);
    const std::string description = numbers::tensUnitsMarks(n, numbers::numberLanguage(lingua));
    return {join({description, " = _____       "}), join({description, " = ", P(n), blanks(8)})};
}

SheetItem signsItem(Random& random, const SheetParams& params)
{
    const Percorso& percorso = params.percorso;
    const int a = upToLimite(random, percorso);
    const int b = upToLimite(random, percorso);
    const std::string_view sign = a < b ? " < " : (a > b ? " > " : " = ");
    return {join({P(a), " _____ ", P(b), blanks(10)}), join({P(a), sign, P(b), blanks(10)})};
}

SheetItem nextItem(Random& random, const SheetParams& params)
{
    const Percorso& percorso = params.percorso;
    const int n = draw(random, percorso.limite, 1);
    return {join({P(n - 1), " _______ ", blanks(8)}), join({P(n - 1), " -> ", P(n), "  ", blanks(8)})};
}

SheetItem middleItem(Random& random, const SheetParams& params)
{
    const Percorso& percorso = params.percorso;
    // Up to 20 in the middle, and so 21 after it, as the sheet has always been; a class that counts
    // to 10 sees no number past 10.
    const int n = percorso.limite < kLimiteMassimo ? draw(random, percorso.limite - 1, 1) : draw(random, 20, 1);
    return {join({P(n - 1), " _____ ", P(n + 1), blanks(11)}),
            join({P(n - 1), "  ", P(n), "  ", P(n + 1), blanks(11)})};
}

SheetItem previousItem(Random& random, const SheetParams& params)
{
    const Percorso& percorso = params.percorso;
    int n = draw(random, percorso.limite, 1);
    // Round tens come up more often: from 11 to 20, one time in three n drops to its ten.
    if (n >= 11 && draw(random, 3, 1) == 1) n = n / 10 * 10;
    return {join({" _____ ", P(n), blanks(8)}), join({P(n - 1), " <-- ", P(n), "  ", blanks(8)})};
}

constexpr ItemSheetKind kKind7{kDigitsHeading, ColumnsFrame::Hide, kIndented, true, wordsItem};
// Cells of 27 characters on the sheet and 30 in the correction, with no indent.
constexpr ItemSheetKind kKind8{kDigitsHeading, ColumnsFrame::Show, {"", "", 27, 30, ""}, false, tensUnitsItem};
constexpr ItemSheetKind kKind9{indentedHeading<kHeadingIndent, &SheetWords::simboli>, ColumnsFrame::Show, kIndented,
                               false, signsItem};
constexpr ItemSheetKind kKind17{indentedHeading<kHeadingIndent, &SheetWords::successivo>, ColumnsFrame::Show, kIndented,
                                false, nextItem};
constexpr ItemSheetKind kKind18{indentedHeading<kHeadingIndent, &SheetWords::inMezzo>, ColumnsFrame::Show, kIndented,
                                false, middleItem};
constexpr ItemSheetKind kKind23{indentedHeading<kHeadingIndent, &SheetWords::precedente>, ColumnsFrame::Show, kIndented,
                                false, previousItem};

}   // namespace

Sheet FaiScheda7(Random& random, const SheetParams& params)
{
    return makeItemSheet(kKind7, random, params);
}
Sheet FaiScheda8(Random& random, const SheetParams& params)
{
    return makeItemSheet(kKind8, random, params);
}
Sheet FaiScheda9(Random& random, const SheetParams& params)
{
    return makeItemSheet(kKind9, random, params);
}
Sheet faiScheda17(Random& random, const SheetParams& params)
{
    return makeItemSheet(kKind17, random, params);
}
Sheet faiScheda18(Random& random, const SheetParams& params)
{
    return makeItemSheet(kKind18, random, params);
}
Sheet FaiScheda23(Random& random, const SheetParams& params)
{
    return makeItemSheet(kKind23, random, params);
}

}   // namespace zelmora::worksheets
