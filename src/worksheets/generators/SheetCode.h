// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The code printed at the foot of a worksheet: eight characters that say how to make the same
// sheet again (which sheet, its rows, columns and type size, and the seed of its numbers), nine
// for a sheet made for a class's own range or facts. Plain C++ (no Qt).
#include "worksheets/generators/SheetGenerators.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zelmora::worksheets {

// Digits and capitals without the ones read one for another (0 O, 1 I L). 31 symbols: a prime, so
// the check character catches every single wrong character and every swap of two neighbours.
inline constexpr std::string_view kCodeAlphabet = "23456789ABCDEFGHJKMNPQRSTUVWXYZ";
inline constexpr std::size_t kCodeLength = 8;
// The codes of the sheets made for a class's own range or facts: the eight-character codes were all
// taken by the sheets of the defaults, so these have one character more.
inline constexpr std::size_t kLongCodeLength = 9;

// Everything a sheet is made from.
struct SheetRecipe {
    int picture = 0;       // 1 to 4: the picture sheet of formStampa1..4; 0: a text sheet
    int tipoScheda = 2;    // the text sheet's kind
    int righe = 5;         // 3, 5, 10, 15, 20 or 25
    int colonne = 2;       // 1 to 6
    int dimensione = 12;   // type size in points: 10, 12 or 14
    // Kind 14 only; other kinds read back the defaults.
    int quantiNumeri = 7;   // 0 to 15
    bool ordineCrescente = true;
    std::uint32_t seed = 0;   // below kSeedCount
    // The class's range and facts, as far as the sheet depends on them (percorsoOfSheet). A code of
    // eight characters stands for the defaults.
    Percorso percorso = {};

    bool operator==(const SheetRecipe&) const = default;
};

// How many seeds a code can hold for each choice of sheet, rows, columns and size.
extern const std::uint32_t kSeedCount;

// The code of a recipe; nothing when a value is outside what a code can hold.
std::optional<std::string> encodeSheetCode(const SheetRecipe& recipe);

enum class CodeError {
    None,
    Length,      // neither eight characters nor nine; or eight of a good code and one more
    Character,   // a character outside the alphabet
    Check,       // the check character does not fit the rest
    Unknown,     // a well-formed code that no sheet has
};

struct CodeReading {
    std::optional<SheetRecipe> recipe;
    CodeError error = CodeError::None;
    char wrongCharacter = 0;   // with CodeError::Character: its first byte
    std::size_t wrongAt = 0;   // and where that byte stands in the text typed
};

// The text sheet of a recipe (picture == 0), its numbers drawn from the recipe's own seed.
SheetParams paramsOf(const SheetRecipe& recipe);
// A code holds no language: the sheet made again from it writes its words in the language given,
// its headings in `words`.
Sheet generateSheet(const SheetRecipe& recipe, numbers::Language lingua = numbers::Language::Italian,
                    const SheetWords& words = italianSheetWords());

// Reads a code as typed: small letters count as capitals; blanks and dashes are ignored.
CodeReading readSheetCode(std::string_view typed);

}   // namespace zelmora::worksheets
