// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheets/generators/PictureSheetNumbers.h"

#include "numbers/NumberWords.h"

#include <algorithm>

namespace zelmora::worksheets {

namespace {

// Eight draws of Int(r * n), each drawn again until it differs from all the earlier ones.
std::array<int, kPictureCells> ottoDiversi(Random& random, int n)
{
    std::array<int, kPictureCells> numeri{};
    for (int k = 0; k < kPictureCells; ++k) {
        const auto earlier = numeri.begin() + k;
        do numeri[static_cast<std::size_t>(k)] = draw(random, n);
        while (std::find(numeri.begin(), earlier, numeri[static_cast<std::size_t>(k)]) != earlier);
    }
    return numeri;
}

}   // namespace

std::array<int, kPictureCells> ottoNumeriDiversi(Random& random, int limite)
{
    return ottoDiversi(random, limite + 1);
}

std::string numeroDaScrivere(int numero, const numbers::NumberLanguage& language)
{
    return numbers::numberInWords(numero, language) + " ___ ";
}

std::array<AbacusBeads, kPictureCells> ottoAbachi(Random& random, int limite)
{
    std::array<AbacusBeads, kPictureCells> abachi{};
    if (limite < 20) {
        const std::array<int, kPictureCells> numeri = ottoDiversi(random, limite + 1);
        for (std::size_t k = 0; k < abachi.size(); ++k) abachi[k] = {numeri[k] / 10, numeri[k] % 10};
        return abachi;
    }
    const std::array<int, kPictureCells> unita = ottoDiversi(random, 10);
    // Each abacus has one chance in twenty of being the 20, as long as none has been.
    bool venti = false;
    for (std::size_t k = 0; k < abachi.size(); ++k) {
        if (!venti && draw(random, 20) == 1) {
            abachi[k] = {2, 0};
            venti = true;
        } else {
            abachi[k] = {draw(random, 2), unita[k]};
        }
    }
    return abachi;
}

std::array<int, kPictureCells> ottoNumeriDaDisegnare(Random& random, int limite)
{
    std::array<int, kPictureCells> numeri{};
    for (int& numero : numeri) numero = draw(random, limite, 1);
    return numeri;
}

}   // namespace zelmora::worksheets
