// SPDX-License-Identifier: GPL-3.0-or-later
// Kind 14: rows of numbers to put in order. The sheet gives each row twice, the numbers as drawn
// and a line of answer blanks; the correction gives the numbers sorted, right-aligned.
#include "numbers/NumberText.h"
#include "worksheets/generators/SheetBuilder.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace zelmora::worksheets {
namespace {

constexpr std::size_t kFieldWidth = 6;

// Str(v) right-aligned in a field of six characters.
std::string field(int value)
{
    const std::string text = numbers::Str(value);
    return text.size() < kFieldWidth ? blanks(kFieldWidth - text.size()) + text : text;
}

}   // namespace

Sheet FaiScheda14(Random& random, const SheetParams& params)
{
    const SheetWords& words = *params.words;
    Sheet sheet =
        startSheet(params.descendingChecked ? words.ordinaDecrescente : words.ordinaCrescente, ColumnsFrame::Hide);
    std::vector<int> values;
    for (int row = 0; row < params.righe; ++row) {
        values.clear();
        for (int i = 0; i < params.quantiNumeri; ++i) {
            // 0 to 19, or 0 to the class's limite below that.
            const int v = draw(random, std::min(20, params.percorso.limite + 1));
            values.push_back(v);
            sheet.testo += join({numbers::Str(v), "    "});
        }
        endRow(sheet.testo);
        // Numeric order, repeats kept.
        if (params.ordineCrescente) {
            std::sort(values.begin(), values.end());
        } else {
            std::sort(values.begin(), values.end(), std::greater<>());
        }
        for (const int v : values) {
            sheet.testo += "______    ";
            sheet.correzione += join({field(v), "     "});
        }
        endRow(sheet.testo);
        endRow(sheet.correzione);
    }
    return sheet;
}

}   // namespace zelmora::worksheets
