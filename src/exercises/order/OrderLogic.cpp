// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/order/OrderLogic.h"

#include "numbers/NumberText.h"

namespace zelmora::order {

using numbers::Str;

int segnoGiusto(int primo, int secondo)
{
    if (primo > secondo) return kMaggiore;
    if (primo < secondo) return kMinore;
    return kUguale;
}

Confronto drawConfronto(Random& random)
{
    Confronto confronto;
    confronto.primoNumero = draw(random, 20, 1);
    confronto.secondoNumero = draw(random, 20, 1);
    confronto.segnoGiusto = segnoGiusto(confronto.primoNumero, confronto.secondoNumero);
    return confronto;
}

int drawVicino(Vicino kind, Random& random)
{
    // The next number may be 20 (shown after 19); the other two keep both neighbours in 0..20.
    return kind == Vicino::Successivo ? draw(random, 20, 1) : draw(random, 19, 1);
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

std::vector<int> drawNumeriDaOrdinare(Random& random, int quanti)
{
    std::vector<int> numeri;
    for (int i = 0; i < quanti; ++i) numeri.push_back(draw(random, 21));
    return numeri;
}

bool ordineGiusto(std::span<const int> scelti, bool crescente)
{
    for (std::size_t i = 1; i < scelti.size(); ++i) {
        const bool wrong = crescente ? scelti[i] < scelti[i - 1] : scelti[i - 1] < scelti[i];
        if (wrong) return false;
    }
    return true;
}

}   // namespace zelmora::order
