// SPDX-License-Identifier: GPL-3.0-or-later
#include "numbers/NumberWords.h"

#include <array>
#include <stdexcept>
#include <string_view>

namespace zelmora::numbers {
namespace {

// Words for 0 to 20 (index = the number; 0 writes nothing).
constexpr std::array<std::string_view, 21> kUnits = {
    "",       "UNO",         "DUE",      "TRE",        "QUATTRO", "CINQUE",  "SEI",         "SETTE",
    "OTTO",   "NOVE",        "DIECI",    "UNDICI",     "DODICI",  "TREDICI", "QUATTORDICI", "QUINDICI",
    "SEDICI", "DICIASSETTE", "DICIOTTO", "DICIANNOVE", "VENTI"};

// Tens words, index = the tens digit (2 to 9).
constexpr std::array<std::string_view, 10> kTens = {"",          "",         "VENTI",    "TRENTA",  "QUARANTA",
                                                    "CINQUANTA", "SESSANTA", "SETTANTA", "OTTANTA", "NOVANTA"};

constexpr long long kLimit = 1'000'000'000'000LL;   // the milliards group must stay below 1000

void dropLast(std::string& text, std::size_t count)
{
    text.resize(text.size() - count);
}

// One group of three digits (1 to 999), appended to the text written so far.
void appendGroup(std::string& text, long long group)
{
    long long rest = group;
    if (rest > 99) {
        const long long hundreds = rest / 100;
        rest -= 100 * hundreds;
        if (hundreds != 1) text += kUnits[static_cast<std::size_t>(hundreds)];
        text += "CENTO";
    }
    if (rest <= 20) {
        text += kUnits[static_cast<std::size_t>(rest)];
        return;
    }
    const long long tens = rest / 10;
    text += kTens[static_cast<std::size_t>(tens)];
    rest -= 10 * tens;
    // "UNO" and "OTTO" start with a vowel: the tens word loses its own (VENTUNO, TRENTOTTO).
    if (rest == 1 || rest == 8) dropLast(text, 1);
    text += kUnits[static_cast<std::size_t>(rest)];
}

// The word of the group's power; a group of exactly 1 takes the singular form.
void appendPower(std::string& text, int exponent, long long group)
{
    const bool one = group == 1;
    switch (exponent) {
    case 1:
        if (one) dropLast(text, 3);   // the "UNO" just written
        text += one ? "MILLE" : "MILA";
        break;
    case 2:
        if (one) dropLast(text, 3);
        text += one ? "UNMILIONE" : "MILIONI";
        break;
    case 3:
        if (one)
            text = "UNMILIARDO";
        else
            text += "MILIARDI";
        break;
    default: break;
    }
}

}   // namespace

std::string NumeroInLettere(long long n)
{
    if (n >= kLimit) throw std::out_of_range("NumeroInLettere: number not below 10^12");

    std::string text;
    long long power = 1'000'000'000LL;
    for (int exponent = 3; exponent >= 0; --exponent, power /= 1000) {
        const long long group = n / power;
        if (group <= 0) continue;
        appendGroup(text, group);
        appendPower(text, exponent, group);
        n -= group * power;
    }
    return text.empty() ? "ZERO" : text;
}

int MaiuscoloTasto(int keyAscii)
{
    return keyAscii >= 'a' && keyAscii <= 'z' ? keyAscii - ('a' - 'A') : keyAscii;
}

}   // namespace zelmora::numbers
