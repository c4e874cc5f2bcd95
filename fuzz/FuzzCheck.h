// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The properties a fuzz target checks: a property that does not hold stops the run as a crash
// would, saying which property and on what, and libFuzzer keeps the input that broke it.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace zelmora::fuzzing {

// A text in double quotes, its bytes outside printable ASCII written as \xHH.
inline std::string printable(std::string_view text)
{
    std::string out = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F && c != '"' && c != '\\') {
            out += c;
        } else {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            out += escaped;
        }
    }
    return out + "\"";
}

[[noreturn]] inline void propertyFailed(const char* property, const char* file, int line, const std::string& detail)
{
    std::fprintf(stderr, "\n%s:%d: property does not hold: %s\n  %s\n", file, line, property, detail.c_str());
    std::abort();
}

}   // namespace zelmora::fuzzing

// Checks `property`; `detail` (any expression giving a std::string) is worked out only when it fails.
#define ZELMORA_FUZZ_REQUIRE(property, detail)                                                                         \
    do {                                                                                                               \
        if (!(property)) ::zelmora::fuzzing::propertyFailed(#property, __FILE__, __LINE__, (detail));                  \
    } while (false)
