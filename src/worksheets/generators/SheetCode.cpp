// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheets/generators/SheetCode.h"

#include "random/SheetRandom.h"

#include <algorithm>
#include <array>

namespace zelmora::worksheets {

namespace {

using Value = std::uint64_t;

constexpr Value kBase = 31;
constexpr std::size_t kPayloadLength = kCodeLength - 1;

constexpr Value power(Value base, std::size_t exponent)
{
    Value result = 1;
    for (std::size_t i = 0; i < exponent; ++i) result *= base;
    return result;
}

constexpr Value kPayloadValues = power(kBase, kPayloadLength);

constexpr std::array<int, 11> kPlainKinds{2, 5, 6, 7, 8, 9, 17, 18, 23, 26, 28};
constexpr int kOrderingKind = 14;
constexpr int kMaxQuanti = 15;
constexpr int kOrderingVariants = 2 * (kMaxQuanti + 1);
constexpr int kPictureSheets = 4;
// One "sheet" slot per plain kind, per ordering variant, and per picture window.
constexpr int kSheetSlots = static_cast<int>(kPlainKinds.size()) + kOrderingVariants + kPictureSheets;

constexpr std::array<int, 6> kRighe{3, 5, 10, 15, 20, 25};
constexpr int kColonne = 6;
constexpr std::array<int, 3> kDimensioni{10, 12, 14};

constexpr Value kSettings = Value(kSheetSlots) * kRighe.size() * kColonne * kDimensioni.size();

template <std::size_t N>
int indexOf(const std::array<int, N>& values, int value)
{
    const auto at = std::find(values.begin(), values.end(), value);
    return at == values.end() ? -1 : static_cast<int>(at - values.begin());
}

int slotOf(const SheetRecipe& r)
{
    if (r.picture != 0)
        return r.picture >= 1 && r.picture <= kPictureSheets ? kSheetSlots - kPictureSheets + r.picture - 1 : -1;
    if (r.tipoScheda == kOrderingKind) {
        if (r.quantiNumeri < 0 || r.quantiNumeri > kMaxQuanti) return -1;
        return static_cast<int>(kPlainKinds.size()) + 2 * r.quantiNumeri + (r.ordineCrescente ? 0 : 1);
    }
    return indexOf(kPlainKinds, r.tipoScheda);
}

SheetRecipe recipeOfSlot(int slot)
{
    SheetRecipe r;
    const int plain = static_cast<int>(kPlainKinds.size());
    if (slot < plain) {
        r.tipoScheda = kPlainKinds[static_cast<std::size_t>(slot)];
    } else if (slot < plain + kOrderingVariants) {
        r.tipoScheda = kOrderingKind;
        r.quantiNumeri = (slot - plain) / 2;
        r.ordineCrescente = (slot - plain) % 2 == 0;
    } else {
        r.picture = slot - plain - kOrderingVariants + 1;
    }
    return r;
}

// Weights 8, 7, ..., 1 over the eight characters, the check character last: distinct and not
// zero modulo 31, so the weighted sum of a good code, 0 modulo 31, changes under any single
// substitution or swap of neighbours.
int weightedSum(const std::array<int, kCodeLength>& digits, std::size_t count)
{
    int sum = 0;
    for (std::size_t i = 0; i < count; ++i) sum += static_cast<int>(kCodeLength - i) * digits[i];
    return sum % static_cast<int>(kBase);
}

}   // namespace

const std::uint32_t kSeedCount = static_cast<std::uint32_t>(kPayloadValues / kSettings);

std::optional<std::string> encodeSheetCode(const SheetRecipe& r)
{
    const int slot = slotOf(r);
    const int righe = indexOf(kRighe, r.righe);
    const int dimensione = indexOf(kDimensioni, r.dimensione);
    if (slot < 0 || righe < 0 || dimensione < 0 || r.colonne < 1 || r.colonne > kColonne || r.seed >= kSeedCount)
        return std::nullopt;

    Value settings = Value(slot);
    settings = settings * kRighe.size() + Value(righe);
    settings = settings * kColonne + Value(r.colonne - 1);
    settings = settings * kDimensioni.size() + Value(dimensione);
    Value payload = settings * kSeedCount + r.seed;

    std::array<int, kCodeLength> digits{};
    for (std::size_t i = kPayloadLength; i-- > 0;) {
        digits[i] = static_cast<int>(payload % kBase);
        payload /= kBase;
    }
    digits[kPayloadLength] = (static_cast<int>(kBase) - weightedSum(digits, kPayloadLength)) % static_cast<int>(kBase);

    std::string code;
    for (const int d : digits) code += kCodeAlphabet[static_cast<std::size_t>(d)];
    return code;
}

SheetParams paramsOf(const SheetRecipe& recipe)
{
    SheetParams params;
    params.righe = recipe.righe;
    params.colonne = recipe.colonne;
    params.quantiNumeri = recipe.quantiNumeri;
    params.ordineCrescente = recipe.ordineCrescente;
    params.descendingChecked = !recipe.ordineCrescente;
    return params;
}

Sheet generateSheet(const SheetRecipe& recipe)
{
    SheetRandom random(recipe.seed);
    return generateSheet(recipe.tipoScheda, random, paramsOf(recipe));
}

CodeReading readSheetCode(std::string_view typed)
{
    CodeReading reading;
    std::array<int, kCodeLength> digits{};
    std::size_t count = 0;
    for (std::size_t i = 0; i < typed.size(); ++i) {
        char ch = typed[i];
        if (ch == ' ' || ch == '-' || ch == '\t') continue;
        if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
        const std::size_t at = kCodeAlphabet.find(ch);
        if (at == std::string_view::npos) {
            reading.error = CodeError::Character;
            reading.wrongCharacter = ch;
            reading.wrongAt = i;
            return reading;
        }
        if (count == kCodeLength) {
            reading.error = CodeError::Length;
            return reading;
        }
        digits[count++] = static_cast<int>(at);
    }
    if (count != kCodeLength) {
        reading.error = CodeError::Length;
        return reading;
    }
    if (weightedSum(digits, kCodeLength) != 0) {
        reading.error = CodeError::Check;
        return reading;
    }

    Value payload = 0;
    for (std::size_t i = 0; i < kPayloadLength; ++i) payload = payload * kBase + Value(digits[i]);
    Value settings = payload / kSeedCount;
    if (settings >= kSettings) {
        reading.error = CodeError::Unknown;
        return reading;
    }
    const auto seed = static_cast<std::uint32_t>(payload % kSeedCount);
    const int dimensione = static_cast<int>(settings % kDimensioni.size());
    settings /= kDimensioni.size();
    const int colonne = static_cast<int>(settings % kColonne);
    settings /= kColonne;
    const int righe = static_cast<int>(settings % kRighe.size());
    settings /= kRighe.size();

    SheetRecipe r = recipeOfSlot(static_cast<int>(settings));
    r.righe = kRighe[static_cast<std::size_t>(righe)];
    r.colonne = colonne + 1;
    r.dimensione = kDimensioni[static_cast<std::size_t>(dimensione)];
    r.seed = seed;
    reading.recipe = r;
    return reading;
}

}   // namespace zelmora::worksheets
