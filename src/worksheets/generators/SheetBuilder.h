// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The scaffolding all text worksheets share: the heading block, rows of items and their line ends.
#include "worksheets/generators/SheetGenerators.h"

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

namespace zelmora::worksheets {

inline constexpr std::string_view kLineEnd = "\r\n";

// One item of a sheet: what the pupil sees and the same item solved.
struct SheetItem {
    std::string sheet;
    std::string correction;
};

// One item, as the class's range and facts allow.
using ItemDraw = SheetItem (*)(Random& random, const SheetParams& params);

// How the items of one row are laid out. A column width of 0 means the items simply follow each
// other; otherwise blanks after item j bring the row (without its indent) to width * j characters.
struct RowLayout {
    std::string_view sheetIndent;
    std::string_view correctionIndent;
    std::size_t sheetColumn = 0;
    std::size_t correctionColumn = 0;
    std::string_view rowTail;   // after the last item, in both texts
};

// A sheet kind whose rows are made of independently drawn items.
struct ItemSheetKind {
    // The heading, set in from the margin as the sheet prints it.
    std::string (*heading)(const SheetParams& params);
    ColumnsFrame frame;
    RowLayout layout;
    bool oneItemPerRow;   // true: `colonne` is not read
    ItemDraw draw;
};

// `indent` blanks, then the heading `words.*text`.
template <std::size_t indent, std::string SheetWords::*text>
std::string indentedHeading(const SheetParams& params)
{
    return std::string(indent, ' ') + params.words->*text;
}

// An empty sheet with its frame set and the heading block written: CR LF, heading, CR LF, CR LF.
Sheet startSheet(std::string_view heading, ColumnsFrame frame);

// The heading block followed by `righe` rows of items.
Sheet makeItemSheet(const ItemSheetKind& kind, Random& random, const SheetParams& params);

// CR LF CR LF: every row is followed by an empty line.
void endRow(std::string& text);

std::string join(std::initializer_list<std::string_view> pieces);
std::string blanks(std::size_t count);
// Blanks appended until `text` is at least `length` long.
void padTo(std::string& text, std::size_t length);

}   // namespace zelmora::worksheets
