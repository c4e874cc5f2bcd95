// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheets/generators/SheetBuilder.h"

namespace zelmora::worksheets {

Sheet startSheet(std::string_view heading, ColumnsFrame frame)
{
    Sheet sheet;
    sheet.frameColonne = frame;
    // Both texts open with the same block, so the correction's rows start at the same line as the
    // sheet's.
    const std::string block = join({kLineEnd, heading, kLineEnd, kLineEnd});
    sheet.testo = block;
    sheet.correzione = block;
    return sheet;
}

void endRow(std::string& text)
{
    text += kLineEnd;
    text += kLineEnd;
}

Sheet makeItemSheet(const ItemSheetKind& kind, Random& random, const SheetParams& params)
{
    Sheet sheet = startSheet(kind.heading(params), kind.frame);
    const RowLayout& layout = kind.layout;
    const int items = kind.oneItemPerRow ? 1 : params.colonne;
    for (int row = 0; row < params.righe; ++row) {
        std::string sheetRow;
        std::string correctionRow;
        for (int j = 1; j <= items; ++j) {
            // One draw fills both rows, which keeps the correction matched to its sheet. Items are
            // drawn row by row, left to right; another order or an extra draw would change the
            // sheet a given seed makes.
            const SheetItem item = kind.draw(random, params);
            sheetRow += item.sheet;
            correctionRow += item.correction;
            // The target is counted from the row's start, so a long item does not shift the later
            // columns for good. With width 12, a first item of 14 characters gets no blanks, and
            // the second is still padded to 24.
            padTo(sheetRow, layout.sheetColumn * static_cast<std::size_t>(j));
            padTo(correctionRow, layout.correctionColumn * static_cast<std::size_t>(j));
        }
        sheet.testo += join({layout.sheetIndent, sheetRow, layout.rowTail});
        sheet.correzione += join({layout.correctionIndent, correctionRow, layout.rowTail});
        endRow(sheet.testo);
        endRow(sheet.correzione);
    }
    return sheet;
}

std::string join(std::initializer_list<std::string_view> pieces)
{
    std::size_t size = 0;
    for (const std::string_view piece : pieces) size += piece.size();
    std::string text;
    text.reserve(size);
    for (const std::string_view piece : pieces) text += piece;
    return text;
}

std::string blanks(std::size_t count)
{
    // Parentheses are needed: braces would select the constructor that takes a list of characters.
    return std::string(count, ' ');
}

void padTo(std::string& text, std::size_t length)
{
    // The test also guards the unsigned subtraction, which would wrap around for a longer text.
    if (text.size() < length) text.append(length - text.size(), ' ');
}

}   // namespace zelmora::worksheets
