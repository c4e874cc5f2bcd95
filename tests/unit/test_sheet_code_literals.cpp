// SPDX-License-Identifier: GPL-3.0-or-later
// Codes printed at the foot of sheets: each must go on making the very same sheet and correction.
// The eight-character codes were printed before the class could choose its range and facts; the
// nine-character ones carry a class's choice. The expected texts are pinned by their first line and
// an FNV-1a checksum of the whole text, as the program made them when these codes were printed.
#include "random/SheetRandom.h"
#include "support/TextChecksum.h"
#include "worksheets/generators/PictureSheetNumbers.h"
#include "worksheets/generators/SheetCode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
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

constexpr Fatti kTutti = Fatti::Tutti;
constexpr Fatti kSenza = Fatti::SenzaPassaggio;
constexpr Fatti kCon = Fatti::ConPassaggio;

// The class's choice a code carries, and what it makes.
struct PrintedForAClass {
    Percorso percorso;
    PrintedCode printed;
};

// Sheets made for a class's choice: every addition and subtraction sheet (kinds 5, 6, 26, 28)
// under each choice of range and facts but the defaults, and every other text kind, both orders of
// the ordering sheet and the four picture sheets for a class that counts to 10 (on them the facts
// change nothing, so their codes never carry any).
// clang-format off
constexpr PrintedForAClass kPrintedForAClass[] = {
    {{20, kSenza}, {"33RCX4WCJ", 0, 5, "           ESEGUI LE ADDIZIONI", 0x36EB6319765B2B5C, 0x5257CF5741783F71}},
    {{20, kCon}, {"44YZ26YXF", 0, 5, "           ESEGUI LE ADDIZIONI", 0xE2062B12794C0251, 0xA4990E496DF12434}},
    {{10, kTutti}, {"56584GVVY", 0, 5, "           ESEGUI LE ADDIZIONI", 0x9D0EE19E76A5E859, 0x31C287D53F8E8ADC}},
    {{10, kSenza}, {"678NXAR8G", 0, 5, "           ESEGUI LE ADDIZIONI", 0xFA790534C040D980, 0xCB0B86D871AF7430}},
    {{10, kCon}, {"78CSWPWV4", 0, 5, "           ESEGUI LE ADDIZIONI", 0xC06C49A134581B74, 0x988DE97548C80029}},
    {{20, kSenza}, {"34ZXP62VM", 0, 6, "           ESEGUI LE ADDIZIONI", 0x1D9FC68F0EC950C7, 0xA9A7ACCE03134DE4}},
    {{20, kCon}, {"45FE8V5B8", 0, 6, "           ESEGUI LE ADDIZIONI", 0x60E5F73F52ACD2B6, 0x2345AC0D2DDE1089}},
    {{10, kTutti}, {"56Q7DXXWK", 0, 6, "           ESEGUI LE ADDIZIONI", 0xA73AFAFEE0075AB3, 0x98283D9844907C38}},
    {{10, kSenza}, {"67UBNAKKC", 0, 6, "           ESEGUI LE ADDIZIONI", 0x3DB1761677842FCF, 0x6861F39CC3DF3D31}},
    {{10, kCon}, {"78XSJ7ZEC", 0, 6, "           ESEGUI LE ADDIZIONI", 0x6E342E29B79B77F7, 0x6C2A747D707458C8}},
    {{20, kSenza}, {"39PUCAESA", 0, 26, "           ESEGUI LE SOTTRAZIONI", 0x07AAFC1575B61B9B, 0xA108C5537444F454}},
    {{20, kCon}, {"4ATUHCBDU", 0, 26, "           ESEGUI LE SOTTRAZIONI", 0x95C493E25F513863, 0x87819D30C5CDD66B}},
    {{10, kTutti}, {"5B9EFUBKN", 0, 26, "           ESEGUI LE SOTTRAZIONI", 0x0CD2831B89C8562F, 0x61AE485C8672605C}},
    {{10, kSenza}, {"6CH5ESEPY", 0, 26, "           ESEGUI LE SOTTRAZIONI", 0x18CAB8372CD6C821, 0x4A7D9FBBD7043AD6}},
    {{10, kCon}, {"7DN5V9JUM", 0, 26, "           ESEGUI LE SOTTRAZIONI", 0x2FDBF0181B962142, 0x825ADE963BDCBB77}},
    {{20, kSenza}, {"3A9UH35ZG", 0, 28, "           ESEGUI LE SOTTRAZIONI", 0xAD35893A85B00C1E, 0x08936AE463811161}},
    {{20, kCon}, {"4BDV2FPTF", 0, 28, "           ESEGUI LE SOTTRAZIONI", 0x367F3BDE9F267B4D, 0xACAFE126B7A86ABB}},
    {{10, kTutti}, {"5CJ473CXV", 0, 28, "           ESEGUI LE SOTTRAZIONI", 0x7E80E7DFBA927BC0, 0x3F2C633FB37C9265}},
    {{10, kSenza}, {"6CYK5REVA", 0, 28, "           ESEGUI LE SOTTRAZIONI", 0x584EB6652BA0E2C6, 0x37517EBA89883E50}},
    {{10, kCon}, {"7E887WCRA", 0, 28, "           ESEGUI LE SOTTRAZIONI", 0x7CEF390398A38603, 0xA7CFFD08B9D45FC2}},
    {{10, kTutti}, {"55F3UBTT7", 0, 2, "           COMPONI IL 10", 0x5D21D5F9D9FDD383, 0x1E5DC0BD029771BB}},
    {{10, kTutti}, {"57JZBSTV2", 0, 7, "       SCRIVI I NUMERI IN CIFRE", 0xFC4F1BF1D34E32C8, 0xDF1D7E55F6610F0C}},
    {{10, kTutti}, {"58C6ZMCXN", 0, 8, "       SCRIVI I NUMERI IN CIFRE", 0x4F4B3FFCD39349BC, 0x5213CF8A5E67317F}},
    {{10, kTutti}, {"595F8XRUU", 0, 9, "       INSERISCI I SIMBOLI   >  <  =", 0x966983016FF0BC06, 0x6E40EFA192756E98}},
    {{10, kTutti}, {"5982Y6B2X", 0, 17, "       INSERISCI IL NUMERO SUCCESSIVO", 0x8E6609E58C50E1A6, 0xF4E4CF1587AFF589}},
    {{10, kTutti}, {"5A4SQREMN", 0, 18, "       INSERISCI IL NUMERO IN MEZZO", 0xC63E89B5381082CB, 0xBA7F08680472EBE6}},
    {{10, kTutti}, {"5AW2VD4YB", 0, 23, "       INSERISCI IL NUMERO PRECEDENTE", 0xF76467D69E0CB3ED, 0x2CF11B7B72DE609F}},
    {{10, kTutti}, {"5PJSJXU7Z", 0, 14, "Ordina i numeri dal minore al maggiore", 0xEE185BFEAB2E47DA, 0xEFC9BA181C47D11A}},
    {{10, kTutti}, {"638YUMCQY", 0, 14, "Ordina i numeri dal maggiore al minore", 0x0BF9335A3B7A9CBA, 0x51B402ACC3C8959E}},
    {{10, kTutti}, {"642D3RBVP", 1, 0, "SEI ___ ", 0xCD3617A520211B93, 0}},
    {{10, kTutti}, {"644WSYVS8", 2, 0, "SETTE ___ ", 0x1E5E16F7577D3D5D, 0}},
    {{10, kTutti}, {"64ZJMPQBD", 3, 0, "0/6", 0x9F316B1F6CC8B196, 0}},
    {{10, kTutti}, {"65SU3U6CN", 4, 0, "3", 0x164B46AC4E6EB342, 0}},
};
// clang-format on

// Reads a printed code and checks that it makes the sheet it made when it was printed.
void expectTheSameSheet(const PrintedCode& printed, const Percorso& percorso, std::size_t length)
{
    SCOPED_TRACE(printed.code);
    EXPECT_EQ(std::string(printed.code).size(), length);
    const CodeReading reading = readSheetCode(printed.code);
    ASSERT_EQ(reading.error, CodeError::None);
    const SheetRecipe& recipe = *reading.recipe;
    EXPECT_EQ(recipe.picture, printed.picture);
    EXPECT_EQ(recipe.percorso, percorso);
    if (printed.picture != 0) {
        const std::string text = pictureText(recipe);
        EXPECT_EQ(text.substr(0, text.find('|')), printed.firstLine);
        EXPECT_EQ(fnv1a(text), printed.sheet);
    } else {
        EXPECT_EQ(recipe.tipoScheda, printed.tipoScheda);
        const Sheet sheet = generateSheet(recipe);
        EXPECT_EQ(firstLine(sheet.testo), printed.firstLine);
        EXPECT_EQ(fnv1a(sheet.testo), printed.sheet);
        EXPECT_EQ(fnv1a(sheet.correzione), printed.correction);
    }
    // The same recipe still gets the same code.
    EXPECT_EQ(encodeSheetCode(recipe), std::string(printed.code));
}

TEST(SheetCodeLiterals, EveryCodePrintedEarlierMakesTheSameSheetAndCorrection)
{
    // Codes printed before the choice existed stand for the program as it was.
    for (const PrintedCode& printed : kPrinted) expectTheSameSheet(printed, Percorso{}, kCodeLength);
}

TEST(SheetCodeLiterals, EveryCodePrintedForAClassMakesTheSameSheetAndCorrection)
{
    for (const PrintedForAClass& c : kPrintedForAClass) expectTheSameSheet(c.printed, c.percorso, kLongCodeLength);
}

// A sheet kind added later gets its literal codes here before its first code is printed.
TEST(SheetCodeLiterals, TheCodesForAClassCoverEverySheetAndEveryChoice)
{
    const auto pinned = [](int picture, int tipoScheda, Percorso percorso) {
        return std::any_of(std::begin(kPrintedForAClass), std::end(kPrintedForAClass), [&](const PrintedForAClass& c) {
            return c.printed.picture == picture && (picture != 0 || c.printed.tipoScheda == tipoScheda)
                   && c.percorso == percorso;
        });
    };
    const Percorso choices[] = {{20, kSenza}, {20, kCon}, {10, kTutti}, {10, kSenza}, {10, kCon}};
    for (const int kind : sheetKinds()) {
        for (const Percorso& choice : choices) {
            // The choices that make the same sheet as another share its code (percorsoOfSheet).
            if (percorsoOfSheet(0, kind, choice) != choice) continue;
            EXPECT_TRUE(pinned(0, kind, choice)) << "kind " << kind << ", limite " << choice.limite;
        }
    }
    for (int picture = 1; picture <= 4; ++picture) EXPECT_TRUE(pinned(picture, 0, {10, kTutti})) << picture;
}

}   // namespace
}   // namespace zelmora::worksheets
