// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shared by the answer readers: the double nearest to a decimal written as digits and a scale.
#include <string_view>

namespace zelmora::numbers {

// The value of 0.<digits> x 10^order, negated when negative is set. digits holds '0'..'9' only and
// may be of any length. Values too large for a double give +-infinity, values too small give 0.
double scaledDecimal(std::string_view digits, long long order, bool negative);

}   // namespace zelmora::numbers
