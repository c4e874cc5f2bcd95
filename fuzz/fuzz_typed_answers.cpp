// SPDX-License-Identifier: GPL-3.0-or-later
// The text of an answer box, any bytes at all, as the exercise screens read and judge it. Each
// reader is compared with a second reading made here another way: the digit filter with the C
// library's strtod of the digits, the lenient reading with strtod of the number it should have
// found, the words with the words of the numbers a screen asks. A number read is written back in
// digits and in words and read again.
#include "FuzzCheck.h"

#include "exercises/AnswerCheckLogic.h"
#include "numbers/NumberText.h"
#include "numbers/NumberWords.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>

namespace zelmora {
namespace {

using fuzzing::printable;

// The numbers the screens expect: from a neighbour below 0 to beyond the largest sum.
constexpr long long kLowestExpected = -3;
constexpr long long kHighestExpected = 40;

// The words a pupil types for 0 to 25, as an Italian teacher writes them in capitals.
constexpr std::array<std::string_view, 26> kWords = {
    "ZERO",        "UNO",      "DUE",      "TRE",          "QUATTRO",    "CINQUE",     "SEI",
    "SETTE",       "OTTO",     "NOVE",     "DIECI",        "UNDICI",     "DODICI",     "TREDICI",
    "QUATTORDICI", "QUINDICI", "SEDICI",   "DICIASSETTE",  "DICIOTTO",   "DICIANNOVE", "VENTI",
    "VENTUNO",     "VENTIDUE", "VENTITRE", "VENTIQUATTRO", "VENTICINQUE"};

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::string show(double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

// The digits of the text, all else dropped.
std::string digitsOf(std::string_view text)
{
    std::string digits;
    for (const char c : text)
        if (isDigit(c)) digits += c;
    return digits;
}

// The number the lenient reading should find, written out for strtod: the text without its blanks,
// then the longest start of it made of a sign, digits with at most one point, and an exponent after
// E or D with its sign and digits (none: 0). Empty when that start holds no digit.
std::string lenientNumberText(std::string_view text)
{
    std::string compact;
    for (const char c : text)
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n') compact += c;
    std::size_t i = 0;
    std::string number;
    if (i < compact.size() && (compact[i] == '+' || compact[i] == '-')) number += compact[i++];
    bool point = false;
    bool digits = false;
    for (; i < compact.size(); ++i) {
        if (isDigit(compact[i])) {
            digits = true;
        } else if (compact[i] == '.' && !point) {
            point = true;
        } else {
            break;
        }
        number += compact[i];
    }
    if (!digits) return {};
    if (i < compact.size() && std::string_view("EeDd").find(compact[i]) != std::string_view::npos) {
        std::string exponent = "e";
        ++i;
        if (i < compact.size() && (compact[i] == '+' || compact[i] == '-')) exponent += compact[i++];
        bool exponentDigits = false;
        for (; i < compact.size() && isDigit(compact[i]); ++i) {
            exponent += compact[i];
            exponentDigits = true;
        }
        if (exponentDigits) number += exponent;
    }
    return number;
}

double strtodOf(const std::string& number)
{
    return number.empty() ? 0.0 : std::strtod(number.c_str(), nullptr);
}

std::string withoutLeadingZeros(const std::string& digits)
{
    const auto first = digits.find_first_not_of('0');
    return first == std::string::npos ? "0" : digits.substr(first);
}

std::string trimmedOfSpaces(std::string_view text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

// The two readers against strtod, bit for bit but for the sign of zero, which they never give.
void checkReaders(std::string_view typed, double filtered, double lenient)
{
    const std::string what = printable(typed);
    const double digitsValue = strtodOf(digitsOf(typed));
    ZELMORA_FUZZ_REQUIRE(filtered == digitsValue,
                         what + " filtered " + show(filtered) + ", strtod " + show(digitsValue));
    ZELMORA_FUZZ_REQUIRE(!std::signbit(filtered), what);

    const std::string number = lenientNumberText(typed);
    const double expected = strtodOf(number);
    ZELMORA_FUZZ_REQUIRE(lenient == expected,
                         what + " read " + show(lenient) + ", strtod of " + printable(number) + " " + show(expected));
    ZELMORA_FUZZ_REQUIRE(lenient != 0.0 || !std::signbit(lenient), what + " read as -0");
}

// Each check against the numbers the screens ask.
void checkJudging(std::string_view typed, double lenient)
{
    const std::string what = printable(typed);
    const std::string digits = withoutLeadingZeros(digitsOf(typed));
    const std::string words = trimmedOfSpaces(typed);
    for (long long n = kLowestExpected; n <= kHighestExpected; ++n) {
        const auto expected = static_cast<double>(n);
        const bool standard = typedAnswerIsRight(AnswerCheck::Standard, typed, expected, n);
        ZELMORA_FUZZ_REQUIRE(standard == (n >= 0 && digits == std::to_string(n)), what + " for " + std::to_string(n));
        const bool value = typedAnswerIsRight(AnswerCheck::NumberValue, typed, expected, n);
        ZELMORA_FUZZ_REQUIRE(value == (lenient == expected), what + " for " + std::to_string(n));
        // Blanks are skipped wherever they stand, so trimming first changes nothing.
        ZELMORA_FUZZ_REQUIRE(typedAnswerIsRight(AnswerCheck::RawValue, typed, expected, n) == value,
                             what + " for " + std::to_string(n));
        ZELMORA_FUZZ_REQUIRE(!typedAnswerIsRight(AnswerCheck::Buttons, typed, expected, n), what);
        if (n >= 0 && n < static_cast<long long>(kWords.size())) {
            // The words alone decide: the expected number in digits plays no part.
            const bool right = typedAnswerIsRight(AnswerCheck::Words, typed, 0.5, n);
            ZELMORA_FUZZ_REQUIRE(right == (words == kWords[static_cast<std::size_t>(n)]),
                                 what + " for " + std::to_string(n));
        }
    }
}

// A whole number read from the text, written back in digits and in words, reads as itself.
void checkWrittenBack(double lenient)
{
    constexpr double kExact = 9007199254740992.0;   // 2^53: every whole number up to it is a double
    if (!(std::fabs(lenient) <= kExact) || lenient != std::trunc(lenient)) return;
    const auto n = static_cast<long long>(lenient);
    const std::string what = std::to_string(n);
    ZELMORA_FUZZ_REQUIRE(numbers::lenientNumber(numbers::P(n)) == lenient, what);
    ZELMORA_FUZZ_REQUIRE(numbers::lenientNumber(numbers::Str(n)) == lenient, what);
    ZELMORA_FUZZ_REQUIRE(numbers::digitFilterValue(numbers::P(n)) == std::fabs(lenient), what);
    ZELMORA_FUZZ_REQUIRE(typedAnswerIsRight(AnswerCheck::Standard, numbers::P(n), std::fabs(lenient), n), what);

    constexpr long long kWordsLimit = 1'000'000'000'000LL;
    if (n >= kWordsLimit) {
        bool refused = false;
        try {
            (void)numbers::NumeroInLettere(n);
        } catch (const std::out_of_range&) {
            refused = true;
        }
        ZELMORA_FUZZ_REQUIRE(refused, what + " has words");
        return;
    }
    const std::string words = numbers::NumeroInLettere(n);
    ZELMORA_FUZZ_REQUIRE(!words.empty(), what);
    for (const char c : words) ZELMORA_FUZZ_REQUIRE(c >= 'A' && c <= 'Z', what + " " + printable(words));
    ZELMORA_FUZZ_REQUIRE(typedAnswerIsRight(AnswerCheck::Words, " " + words + " ", 0, n),
                         what + " " + printable(words));
    if (n >= 0 && n + 1 < kWordsLimit)
        ZELMORA_FUZZ_REQUIRE(!typedAnswerIsRight(AnswerCheck::Words, words, 0, n + 1), what + " " + printable(words));
    if (n >= 0 && n < static_cast<long long>(kWords.size()))
        ZELMORA_FUZZ_REQUIRE(words == kWords[static_cast<std::size_t>(n)], what + " " + printable(words));
}

// The capitals the answer box puts in place of small letters as they are typed.
void checkCapitals(std::string_view typed)
{
    for (const char c : typed) {
        const int code = static_cast<unsigned char>(c);
        const int capital = numbers::MaiuscoloTasto(code);
        const bool small = code >= 'a' && code <= 'z';
        ZELMORA_FUZZ_REQUIRE(capital == (small ? code - 'a' + 'A' : code), printable(std::string(1, c)));
        ZELMORA_FUZZ_REQUIRE(numbers::MaiuscoloTasto(capital) == capital, printable(std::string(1, c)));
    }
}

}   // namespace
}   // namespace zelmora

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace zelmora;
    const std::string_view typed(reinterpret_cast<const char*>(data), size);
    const double filtered = numbers::digitFilterValue(typed);
    const double lenient = numbers::lenientNumber(typed);
    checkReaders(typed, filtered, lenient);
    checkJudging(typed, lenient);
    checkWrittenBack(lenient);
    checkCapitals(typed);
    return 0;
}
