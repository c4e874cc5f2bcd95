// SPDX-License-Identifier: GPL-3.0-or-later
// Codes printed at the foot of sheets made before the class could choose its range and facts: each
// must go on making the very same sheet and correction. The expected texts are pinned by their first
// line and an FNV-1a checksum of the whole text, as the program made them when these codes were
// printed.
#include "random/SheetRandom.h"
#include "support/TextChecksum.h"
#include "worksheets/generators/PictureSheetNumbers.h"
#include "worksheets/generators/SheetCode.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace zelmora::worksheets {
namespace {

using zelmora::test_support::fnv1a;

// The numbers of a picture sheet, one cell after the other, as its window shows them.
std::string pictureText(const SheetRecipe& recipe)
{
    SheetRandom random(recipe.seed);
    std::string text;
    const int limite = recipe.percorso.limite;
    if (recipe.picture <= 2) {
        for (const int n : ottoNumeriDiversi(random, limite)) text += numeroDaScrivere(n) + "|";
    } else if (recipe.picture == 3) {
        for (const AbacusBeads beads : ottoAbachi(random, limite))
            text += std::to_string(beads.decine) + "/" + std::to_string(beads.unita) + "|";
    } else {
        for (const int n : ottoNumeriDaDisegnare(random, limite)) text += std::to_string(n) + "|";
    }
    return text;
}

std::string firstLine(std::string text)
{
    while (!text.empty() && (text.front() == '\r' || text.front() == '\n')) text.erase(0, 1);
    return text.substr(0, text.find("\r\n"));
}

struct PrintedCode {
    const char* code;
    int picture;
    int tipoScheda;
    const char* firstLine;   // of the sheet; of a picture sheet, its first cell
    std::uint64_t sheet;
    std::uint64_t correction;   // 0 for a picture sheet
};

// Every text kind, the four picture sheets, the smallest and largest rows, columns and sizes, and
// the ordering sheet with few, many and no numbers in either order.
constexpr PrintedCode kPrinted[] = {
    {"2675P869", 0, 2, "           COMPONI IL 20", 0xF0C41F8F35B6AA2Bull, 0x80BEE303C248006Cull},
    {"2PFVDTF8", 0, 2, "           COMPONI IL 20", 0xC71B62B0D84E7FA3ull, 0x2E29DBCB6E502EF3ull},
    {"2XNK7SDQ", 0, 5, "           ESEGUI LE ADDIZIONI", 0xC39260290F8A0BD1ull, 0xFF6E022AE660E81Aull},
    {"2PFVDUUC", 0, 5, "           ESEGUI LE ADDIZIONI", 0x81A4C4AA2BC4DA46ull, 0xEC765F9BA9E0016Cull},
    {"3G3UKAFK", 0, 6, "           ESEGUI LE ADDIZIONI", 0x7FF7BF40113066B8ull, 0x3E857BED380F1193ull},
    {"3R7RPWF9", 0, 6, "           ESEGUI LE ADDIZIONI", 0x36AC993C9C66AA1Eull, 0x3750CA116C10453Dull},
    {"4FRMH38Z", 0, 7, "       SCRIVI I NUMERI IN CIFRE", 0xB3D67EAE973303C0ull, 0xF9CCA1F57D7E9B02ull},
    {"4SYJ8CYH", 0, 8, "       SCRIVI I NUMERI IN CIFRE", 0x0DB61C61C918B2F3ull, 0x60430A1E3A8DFE7Bull},
    {"4RJHX6PR", 0, 8, "       SCRIVI I NUMERI IN CIFRE", 0xBC4185699E11E073ull, 0xE70D52FD1D58838Eull},
    {"5KY95JRB", 0, 9, "       INSERISCI I SIMBOLI   >  <  =", 0x025A74DCF378085Bull, 0x45ED2B0018BED3A1ull},
    {"JNCE72NV", 0, 14, "Ordina i numeri dal minore al maggiore", 0x59C312A08556DFE6ull, 0x3B0DC59687044FC4ull},
    {"E5NEY57A", 0, 14, "Ordina i numeri dal maggiore al minore", 0x6561784DD2A0D058ull, 0x28A13F2EECA9D5BAull},
    {"W44DD2PR", 0, 14, "Ordina i numeri dal minore al maggiore", 0x70FD3D23A93218CAull, 0xBA6404758E7DCC68ull},
    {"A3JC8PUQ", 0, 14, "Ordina i numeri dal maggiore al minore", 0xDD4326258737F787ull, 0x1D69553C67A24553ull},
    {"6K4GX2AD", 0, 17, "       INSERISCI IL NUMERO SUCCESSIVO", 0xB40F3D2FADA3BCC4ull, 0x451EB3E81825A38Cull},
    {"6UKKT5KU", 0, 18, "       INSERISCI IL NUMERO IN MEZZO", 0x103E857005A608FAull, 0xFED3EC2F0EBD0E8Bull},
    {"7RYZJDFC", 0, 23, "       INSERISCI IL NUMERO PRECEDENTE", 0x6F35E6F5065C8CEBull, 0x59021B49D0EF2E12ull},
    {"87R2VQU4", 0, 26, "           ESEGUI LE SOTTRAZIONI", 0x93C26F602457E979ull, 0xBD2A89F611778E2Dull},
    {"99XD7PYZ", 0, 28, "           ESEGUI LE SOTTRAZIONI", 0x61681C55221C5D4Dull, 0x7154E57AC7111A54ull},
    {"8R42NTXJ", 0, 28, "           ESEGUI LE SOTTRAZIONI", 0x261D15AB017FB4D1ull, 0x198BD7646A3E72D1ull},
    {"XHDR25KC", 1, 0, "DICIOTTO ___ ", 0xD1E6EF4032E6A855ull, 0},
    {"Y6UKER49", 2, 0, "NOVE ___ ", 0x09AF3749E86A8AACull, 0},
    {"YUAETRQU", 3, 0, "1/4", 0xC800C016DA39E333ull, 0},
    {"ZGVVK4BX", 4, 0, "5", 0x975F2B2D30F9839Eull, 0},
    {"YUGAQTJU", 3, 0, "0/5", 0xFEB9631B02539B56ull, 0},
};

TEST(SheetCodeLiterals, EveryCodePrintedEarlierMakesTheSameSheetAndCorrection)
{
    for (const PrintedCode& printed : kPrinted) {
        SCOPED_TRACE(printed.code);
        const CodeReading reading = readSheetCode(printed.code);
        ASSERT_EQ(reading.error, CodeError::None);
        const SheetRecipe& recipe = *reading.recipe;
        EXPECT_EQ(recipe.picture, printed.picture);
        // Codes printed before the choice existed stand for the program as it was.
        EXPECT_EQ(recipe.percorso, Percorso{});
        if (printed.picture != 0) {
            const std::string text = pictureText(recipe);
            EXPECT_EQ(text.substr(0, text.find('|')), printed.firstLine);
            EXPECT_EQ(fnv1a(text), printed.sheet);
            continue;
        }
        EXPECT_EQ(recipe.tipoScheda, printed.tipoScheda);
        const Sheet sheet = generateSheet(recipe);
        EXPECT_EQ(firstLine(sheet.testo), printed.firstLine);
        EXPECT_EQ(fnv1a(sheet.testo), printed.sheet);
        EXPECT_EQ(fnv1a(sheet.correzione), printed.correction);
        // The same recipe still gets the same code.
        EXPECT_EQ(encodeSheetCode(recipe), std::string(printed.code));
    }
}

}   // namespace
}   // namespace zelmora::worksheets
