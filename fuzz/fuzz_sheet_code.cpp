// SPDX-License-Identifier: GPL-3.0-or-later
// The sheet code as a teacher types it into a worksheet window, any bytes at all. What the reader
// says of a text is worked out here a second way, from the characters alone; a code it reads makes
// a sheet within the documented ranges, is written back as the very same code, and no single
// mistyping of it (one character changed, two neighbours swapped) reads as a sheet.
#include "FuzzCheck.h"

#include "random/SheetRandom.h"
#include "worksheets/generators/PictureSheetNumbers.h"
#include "worksheets/generators/SheetCode.h"
#include "worksheets/generators/SheetGenerators.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace zelmora::worksheets {
namespace {

using fuzzing::printable;

bool isSkipped(char c)
{
    return c == ' ' || c == '-' || c == '\t';
}

char capital(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool inAlphabet(char c)
{
    return kCodeAlphabet.find(c) != std::string_view::npos;
}

// The typed text as the reader walks it: the code characters in capitals, up to the first byte
// that is none (its place), or up to a tenth code character.
struct Walk {
    std::string code;
    std::optional<std::size_t> wrongAt;
    bool tooLong = false;
};

Walk walk(std::string_view typed)
{
    Walk w;
    for (std::size_t i = 0; i < typed.size(); ++i) {
        if (isSkipped(typed[i])) continue;
        const char c = capital(typed[i]);
        if (!inAlphabet(c)) {
            w.wrongAt = i;
            break;
        }
        if (w.code.size() == kLongCodeLength) {
            w.tooLong = true;
            break;
        }
        w.code += c;
    }
    return w;
}

std::string describe(const SheetRecipe& r)
{
    return "picture " + std::to_string(r.picture) + " kind " + std::to_string(r.tipoScheda) + " rows "
           + std::to_string(r.righe) + " columns " + std::to_string(r.colonne) + " size " + std::to_string(r.dimensione)
           + " numbers " + std::to_string(r.quantiNumeri) + " seed " + std::to_string(r.seed) + " limite "
           + std::to_string(r.percorso.limite) + " facts " + std::to_string(static_cast<int>(r.percorso.fatti));
}

template <class Values>
bool among(const Values& values, int value)
{
    return std::find(std::begin(values), std::end(values), value) != std::end(values);
}

// Every field of a recipe read from a code within what the code can hold.
void checkRanges(const SheetRecipe& r, std::size_t length)
{
    const std::string what = describe(r);
    constexpr int kRighe[] = {3, 5, 10, 15, 20, 25};
    constexpr int kSizes[] = {10, 12, 14};
    ZELMORA_FUZZ_REQUIRE(r.picture >= 0 && r.picture <= 4, what);
    ZELMORA_FUZZ_REQUIRE(r.picture != 0 || among(sheetKinds(), r.tipoScheda), what);
    ZELMORA_FUZZ_REQUIRE(among(kRighe, r.righe), what);
    ZELMORA_FUZZ_REQUIRE(r.colonne >= 1 && r.colonne <= 6, what);
    ZELMORA_FUZZ_REQUIRE(among(kSizes, r.dimensione), what);
    ZELMORA_FUZZ_REQUIRE(r.quantiNumeri >= 0 && r.quantiNumeri <= 15, what);
    ZELMORA_FUZZ_REQUIRE(r.seed < kSeedCount, what);
    ZELMORA_FUZZ_REQUIRE(r.percorso.limite == 10 || r.percorso.limite == 20, what);
    const Fatti fatti = r.percorso.fatti;
    ZELMORA_FUZZ_REQUIRE(fatti == Fatti::Tutti || fatti == Fatti::SenzaPassaggio || fatti == Fatti::ConPassaggio, what);
    // Eight characters stand for the class's defaults, nine for any other choice.
    ZELMORA_FUZZ_REQUIRE((length == kCodeLength) == (r.percorso == Percorso{}), what);
}

// The sheet a code makes: a text sheet the same each time it is made from the code; the numbers
// of a picture sheet within the class's range, as each window documents them.
void checkSheet(const SheetRecipe& r)
{
    const std::string what = describe(r);
    const int limite = r.percorso.limite;
    if (r.picture == 0) {
        const Sheet first = generateSheet(r);
        const Sheet again = generateSheet(r);
        ZELMORA_FUZZ_REQUIRE(!first.testo.empty() && !first.correzione.empty(), what);
        ZELMORA_FUZZ_REQUIRE(first.testo == again.testo && first.correzione == again.correzione, what);
        return;
    }
    SheetRandom random(r.seed);
    if (r.picture <= 2) {
        const auto numbers = ottoNumeriDiversi(random, limite);
        const std::set<int> different(numbers.begin(), numbers.end());
        ZELMORA_FUZZ_REQUIRE(different.size() == numbers.size(), what);
        for (const int n : numbers) ZELMORA_FUZZ_REQUIRE(n >= 0 && n <= limite, what + " number " + std::to_string(n));
    } else if (r.picture == 3) {
        for (const AbacusBeads beads : ottoAbachi(random, limite))
            ZELMORA_FUZZ_REQUIRE(beads.decine >= 0 && beads.decine <= 2 && beads.unita >= 0 && beads.unita <= 9
                                     && beads.value() <= limite,
                                 what + " abacus " + std::to_string(beads.decine) + "/" + std::to_string(beads.unita));
    } else {
        for (const int n : ottoNumeriDaDisegnare(random, limite))
            ZELMORA_FUZZ_REQUIRE(n >= 1 && n <= limite, what + " number " + std::to_string(n));
    }
}

// One character changed to any other, or two different neighbours swapped: never a sheet.
void checkMistypings(const std::string& code)
{
    for (std::size_t i = 0; i < code.size(); ++i) {
        for (const char other : kCodeAlphabet) {
            if (other == code[i]) continue;
            std::string changed = code;
            changed[i] = other;
            ZELMORA_FUZZ_REQUIRE(!readSheetCode(changed).recipe,
                                 printable(code) + " mistyped as " + printable(changed));
        }
        if (i + 1 < code.size() && code[i] != code[i + 1]) {
            std::string swapped = code;
            std::swap(swapped[i], swapped[i + 1]);
            ZELMORA_FUZZ_REQUIRE(!readSheetCode(swapped).recipe,
                                 printable(code) + " mistyped as " + printable(swapped));
        }
    }
}

// The first eight characters of a nine-character text make a good eight-character code (its
// check character fits), whether or not a sheet has it.
bool startsWithGoodCode(const std::string& code)
{
    return code.size() == kLongCodeLength && readSheetCode(code.substr(0, kCodeLength)).error != CodeError::Check;
}

void checkReading(std::string_view typed)
{
    const CodeReading reading = readSheetCode(typed);
    const Walk w = walk(typed);
    const std::string what = printable(typed);
    ZELMORA_FUZZ_REQUIRE(reading.recipe.has_value() == (reading.error == CodeError::None), what);

    if (w.wrongAt) {
        ZELMORA_FUZZ_REQUIRE(reading.error == CodeError::Character, what);
        ZELMORA_FUZZ_REQUIRE(reading.wrongAt == *w.wrongAt, what + " wrong at " + std::to_string(reading.wrongAt));
        ZELMORA_FUZZ_REQUIRE(reading.wrongCharacter == capital(typed[*w.wrongAt]), what);
        return;
    }
    const bool badLength =
        w.tooLong || (w.code.size() != kCodeLength && w.code.size() != kLongCodeLength) || startsWithGoodCode(w.code);
    if (badLength) {
        ZELMORA_FUZZ_REQUIRE(reading.error == CodeError::Length, what);
        return;
    }
    ZELMORA_FUZZ_REQUIRE(reading.error != CodeError::Length && reading.error != CodeError::Character, what);
    if (!reading.recipe) return;

    const SheetRecipe& recipe = *reading.recipe;
    checkRanges(recipe, w.code.size());
    // The code reads back as the code it was read from.
    const std::optional<std::string> again = encodeSheetCode(recipe);
    ZELMORA_FUZZ_REQUIRE(again == w.code, what + " written back as " + printable(again.value_or("nothing")));
    checkMistypings(w.code);
    checkSheet(recipe);
}

}   // namespace
}   // namespace zelmora::worksheets

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    zelmora::worksheets::checkReading(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
