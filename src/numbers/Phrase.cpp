// SPDX-License-Identifier: GPL-3.0-or-later
#include "numbers/Phrase.h"

namespace zelmora::numbers {

// Copies the pattern once, putting the first word for %1 up to the ninth for %9, in any order and
// repeatedly. Inserted words are not scanned again; a % without a matching word stays as written.
std::string fillPhrase(std::string_view pattern, std::initializer_list<std::string_view> words)
{
    std::string text;
    text.reserve(pattern.size() + 32);
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        const auto index = std::size_t(next - '1');
        if (pattern[i] == '%' && next >= '1' && next <= '9' && index < words.size()) {
            text += *(words.begin() + index);
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

}   // namespace zelmora::numbers
