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

// What the settings of a code are made of. Every code printed depends on these tables, their sizes
// and the order of their values: none of them changes (docs/sheet-codes.md says how a new sheet kind
// finds room).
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
// 47 sheets, 6 rows, 6 columns, 3 sizes: a table that grew would give every printed code another sheet.
static_assert(kSettings == 5076);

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

using Digits = std::array<int, kLongCodeLength>;

// Weights length, length - 1, ..., 1 over the characters of a code of `length`, the check character
// last: distinct and not zero modulo 31, so the weighted sum of a good code, 0 modulo 31, changes
// under any single substitution or swap of neighbours.
int weightedSum(const Digits& digits, std::size_t count, std::size_t length)
{
    int sum = 0;
    for (std::size_t i = 0; i < count; ++i) sum += static_cast<int>(length - i) * digits[i];
    return sum % static_cast<int>(kBase);
}

// The check character that brings the weighted sum of the first length - 1 digits to 0.
int checkDigit(const Digits& digits, std::size_t length)
{
    const int sum = weightedSum(digits, length - 1, length);
    return (static_cast<int>(kBase) - sum) % static_cast<int>(kBase);
}

// --- the class's choice ------------------------------------------------------------------------
// A long code holds, before the settings, the number of the class's choice the sheet was made for:
// its place in this table. The number is printed in the code, so a new choice goes at the end and
// none moves (docs/sheet-codes.md). Choice 0, the defaults, has the eight-character codes only.
constexpr std::array<Percorso, 6> kChoices{{
    {20, Fatti::Tutti},
    {20, Fatti::SenzaPassaggio},
    {20, Fatti::ConPassaggio},
    {10, Fatti::Tutti},
    {10, Fatti::SenzaPassaggio},
    {10, Fatti::ConPassaggio},
}};

int choiceOf(const Percorso& percorso)
{
    const auto at = std::find(kChoices.begin(), kChoices.end(), percorso);
    return at == kChoices.end() ? -1 : static_cast<int>(at - kChoices.begin());
}

// The first eight characters of a long code never make a good eight-character code: each value
// of the last of them that would is skipped, so a good code with a character typed after it is
// told apart from every long code. That leaves 30 values to that character, still room for every
// choice, setting and seed.
constexpr Value kLongValues = power(kBase, kPayloadLength) * (kBase - 1);
static_assert(kChoices.size() * kSettings * ((kPayloadValues / kSettings)) <= kLongValues);

// The value of the eighth character that would make the first eight a good short code.
int shortCheckOf(const Digits& digits)
{
    return checkDigit(digits, kCodeLength);
}

}   // namespace

const std::uint32_t kSeedCount = static_cast<std::uint32_t>(kPayloadValues / kSettings);

std::optional<std::string> encodeSheetCode(const SheetRecipe& r)
{
    const int slot = slotOf(r);
    const int righe = indexOf(kRighe, r.righe);
    const int dimensione = indexOf(kDimensioni, r.dimensione);
    const int choice = choiceOf(r.percorso);
    if (slot < 0 || righe < 0 || dimensione < 0 || choice < 0 || r.colonne < 1 || r.colonne > kColonne
        || r.seed >= kSeedCount)
        return std::nullopt;

    Value settings = Value(slot);
    settings = settings * kRighe.size() + Value(righe);
    settings = settings * kColonne + Value(r.colonne - 1);
    settings = settings * kDimensioni.size() + Value(dimensione);

    Digits digits{};
    std::size_t length = kCodeLength;
    if (choice == 0) {
        // The code as it has always been.
        Value payload = settings * kSeedCount + r.seed;
        for (std::size_t i = kPayloadLength; i-- > 0;) {
            digits[i] = static_cast<int>(payload % kBase);
            payload /= kBase;
        }
    } else {
        length = kLongCodeLength;
        const Value payload = (Value(choice) * kSettings + settings) * kSeedCount + r.seed;
        Value leading = payload / (kBase - 1);
        for (std::size_t i = kPayloadLength; i-- > 0;) {
            digits[i] = static_cast<int>(leading % kBase);
            leading /= kBase;
        }
        const int offset = static_cast<int>(payload % (kBase - 1));
        digits[kPayloadLength] = offset < shortCheckOf(digits) ? offset : offset + 1;
    }
    digits[length - 1] = checkDigit(digits, length);

    std::string code;
    for (std::size_t i = 0; i < length; ++i) code += kCodeAlphabet[static_cast<std::size_t>(digits[i])];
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
    params.percorso = recipe.percorso;
    return params;
}

Sheet generateSheet(const SheetRecipe& recipe, numbers::Language lingua, const SheetWords& words)
{
    SheetRandom random(recipe.seed);
    SheetParams params = paramsOf(recipe);
    params.lingua = lingua;
    params.words = &words;
    return generateSheet(recipe.tipoScheda, random, params);
}

CodeReading readSheetCode(std::string_view typed)
{
    CodeReading reading;
    Digits digits{};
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
        if (count == kLongCodeLength) {
            reading.error = CodeError::Length;
            return reading;
        }
        digits[count++] = static_cast<int>(at);
    }
    const bool isLong = count == kLongCodeLength;
    // Eight characters of a good code and one more: a character too many, not a long code.
    if ((count != kCodeLength && !isLong) || (isLong && weightedSum(digits, kCodeLength, kCodeLength) == 0)) {
        reading.error = CodeError::Length;
        return reading;
    }
    if (weightedSum(digits, count, count) != 0) {
        reading.error = CodeError::Check;
        return reading;
    }

    Value payload = 0;
    for (std::size_t i = 0; i < kPayloadLength; ++i) payload = payload * kBase + Value(digits[i]);
    Value choice = 0;
    if (isLong) {
        const int last = digits[kPayloadLength];
        payload = payload * (kBase - 1) + Value(last < shortCheckOf(digits) ? last : last - 1);
        choice = payload / kSeedCount / kSettings;
    }
    Value settings = payload / kSeedCount % kSettings;
    // Short codes past the last setting, and long ones of the defaults or past the last choice,
    // hold no sheet.
    if (payload / kSeedCount >= (isLong ? kChoices.size() : 1) * kSettings || (isLong && choice == 0)) {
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
    r.percorso = kChoices[static_cast<std::size_t>(choice)];
    reading.recipe = r;
    return reading;
}

}   // namespace zelmora::worksheets
