// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/FactKeyLogic.h"

#include <algorithm>
#include <charconv>
#include <functional>

namespace zelmora::fact {

namespace {

// These words become part of the keys, so changing one cuts off the answers already counted under
// it. A value outside the listed forms gives "?".
const char* formName(numbers::NumberForm form)
{
    switch (form) {
    case numbers::NumberForm::Digits: return "cifre";
    case numbers::NumberForm::Words: return "lettere";
    case numbers::NumberForm::TensUnits: return "du";
    case numbers::NumberForm::Drawing: return "disegno";
    case numbers::NumberForm::Abacus: return "abaco";
    }
    return "?";
}

std::string numbers(const std::vector<int>& values)
{
    std::string text;
    for (int value : values) {
        if (!text.empty()) text += ' ';
        text += std::to_string(value);
    }
    return text;
}

}   // namespace

// The order stays: 8+5 and 5+8 are two keys.
std::string addition(int a, int b)
{
    return std::to_string(a) + '+' + std::to_string(b);
}

std::string subtraction(int minuend, int subtrahend)
{
    return std::to_string(minuend) + '-' + std::to_string(subtrahend);
}

std::string comparison(int a, int b)
{
    return "cmp " + numbers({a, b});
}

std::string successor(int n)
{
    return "succ " + std::to_string(n);
}

std::string predecessor(int n)
{
    return "prec " + std::to_string(n);
}

std::string between(int below, int above)
{
    return "tra " + numbers({below, above});
}

// The direction counts: 7 shown in digits and asked in words is "cifre>lettere 7", the reverse
// "lettere>cifre 7".
std::string representation(numbers::NumberForm shown, numbers::NumberForm asked, int n)
{
    return std::string(formName(shown)) + '>' + formName(asked) + ' ' + std::to_string(n);
}

std::string ordering(std::vector<int> values, bool ascending)
{
    // Sorting the by-value copy makes the key independent of the order the numbers came in: 7, 3,
    // 5 ascending always gives "ord< 3 5 7". Duplicates stay.
    if (ascending)
        std::sort(values.begin(), values.end());
    else
        std::sort(values.begin(), values.end(), std::greater<>());
    return std::string(ascending ? "ord< " : "ord> ") + numbers(values);
}

std::string numberLine(int n)
{
    return "retta " + std::to_string(n);
}

bool readArithmetic(const std::string& key, Arithmetic& out)
{
    // The search starts at index 1, so a leading minus is read as part of the left number, not as
    // the operator.
    const std::size_t at = key.find_first_of("+-", 1);
    if (at == std::string::npos || at + 1 >= key.size()) return false;
    Arithmetic read;
    read.sign = key[at];
    const char* end = key.data() + key.size();
    const auto left = std::from_chars(key.data(), key.data() + at, read.left);
    const auto right = std::from_chars(key.data() + at + 1, end, read.right);
    // Both numbers must fill their whole side: "cmp 3 -5" has a minus but fails on its left part,
    // and a number too large for int fails too.
    if (left.ec != std::errc() || left.ptr != key.data() + at || right.ec != std::errc() || right.ptr != end)
        return false;
    if (read.left < 0 || read.right < 0) return false;
    // Written only on success; after a false return, `out` is as the caller left it.
    out = read;
    return true;
}

}   // namespace zelmora::fact
