// SPDX-License-Identifier: GPL-3.0-or-later
// The sheet code: every recipe it can hold comes back whole, mistyped codes are refused, a sheet
// made again from its code is the same sheet, and the footer and the sheet's random source.
#include "random/SheetRandom.h"
#include "worksheets/generators/SheetCode.h"
#include "worksheets/generators/SheetFooter.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace zelmora::worksheets {
namespace {

// Checks the round trip between a SheetRecipe and the code printed on a sheet: encodeSheetCode
// turns a recipe into text, readSheetCode turns the text back into a recipe, and generateSheet
// must then give the same sheet. textRecipes builds the grid of recipes with the default choice
// that two of the tests walk, and classChoices gives the choices that move a recipe to the longer
// code. Only kind 14 varies quantiNumeri and ordineCrescente, so each of its grid points yields
// eight recipes instead of one. The last tests fix the random values that sheets depend on and the
// exact text of the footer.
std::vector<SheetRecipe> textRecipes()
{
    std::vector<SheetRecipe> recipes;
    const std::uint32_t lastSeed = kSeedCount - 1;
    for (const int kind : sheetKinds())
        for (const int righe : {3, 5, 10, 15, 20, 25})
            for (const int colonne : {1, 2, 6})
                for (const int size : {10, 12, 14})
                    for (const std::uint32_t seed : {0u, 1u, 4'242'424u % kSeedCount, lastSeed}) {
                        SheetRecipe r{
                            .tipoScheda = kind, .righe = righe, .colonne = colonne, .dimensione = size, .seed = seed};
                        if (kind == 14)
                            for (const int quanti : {0, 3, 8, 15})
                                for (const bool up : {true, false}) {
                                    r.quantiNumeri = quanti;
                                    r.ordineCrescente = up;
                                    recipes.push_back(r);
                                }
                        else
                            recipes.push_back(r);
                    }
    return recipes;
}

TEST(SheetCode, EveryRecipeComesBackWholeFromItsCode)
{
    // textRecipes leaves picture at its default, so the picture sheets join here: 4 pictures by 3
    // seeds add 12 recipes.
    std::vector<SheetRecipe> recipes = textRecipes();
    for (int picture = 1; picture <= 4; ++picture)
        for (const std::uint32_t seed : {0u, 77u, kSeedCount - 1})
            recipes.push_back({.picture = picture, .seed = seed});
    // The codes hold millions of sheets of each setting.
    EXPECT_GT(kSeedCount, 5'000'000u);

    std::set<std::string> codes;
    for (const SheetRecipe& r : recipes) {
        const std::optional<std::string> code = encodeSheetCode(r);
        // ASSERT rather than EXPECT, because the lines below dereference the optional and must not
        // run without a code.
        ASSERT_TRUE(code.has_value()) << r.tipoScheda << " " << r.righe << " " << r.colonne << " " << r.seed;
        ASSERT_EQ(code->size(), kCodeLength);
        for (const char ch : *code) EXPECT_NE(kCodeAlphabet.find(ch), std::string_view::npos) << *code;
        codes.insert(*code);
        const CodeReading back = readSheetCode(*code);
        ASSERT_EQ(back.error, CodeError::None) << *code;
        EXPECT_EQ(*back.recipe, r) << *code;
    }
    // The count proves something only because the recipes all differ: with kSeedCount above
    // 5,000,000 the modulo leaves the seed 4,242,424 as it is, so it matches none of the other
    // three.
    EXPECT_EQ(codes.size(), recipes.size()) << "two recipes share a code";
}

TEST(SheetCode, ValuesACodeCannotHoldGiveNoCode)
{
    // Kind 5 with default settings must encode. Each kind 5 entry below then changes one field, so
    // its refusal can only come from that field.
    const SheetRecipe good{.tipoScheda = 5};
    ASSERT_TRUE(encodeSheetCode(good));
    // Several values sit just past a limit: 7 columns after 6, picture 5 after 4, 16 numbers after
    // 15, and kSeedCount itself, since the last seed is kSeedCount - 1. Four rows lie between two
    // row counts that do encode, 3 and 5.
    const std::vector<SheetRecipe> bad{
        {.tipoScheda = 3},
        {.tipoScheda = 5, .righe = 4},
        {.tipoScheda = 5, .colonne = 0},
        {.tipoScheda = 5, .colonne = 7},
        {.tipoScheda = 5, .dimensione = 18},
        {.tipoScheda = 5, .seed = kSeedCount},
        {.picture = 5},
        {.tipoScheda = 14, .quantiNumeri = 16},
    };
    for (const SheetRecipe& r : bad) EXPECT_FALSE(encodeSheetCode(r)) << r.tipoScheda << " " << r.righe;
}

// The check character makes a weighted sum a multiple of 31, with weights 8 down to 1 from left to
// right. A wrong character shifts the sum by its difference times its weight, and a swap of
// neighbours by the difference of the two characters. Both differences lie between 1 and 30 in
// size and 31 is prime, so neither shift can be a multiple of 31.
TEST(SheetCode, EverySingleWrongCharacterAndEverySwapOfNeighboursIsRefused)
{
    std::vector<std::string> codes;
    for (const SheetRecipe& r :
         {SheetRecipe{.tipoScheda = 2, .seed = 0},
          SheetRecipe{.tipoScheda = 28, .righe = 25, .colonne = 6, .dimensione = 14, .seed = kSeedCount - 1},
          SheetRecipe{.tipoScheda = 14, .quantiNumeri = 8, .ordineCrescente = false, .seed = 123'456},
          SheetRecipe{.picture = 3, .seed = 999},
          SheetRecipe{.tipoScheda = 9, .righe = 10, .colonne = 4, .seed = 31 * 31}})
        codes.push_back(*encodeSheetCode(r));
    int tried = 0;
    for (const std::string& code : codes) {
        for (std::size_t i = 0; i < code.size(); ++i) {
            for (const char other : kCodeAlphabet) {
                if (other == code[i]) continue;
                std::string typed = code;
                typed[i] = other;
                EXPECT_NE(readSheetCode(typed).error, CodeError::None) << code << " -> " << typed;
                ++tried;
            }
            // Swapping two equal neighbours gives back the good code, which must be accepted, so
            // such pairs are left out.
            if (i + 1 < code.size() && code[i] != code[i + 1]) {
                std::string swapped = code;
                std::swap(swapped[i], swapped[i + 1]);
                EXPECT_NE(readSheetCode(swapped).error, CodeError::None) << code << " -> " << swapped;
                ++tried;
            }
        }
    }
    // Guards against loops that test nothing. Five codes of 8 characters with 30 wrong characters
    // each make 1200 tries, so going above that needs at least one swap as well.
    EXPECT_GT(tried, 5 * 8 * 30);
}

// The last case builds a code whose check character fits, so that the reader gets past the check
// and has to refuse the contents. Z is character 30 of the alphabet and the weights 8 to 2 add up
// to 35: 35 * 30 = 1050 leaves 27 modulo 31, and 31 - 27 = 4 is the index of the check character.
TEST(SheetCode, ReadsWhatATeacherTypesAndSaysWhatIsWrong)
{
    const std::string code = *encodeSheetCode({.tipoScheda = 6, .seed = 4321});
    std::string lower = code;
    for (char& ch : lower)
        if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
    EXPECT_EQ(readSheetCode(lower).error, CodeError::None);
    // Spaces around the code and a hyphen between its halves must not count towards its length.
    EXPECT_EQ(readSheetCode(" " + code.substr(0, 4) + "-" + code.substr(4) + " ").error, CodeError::None);

    EXPECT_EQ(readSheetCode("").error, CodeError::Length);
    EXPECT_EQ(readSheetCode(code.substr(0, 7)).error, CodeError::Length);
    EXPECT_EQ(readSheetCode(code + "2").error, CodeError::Length);
    for (const char lookAlike : {'0', 'O', '1', 'I', 'L', '?'}) {
        // One character is replaced, not added, so the length stays right and the reader must name
        // the character itself as the error.
        const CodeReading reading = readSheetCode(code.substr(0, 3) + lookAlike + code.substr(4));
        EXPECT_EQ(reading.error, CodeError::Character);
        EXPECT_EQ(reading.wrongCharacter, lookAlike);
    }
    // The largest code with a fitting check character holds no sheet.
    EXPECT_EQ(
        readSheetCode("ZZZZZZZ" + std::string(1, kCodeAlphabet[(31 - (8 + 7 + 6 + 5 + 4 + 3 + 2) * 30 % 31) % 31]))
            .error,
        CodeError::Unknown);
}

TEST(SheetCode, ASheetMadeAgainFromItsCodeIsTheSameSheetByteForByte)
{
    for (SheetRecipe r : textRecipes()) {
        // Seeds 0, 4,242,424 and the last one remain, each with 1 and 2 columns.
        if (r.seed == 1 || r.colonne == 6) continue;   // enough cases, quicker
        const Sheet first = generateSheet(r);
        const Sheet again = generateSheet(*readSheetCode(*encodeSheetCode(r)).recipe);
        EXPECT_EQ(again.testo, first.testo);
        EXPECT_EQ(again.correzione, first.correzione);
        EXPECT_EQ(again.frameColonne, first.frameColonne);
        // Two empty sheets would also compare equal, so the comparisons above need this to mean
        // anything.
        EXPECT_FALSE(first.testo.empty());
    }
    // Another seed, another sheet.
    EXPECT_NE(generateSheet({.tipoScheda = 5, .seed = 1}).testo, generateSheet({.tipoScheda = 5, .seed = 2}).testo);
}

// Every choice a class can make, but the defaults.
std::vector<Percorso> classChoices()
{
    // Two ranges by three sets of facts make six pairs; the one equal to Percorso{} is dropped
    // because it belongs to the short codes, which leaves five.
    std::vector<Percorso> choices;
    for (const int limite : {20, 10})
        for (const Fatti fatti : {Fatti::Tutti, Fatti::SenzaPassaggio, Fatti::ConPassaggio})
            if (Percorso{limite, fatti} != Percorso{}) choices.push_back({limite, fatti});
    return choices;
}

// The encoder must keep the choice exactly as given, even on a sheet where the facts change
// nothing, such as kind 2. If it merged choices that make the same sheet, the recipe read back
// would differ and the count of distinct codes would fall short.
TEST(SheetCode, ASheetForAClassChoiceHasANineCharacterCodeThatCarriesIt)
{
    std::set<std::string> codes;
    std::size_t count = 0;
    for (const Percorso& percorso : classChoices()) {
        std::vector<SheetRecipe> recipes;
        for (const std::uint32_t seed : {0u, 4'242'424u, kSeedCount - 1}) {
            recipes.push_back({.tipoScheda = 2, .seed = seed, .percorso = percorso});
            recipes.push_back(
                {.tipoScheda = 28, .righe = 25, .colonne = 6, .dimensione = 14, .seed = seed, .percorso = percorso});
            recipes.push_back(
                {.tipoScheda = 14, .quantiNumeri = 15, .ordineCrescente = false, .seed = seed, .percorso = percorso});
            recipes.push_back({.picture = 4, .seed = seed, .percorso = percorso});
        }
        for (const SheetRecipe& r : recipes) {
            const std::optional<std::string> code = encodeSheetCode(r);
            ASSERT_TRUE(code);
            EXPECT_EQ(code->size(), kLongCodeLength);
            // Its first eight characters are never a good code of the defaults.
            EXPECT_NE(readSheetCode(code->substr(0, kCodeLength)).error, CodeError::None) << *code;
            const CodeReading back = readSheetCode(*code);
            ASSERT_EQ(back.error, CodeError::None) << *code;
            EXPECT_EQ(*back.recipe, r) << *code;
            EXPECT_EQ(generateSheet(*back.recipe).testo, generateSheet(r).testo);
            codes.insert(*code);
            ++count;
        }
    }
    EXPECT_EQ(codes.size(), count) << "two recipes share a code";
    // A choice the codes do not know gives no code.
    EXPECT_FALSE(encodeSheetCode({.tipoScheda = 5, .percorso = {15, Fatti::Tutti}}));
}

TEST(SheetCode, LongCodesRefuseEveryWrongCharacterAndSwapAndAGoodShortCodeWithOneMore)
{
    for (const Percorso& percorso : classChoices()) {
        const std::string code = *encodeSheetCode({.tipoScheda = 6, .seed = 98'765, .percorso = percorso});
        for (std::size_t i = 0; i < code.size(); ++i) {
            for (const char other : kCodeAlphabet) {
                if (other == code[i]) continue;
                std::string typed = code;
                typed[i] = other;
                EXPECT_NE(readSheetCode(typed).error, CodeError::None) << code << " -> " << typed;
            }
            if (i + 1 < code.size() && code[i] != code[i + 1]) {
                std::string swapped = code;
                std::swap(swapped[i], swapped[i + 1]);
                EXPECT_NE(readSheetCode(swapped).error, CodeError::None) << code << " -> " << swapped;
            }
        }
    }
    // Eight characters of a good code and one more is a character too many, whatever it is.
    const std::string shortCode = *encodeSheetCode({.tipoScheda = 9, .seed = 31});
    // Nine characters is also the length of a long code, so the reader has to tell the two apart.
    // The answer must be Length for each extra character, which also means that none of them turns
    // a short code into a good long one.
    for (const char extra : kCodeAlphabet) EXPECT_EQ(readSheetCode(shortCode + extra).error, CodeError::Length);
    EXPECT_EQ(readSheetCode(shortCode + "22").error, CodeError::Length);
}

TEST(SheetRandom, GivesTheSameValuesEverywhere)
{
    // SplitMix64 from 0 (its first word is E220A8397B1DCDAF): a change here changes every printed code.
    SheetRandom random(0);
    // The first word is about 0.8833108 of 2^64, which scales to 883,310.8 and is cut, not
    // rounded, to 883,310.
    EXPECT_EQ(draw(random, 1'000'000), 883'310);
    EXPECT_EQ(draw(random, 1'000'000), 431'527);
    SheetRandom other(12345);
    for (int i = 0; i < 1000; ++i) {
        const double r = other.next();
        ASSERT_GE(r, 0.0);
        // The upper end is excluded because a value of exactly 1.0 would scale to the bound of a
        // draw, one past its last result.
        ASSERT_LT(r, 1.0);
    }
    // Two calls with equal recipes must agree, so no random state may carry over from one sheet to
    // the next.
    EXPECT_EQ(generateSheet({.tipoScheda = 2, .righe = 3, .colonne = 1, .seed = 7}).correzione,
              generateSheet({.tipoScheda = 2, .righe = 3, .colonne = 1, .seed = 7}).correzione);
}

TEST(SheetFooter, ItalianDateCodeAndPages)
{
    EXPECT_EQ(italianDate(16, 12, 2026), "16 dicembre 2026");
    EXPECT_EQ(italianDate(3, 1, 2027), "3 gennaio 2027");
    // Only the first of the month takes the ordinal sign; the 3 above stays a plain number.
    EXPECT_EQ(italianDate(1, 5, 2027), "1\u00ba maggio 2027");
    // A sheet with a single page gets no page part.
    EXPECT_EQ(sheetFooter("16 dicembre 2026", "7KQ2M9XA", 1, 1), "16 dicembre 2026   codice 7KQ2M9XA");
    EXPECT_EQ(sheetFooter("16 dicembre 2026", "7KQ2M9XA", 2, 3), "16 dicembre 2026   codice 7KQ2M9XA   pagina 2 di 3");
    // With an empty code the word "codice" goes too, along with its three separating spaces, so no
    // gap is left before the page part.
    EXPECT_EQ(sheetFooter("16 dicembre 2026", "", 1, 2), "16 dicembre 2026   pagina 1 di 2");
}

}   // namespace
}   // namespace zelmora::worksheets
