// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A 64-bit FNV-1a checksum of a text: tests pin long generated texts to one literal number, so
// that any change of a byte shows.
#include <cstdint>
#include <string_view>

namespace zelmora::test_support {

inline std::uint64_t fnv1a(std::string_view text)
{
    std::uint64_t hash = 1469598103934665603ULL;
    for (const unsigned char ch : text) {
        hash ^= ch;
        hash *= 1099511628211ULL;
    }
    return hash;
}

}   // namespace zelmora::test_support
