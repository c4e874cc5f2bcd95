// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/order/OrderLogic.h"

#include "numbers/NumberText.h"

namespace zelmora::order {

using numbers::Str;

// Holds the rules of three number exercises without any screen: comparing two numbers, finding a
// neighbour and putting a set in order. A number from drawVicino has to go unchanged to both
// domandaVicino and soluzioneVicino, or the open and the solved row won't match. Signs are
// returned as an index into kSegni, not as text.
int segnoGiusto(int primo, int secondo)
{
    if (primo > secondo) return kMaggiore;
    if (primo < secondo) return kMinore;
    return kUguale;
}

Confronto drawConfronto(Random& random, int limite)
{
    Confronto confronto;
    confronto.primoNumero = draw(random, limite, 1);
    confronto.secondoNumero = draw(random, limite, 1);
    confronto.segnoGiusto = segnoGiusto(confronto.primoNumero, confronto.secondoNumero);
    return confronto;
}

// With limite 20, Successivo draws from 1 to 20 and the other kinds from 1 to 19, so that 19 can
// still show 20 beside it.
int drawVicino(Vicino kind, Random& random, int limite)
{
    // The next number may be the limite (shown after the one before it); the other two keep both
    // neighbours in 0..limite.
    return kind == Vicino::Successivo ? draw(random, limite, 1) : draw(random, limite - 1, 1);
}

std::string domandaVicino(Vicino kind, int numero)
{
    switch (kind) {
    case Vicino::InMezzo: return Str(numero - 1) + " _______" + Str(numero + 1);
    case Vicino::Successivo: return Str(numero - 1) + " ___";
    case Vicino::Precedente: return "  ___ " + Str(numero + 1);
    }
    return {};
}

std::string soluzioneVicino(Vicino kind, int numero)
{
    switch (kind) {
    case Vicino::InMezzo: return Str(numero - 1) + " " + Str(numero) + " " + Str(numero + 1);
    case Vicino::Successivo: return Str(numero - 1) + " " + Str(numero);
    case Vicino::Precedente: return Str(numero) + "   " + Str(numero + 1);
    }
    return {};
}

std::vector<int> drawNumeriDaOrdinare(Random& random, int quanti, int limite)
{
    std::vector<int> numeri;
    // One more value than limite, with no offset, takes in 0: a limite of 20 gives 0 to 20.
    for (int i = 0; i < quanti; ++i) numeri.push_back(draw(random, limite + 1));
    return numeri;
}

bool ordineGiusto(std::span<const int> scelti, bool crescente)
{
    // Each number is compared with the one before it, so an empty or single-number sequence
    // passes. Ascending, 3, 5, 5 passes and 3, 5, 4 fails at i = 2.
    for (std::size_t i = 1; i < scelti.size(); ++i) {
        const bool wrong = crescente ? scelti[i] < scelti[i - 1] : scelti[i - 1] < scelti[i];
        if (wrong) return false;
    }
    return true;
}

}   // namespace zelmora::order
