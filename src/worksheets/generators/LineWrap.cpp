// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheets/generators/LineWrap.h"

#include <algorithm>
#include <cstddef>

namespace zelmora::worksheets {
namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr auto npos = std::string_view::npos;

std::string_view trimBlanks(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The position of the first `ch` at or after `from`, reusing the last answer while it still lies
// ahead: every search starts beyond the previous hit, so all searches together read the text once.
class NextOf {
public:
    NextOf(std::string_view text, char ch) : text_(text), ch_(ch), at_(text.find(ch)) {}
    std::size_t from(std::size_t pos)
    {
        if (at_ != npos && at_ < pos) at_ = text_.find(ch_, pos);
        return at_;
    }

private:
    std::string_view text_;
    char ch_;
    std::size_t at_;
};

}   // namespace

std::string SpezzaRighe(std::string_view input, int width)
{
    const std::string_view text = trimBlanks(input);
    // A line holds at most W characters counting the blank or CR that ends it. A width below 0
    // is read as 0, so that every step still makes progress.
    const std::size_t W = static_cast<std::size_t>(std::max(width, 0)) + 1;

    std::string result;
    result.reserve(text.size() + text.size() / 8 + 2 * kLineEnd.size());
    NextOf nextBlank(text, ' ');
    NextOf nextCr(text, '\r');
    // The current line is text[lineStart, pos); the text still to place starts at pos.
    std::size_t lineStart = 0;
    std::size_t pos = 0;
    const auto currentLine = [&] { return text.substr(lineStart, pos - lineStart); };
    const auto endLine = [&] {
        result += currentLine();
        result += kLineEnd;
        lineStart = pos;
    };

    for (;;) {
        const std::size_t length = pos - lineStart;
        const std::size_t cr = nextCr.from(pos);
        const std::size_t blank = nextBlank.from(pos);

        // The text's own line end fits: take everything up to and including the CR. Its LF stays
        // at the head of the text and starts the next line.
        if (cr != npos && length + (cr - pos + 1) <= W) {
            pos = cr + 1;
            result += currentLine();
            lineStart = pos;
            continue;
        }
        // No blank left: the rest goes out as it is, on a new line if it does not fit.
        if (blank == npos) {
            const std::size_t rest = text.size() - pos;
            if (length > 0 && length + rest > W) endLine();
            pos = text.size();
            endLine();
            return result;
        }
        const std::size_t word = blank - pos + 1;   // the next word and the blank after it
        if (length + word <= W) {
            pos = blank + 1;
            continue;
        }
        if (word > W) {
            // A run of W or more characters without a blank (only typed text has one). It starts
            // on a new line; on an empty line its first W characters become the line, which the
            // next round ends, and the rest of the run is then taken like any other text. So
            // every character is printed once and in order.
            // Ending the current line first also lets a CR near the head of the run be taken by
            // the first rule; the W characters placed here therefore never hold a CR.
            if (length > 0) {
                endLine();
            } else {
                pos += W;
            }
            continue;
        }
        // The word does not fit: end the line (keeping its last blank) and take the word again.
        endLine();
    }
}

}   // namespace zelmora::worksheets
