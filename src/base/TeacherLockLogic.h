// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rules of the two doors before the teacher's window, in plain C++. Without the class diary the
// door is a product a first-grader cannot work out; with the diary it is the teacher's PIN. Neither
// can be passed by trying: a few wrong answers close it for a while (the question for a minute, the
// PIN for five minutes, remembered across a restart). Times are whole seconds since the epoch.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zelmora::teacher {

// --- closed after wrong answers ----------------------------------------------------------------------

// So many wrong answers in a row close the door for so many seconds.
struct TriesRule {
    int tries;
    std::int64_t seconds;
};
inline constexpr TriesRule kQuestionRule{3, 60};
inline constexpr TriesRule kPinRule{5, 5 * 60};

// The wrong answers since the last right one (or since the door last closed), and when the door
// opens again (0: it is not closed).
struct TriesLock {
    int wrong = 0;
    std::int64_t closedUntil = 0;
    bool operator==(const TriesLock&) const = default;
};

// How long the door stays closed from `now`: never longer than the rule's time, so a clock set back
// does not keep the teacher out for hours.
std::int64_t secondsClosed(const TriesLock& lock, std::int64_t now, const TriesRule& rule);
// The lock as it stands at `now`: one that would open further off than the rule's time was closed
// before the clock was set back, and now opens the rule's time from `now`.
TriesLock atTime(const TriesLock& lock, std::int64_t now, const TriesRule& rule);
// One more wrong answer at `now`. The last one the rule allows closes the door for the rule's time
// and starts the count again; any other forgets a time gone by. An answer while the door is closed
// changes nothing.
TriesLock afterWrong(const TriesLock& lock, std::int64_t now, const TriesRule& rule);
// The answers left before the door closes.
int triesLeft(const TriesLock& lock, const TriesRule& rule);

// --- the question -------------------------------------------------------------------------------------

// The two factors are drawn as draw(random, n, k): n whole numbers from k. One from 6 to 9, the
// other from 6 to 15: products from 36 to 135, out of a first-grader's reach, and many of them.
struct FactorRange {
    int n;
    int k;
};
inline constexpr FactorRange kQuestionFactors[2] = {{4, 6}, {10, 6}};
// Every product the question may ask, each once, smallest first.
std::vector<int> questionProducts();

// --- the PIN ------------------------------------------------------------------------------------------

inline constexpr std::size_t kPinShortest = 4;
inline constexpr std::size_t kPinLongest = 8;
// From 4 to 8 digits, nothing else (no blank, no sign).
bool pinWellFormed(std::string_view pin);

// The PIN is kept only as a key drawn from it with PBKDF2 (HMAC-SHA-256), a random salt and many
// rounds, written in one line: "pbkdf2-sha256$<rounds>$<salt in hex>$<key in hex>".
inline constexpr int kRounds = 100000;         // for a new PIN
inline constexpr int kFewestRounds = 100000;   // a line with fewer is not the program's
inline constexpr int kMostRounds = 10000000;   // nor one that would keep the window busy for minutes
inline constexpr std::size_t kSaltBytes = 16;
inline constexpr std::size_t kKeyBytes = 32;

struct PinRecord {
    int rounds = kRounds;
    std::string salt;   // kSaltBytes bytes
    std::string key;    // kKeyBytes bytes
    bool operator==(const PinRecord&) const = default;
};
std::string formatPinRecord(const PinRecord& record);
// Nothing for a line that is not one the program writes: another scheme, rounds out of range, a
// salt or key of the wrong length or not in hex.
std::optional<PinRecord> parsePinRecord(std::string_view line);

// Whether two byte strings are equal, taking the same time whichever byte differs (a key compared
// byte by byte and stopped at the first difference tells how much of it was right).
bool sameBytes(std::string_view a, std::string_view b);

}   // namespace zelmora::teacher
