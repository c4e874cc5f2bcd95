// SPDX-License-Identifier: GPL-3.0-or-later
#include "numbers/NumberText.h"

#include "numbers/DecimalValue.h"

namespace zelmora::numbers {
namespace {

constexpr long long kExponentCap = 1'000'000'000LL;   // far beyond any double, far from overflow

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Blanks that the lenient reading skips wherever they stand.
bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Walks a text one character at a time, stepping over blanks unseen.
class BlankSkippingReader {
public:
    explicit BlankSkippingReader(std::string_view text) : text_(text) {}

    // The next character that is not a blank, or '\0' at the end of the text.
    char peek()
    {
        while (pos_ < text_.size() && isBlank(text_[pos_])) ++pos_;
        return pos_ < text_.size() ? text_[pos_] : '\0';
    }

    // Takes the next character if it is one of these (never matches the end of the text).
    bool take(std::string_view oneOf)
    {
        const char c = peek();
        if (c == '\0' || oneOf.find(c) == std::string_view::npos) return false;
        ++pos_;
        return true;
    }

    // Takes a sign if there is one; true for a minus.
    bool takeSign()
    {
        const bool minus = peek() == '-';
        return take("+-") && minus;
    }

    // Takes the next character if it is a digit, into digit.
    bool takeDigit(char& digit)
    {
        digit = peek();
        if (!isDigit(digit)) return false;
        ++pos_;
        return true;
    }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

// The exponent after E (or D): optional sign and digits, capped so that it cannot overflow.
long long readExponent(BlankSkippingReader& reader)
{
    const bool negative = reader.takeSign();
    long long exponent = 0;
    char digit = 0;
    while (reader.takeDigit(digit)) {
        if (exponent < kExponentCap) exponent = exponent * 10 + (digit - '0');
    }
    return negative ? -exponent : exponent;
}

}   // namespace

std::string Str(long long x)
{
    // Built in two steps: GCC 12 warns falsely (-Wrestrict) on " " + std::to_string(x) when optimising.
    std::string text = x >= 0 ? std::string(1, ' ') : std::string();
    text += std::to_string(x);
    return text;
}

std::string P(long long x)
{
    return std::to_string(x);
}

double digitFilterValue(std::string_view text)
{
    std::string digits;
    for (const char c : text) {
        if (isDigit(c)) digits += c;
    }
    return scaledDecimal(digits, static_cast<long long>(digits.size()), false);
}

double lenientNumber(std::string_view text)
{
    BlankSkippingReader reader(text);
    const bool negative = reader.takeSign();

    std::string digits;
    std::size_t wholeDigits = 0;
    bool seenPoint = false;
    for (;;) {
        char digit = 0;
        if (reader.takeDigit(digit)) {
            digits += digit;
        } else if (!seenPoint && reader.take(".")) {
            seenPoint = true;
            wholeDigits = digits.size();
        } else {
            break;
        }
    }
    if (digits.empty()) return 0.0;
    if (!seenPoint) wholeDigits = digits.size();

    long long exponent = 0;
    if (reader.take("EeDd")) exponent = readExponent(reader);
    return scaledDecimal(digits, static_cast<long long>(wholeDigits) + exponent, negative);
}

std::string trimBlanks(std::string_view text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

}   // namespace zelmora::numbers
