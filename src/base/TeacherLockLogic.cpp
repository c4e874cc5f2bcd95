// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/TeacherLockLogic.h"

#include <algorithm>
#include <charconv>
#include <set>

namespace zelmora::teacher {

// The clamp does both ends at once. With closedUntil 1030 and a rule of 60 seconds, now 1000 gives
// 30 and now 1100 gives 0 rather than -70; a closedUntil of 9000 seen from 1000 gives 60. The
// rule's seconds must not be negative, since std::clamp needs its lower bound not above its upper
// one.
std::int64_t secondsClosed(const TriesLock& lock, std::int64_t now, const TriesRule& rule)
{
    return std::clamp<std::int64_t>(lock.closedUntil - now, 0, rule.seconds);
}

TriesLock atTime(const TriesLock& lock, std::int64_t now, const TriesRule& rule)
{
    TriesLock at = lock;
    // Only a time too far ahead is moved; one gone by, or 0, is the smaller of the two and stays,
    // and so does the count of wrong answers.
    at.closedUntil = std::min(lock.closedUntil, now + rule.seconds);
    return at;
}

TriesLock afterWrong(const TriesLock& lock, std::int64_t now, const TriesRule& rule)
{
    if (secondsClosed(lock, now, rule) > 0) return lock;
    // A negative count is taken as none, so it cannot give extra tries. Under the PIN's rule a
    // count of 4 becomes 5 and closes the door for 300 seconds; a count of 2 becomes 3 and leaves
    // it open.
    const int wrong = std::max(0, lock.wrong) + 1;
    if (wrong >= rule.tries) return {0, now + rule.seconds};
    return {wrong, 0};
}

int triesLeft(const TriesLock& lock, const TriesRule& rule)
{
    // Never below 1, even for a count at or past the rule's: afterWrong closes the door on the
    // next wrong answer in that case too.
    return std::max(1, rule.tries - std::max(0, lock.wrong));
}

std::vector<int> questionProducts()
{
    const auto [n1, k1] = kQuestionFactors[0];
    const auto [n2, k2] = kQuestionFactors[1];
    // The set drops repeats and sorts: 72 comes from 6 x 12, 8 x 9 and 9 x 8, and is listed once.
    std::set<int> products;
    for (int a = k1; a < k1 + n1; ++a)
        for (int b = k2; b < k2 + n2; ++b) products.insert(a * b);
    return {products.begin(), products.end()};
}

bool pinWellFormed(std::string_view pin)
{
    return pin.size() >= kPinShortest && pin.size() <= kPinLongest
           && std::all_of(pin.begin(), pin.end(), [](char c) { return c >= '0' && c <= '9'; });
}

namespace {

constexpr std::string_view kScheme = "pbkdf2-sha256";
constexpr char kSeparator = '$';
constexpr char kHexDigits[] = "0123456789abcdef";

std::string toHex(std::string_view bytes)
{
    std::string hex;
    hex.reserve(2 * bytes.size());
    for (const char c : bytes) {
        // Where char is signed, a byte from 0x80 up would be negative and its shift would index
        // before the table.
        const auto byte = static_cast<unsigned char>(c);
        hex += kHexDigits[byte >> 4];
        hex += kHexDigits[byte & 0xf];
    }
    return hex;
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Exactly `bytes` bytes written in hex, or nothing.
std::optional<std::string> fromHex(std::string_view hex, std::size_t bytes)
{
    // The exact length also keeps hex[i + 1] inside the text in the loop below.
    if (hex.size() != 2 * bytes) return std::nullopt;
    std::string out;
    out.reserve(bytes);
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const int high = hexValue(hex[i]);
        const int low = hexValue(hex[i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        // "a7" gives 10 * 16 + 7 = 167.
        out += static_cast<char>(high * 16 + low);
    }
    return out;
}

// The text up to the next separator, taken off the front of `rest`.
std::string_view field(std::string_view& rest)
{
    const std::size_t end = rest.find(kSeparator);
    const std::string_view taken = rest.substr(0, end);
    // Without a separator the whole text was taken and nothing is left; end + 1 would wrap round
    // to 0 and give the same text again.
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    return taken;
}

}   // namespace

std::string formatPinRecord(const PinRecord& record)
{
    std::string line(kScheme);
    line += kSeparator;
    line += std::to_string(record.rounds);
    line += kSeparator;
    line += toHex(record.salt);
    line += kSeparator;
    line += toHex(record.key);
    return line;
}

std::optional<PinRecord> parsePinRecord(std::string_view line)
{
    // Three separators make exactly four fields, so nothing can trail the key. The field calls
    // below each shorten rest and must stay in the order formatPinRecord writes.
    if (std::count(line.begin(), line.end(), kSeparator) != 3) return std::nullopt;
    std::string_view rest = line;
    if (field(rest) != kScheme) return std::nullopt;
    const std::string_view rounds = field(rest);
    PinRecord record;
    // Digits only: from_chars would take a sign.
    if (rounds.empty() || rounds.size() > 9 || rounds.front() == '0'
        || !std::all_of(rounds.begin(), rounds.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    // Nine digits at most, 999999999, fit a 32-bit int, so the conversion cannot overflow and its
    // result needs no check.
    std::from_chars(rounds.data(), rounds.data() + rounds.size(), record.rounds);
    if (record.rounds < kFewestRounds || record.rounds > kMostRounds) return std::nullopt;
    const auto salt = fromHex(field(rest), kSaltBytes);
    const auto key = fromHex(field(rest), kKeyBytes);
    if (!salt || !key) return std::nullopt;
    record.salt = *salt;
    record.key = *key;
    return record;
}

bool sameBytes(std::string_view a, std::string_view b)
{
    // Every byte is looked at, whatever the ones before were; only the lengths (which are no
    // secret: every key is kKeyBytes long) end it early.
    if (a.size() != b.size()) return false;
    // Gathers the differing bits of every pair with OR: once a bit is set no later byte can clear
    // it, and zero at the end means all were equal.
    unsigned char difference = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        difference |= static_cast<unsigned char>(static_cast<unsigned char>(a[i]) ^ static_cast<unsigned char>(b[i]));
    return difference == 0;
}

}   // namespace zelmora::teacher
