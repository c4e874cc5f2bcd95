// SPDX-License-Identifier: GPL-3.0-or-later
#include "numbers/DecimalValue.h"

#include <charconv>
#include <limits>
#include <string>

namespace zelmora::numbers {
namespace {

// Beyond these orders of magnitude a double is certainly infinite or zero (its range is about
// 10^-324 to 10^308), so such values are settled without asking the converter.
constexpr long long kHighestOrder = 400;
constexpr long long kLowestOrder = -400;

}   // namespace

double scaledDecimal(std::string_view digits, long long order, bool negative)
{
    const auto first = digits.find_first_not_of('0');
    if (first == std::string_view::npos) return 0.0;
    const auto last = digits.find_last_not_of('0');
    order -= static_cast<long long>(first);   // leading zeros only shift the point
    const std::string_view significant = digits.substr(first, last - first + 1);

    constexpr double infinity = std::numeric_limits<double>::infinity();
    double value = 0.0;
    if (order > kHighestOrder) {
        value = infinity;
    } else if (order >= kLowestOrder) {
        std::string text = "0.";
        text += significant;
        text += 'e';
        text += std::to_string(order);
        const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
        if (result.ec == std::errc::result_out_of_range) value = order > 0 ? infinity : 0.0;
    }
    if (value == 0.0) return 0.0;   // no negative zero
    return negative ? -value : value;
}

}   // namespace zelmora::numbers
