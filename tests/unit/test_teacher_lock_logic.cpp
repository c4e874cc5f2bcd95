// SPDX-License-Identifier: GPL-3.0-or-later
// The doors before the teacher's window, without widgets: wrong answers close a door for the rule's
// time and no longer, even when the clock is set back; the question asks many different products, all
// out of a first-grader's reach; a PIN has 4 to 8 digits; the line the PIN is kept in reads back as
// written, and a line the program did not write is refused; keys are compared whole.
#include "base/TeacherLockLogic.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace zelmora::teacher;

namespace {

constexpr std::int64_t kNow = 1'700'000'000;

// --- closed after wrong answers ----------------------------------------------------------------------

struct WrongCase {
    const char* name;
    TriesRule rule;
    TriesLock before;
    std::int64_t at;   // seconds after kNow
    TriesLock after;
};

class AfterWrongTest : public ::testing::TestWithParam<WrongCase> {};

TEST_P(AfterWrongTest, CountsAndClosesAtTheLastTry)
{
    const WrongCase& c = GetParam();
    EXPECT_EQ(afterWrong(c.before, kNow + c.at, c.rule), c.after);
}

INSTANTIATE_TEST_SUITE_P(
    Table, AfterWrongTest,
    ::testing::Values(WrongCase{"PinFirst", kPinRule, {}, 0, {1, 0}},
                      WrongCase{"PinFourth", kPinRule, {3, 0}, 0, {4, 0}},
                      WrongCase{"PinFifthCloses", kPinRule, {4, 0}, 7, {0, kNow + 7 + 300}},
                      WrongCase{"QuestionSecond", kQuestionRule, {1, 0}, 0, {2, 0}},
                      WrongCase{"QuestionThirdCloses", kQuestionRule, {2, 0}, 0, {0, kNow + 60}},
                      // While closed nothing counts, nothing moves the time it opens.
                      WrongCase{"WhileClosed", kPinRule, {0, kNow + 100}, 0, {0, kNow + 100}},
                      // Closed until a time now gone: counting starts again, the old time is dropped.
                      WrongCase{"AfterTheLock", kPinRule, {0, kNow - 1}, 0, {1, 0}},
                      WrongCase{"ExactlyAtTheEnd", kQuestionRule, {0, kNow}, 0, {1, 0}},
                      // A count out of its range, as a hand-edited file may give.
                      WrongCase{"NegativeCount", kPinRule, {-9, 0}, 0, {1, 0}},
                      WrongCase{"CountBeyondTheRule", kPinRule, {12, 0}, 0, {0, kNow + 300}}),
    [](const auto& info) { return std::string(info.param.name); });

struct ClosedCase {
    const char* name;
    TriesRule rule;
    std::int64_t closedUntil;   // relative to kNow; 0 means none
    std::int64_t seconds;
};

class SecondsClosedTest : public ::testing::TestWithParam<ClosedCase> {};

TEST_P(SecondsClosedTest, NeverLongerThanTheRule)
{
    const ClosedCase& c = GetParam();
    const TriesLock lock{0, c.closedUntil == 0 ? 0 : kNow + c.closedUntil};
    EXPECT_EQ(secondsClosed(lock, kNow, c.rule), c.seconds);
}

INSTANTIATE_TEST_SUITE_P(Table, SecondsClosedTest,
                         ::testing::Values(ClosedCase{"Open", kPinRule, 0, 0},
                                           ClosedCase{"JustClosed", kPinRule, 300, 300},
                                           ClosedCase{"OneSecondLeft", kPinRule, 1, 1},
                                           ClosedCase{"Over", kPinRule, -1, 0},
                                           // The clock was set back an hour after the door closed.
                                           ClosedCase{"ClockSetBack", kPinRule, 3600 + 200, 300},
                                           ClosedCase{"QuestionClockSetBack", kQuestionRule, 86400, 60}),
                         [](const auto& info) { return std::string(info.param.name); });

// A clock set back after the door closed: it opens the rule's time from now, and stays so as the
// clock goes on; a lock in range is left as it is.
TEST(TriesLock, AClockSetBackMovesTheOpeningNoFurtherThanTheRulesTime)
{
    const TriesLock closedAtTen{0, kNow + 300};
    const std::int64_t setBack = kNow - 3 * 3600;
    const TriesLock moved = atTime(closedAtTen, setBack, kPinRule);
    EXPECT_EQ(moved, (TriesLock{0, setBack + 300}));
    EXPECT_EQ(atTime(moved, setBack + 299, kPinRule), moved);
    EXPECT_EQ(secondsClosed(moved, setBack + 300, kPinRule), 0);
    EXPECT_EQ(atTime(closedAtTen, kNow + 10, kPinRule), closedAtTen);
    EXPECT_EQ(atTime(TriesLock{2, 0}, kNow, kPinRule), (TriesLock{2, 0}));
}

TEST(TriesLock, FiveWrongPinsInARowCloseTheDoorOnceForFiveMinutes)
{
    TriesLock lock;
    std::vector<int> left;
    for (int i = 0; i < 5; ++i) {
        left.push_back(triesLeft(lock, kPinRule));
        EXPECT_EQ(secondsClosed(lock, kNow + i, kPinRule), 0) << i;
        lock = afterWrong(lock, kNow + i, kPinRule);
    }
    EXPECT_EQ(left, (std::vector<int>{5, 4, 3, 2, 1}));
    EXPECT_EQ(secondsClosed(lock, kNow + 4, kPinRule), 300);
    EXPECT_EQ(secondsClosed(lock, kNow + 4 + 299, kPinRule), 1);
    EXPECT_EQ(secondsClosed(lock, kNow + 4 + 300, kPinRule), 0);
    EXPECT_EQ(triesLeft(lock, kPinRule), 5);
}

// --- the question -------------------------------------------------------------------------------------

TEST(Question, AsksAtLeastThirtyDifferentProductsAllBeyondAFirstGrader)
{
    const std::vector<int> products = questionProducts();
    EXPECT_GE(products.size(), 30u);
    // 6 × 6 at the least: far past the numbers to 20 of the first year.
    ASSERT_FALSE(products.empty());
    EXPECT_EQ(products.front(), 36);
    EXPECT_EQ(products.back(), 135);
    // Three digits at most: the answer box takes three.
    EXPECT_LT(products.back(), 1000);
    EXPECT_TRUE(std::is_sorted(products.begin(), products.end()));
    EXPECT_EQ(std::adjacent_find(products.begin(), products.end()), products.end());
}

// --- the PIN ------------------------------------------------------------------------------------------

struct PinCase {
    const char* pin;
    bool wellFormed;
};

class PinFormTest : public ::testing::TestWithParam<PinCase> {};

TEST_P(PinFormTest, FourToEightDigits)
{
    EXPECT_EQ(pinWellFormed(GetParam().pin), GetParam().wellFormed) << '"' << GetParam().pin << '"';
}

INSTANTIATE_TEST_SUITE_P(Table, PinFormTest,
                         ::testing::Values(PinCase{"", false}, PinCase{"123", false}, PinCase{"1234", true},
                                           PinCase{"0000", true}, PinCase{"98765", true}, PinCase{"12345678", true},
                                           PinCase{"123456789", false}, PinCase{"12a4", false}, PinCase{" 1234", false},
                                           PinCase{"1234 ", false}, PinCase{"-1234", false}, PinCase{"+1234", false},
                                           PinCase{"12.34", false},
                                           // Arabic-Indic digits are digits to Unicode, not to the PIN.
                                           PinCase{"\xd9\xa1\xd9\xa2\xd9\xa3\xd9\xa4", false}));

PinRecord sampleRecord()
{
    PinRecord record;
    record.rounds = 123456;
    for (std::size_t i = 0; i < kSaltBytes; ++i) record.salt += static_cast<char>(0xf0 + i);
    for (std::size_t i = 0; i < kKeyBytes; ++i) record.key += static_cast<char>(i * 7);
    return record;
}

TEST(PinRecordLine, IsWrittenInOneLineAndReadsBackAsWritten)
{
    const PinRecord record = sampleRecord();
    const std::string line = formatPinRecord(record);
    EXPECT_EQ(line, "pbkdf2-sha256$123456$f0f1f2f3f4f5f6f7f8f9fafbfcfdfeff$"
                    "00070e151c232a31383f464d545b626970777e858c939aa1a8afb6bdc4cbd2d9");
    EXPECT_EQ(parsePinRecord(line), record);
    // Hex in capitals reads the same.
    std::string upper = line;
    for (char& c : upper)
        if (c >= 'a' && c <= 'f') c = static_cast<char>(c - 'a' + 'A');
    upper.replace(0, 13, "pbkdf2-sha256");
    EXPECT_EQ(parsePinRecord(upper), record);
}

struct LineCase {
    const char* name;
    std::string line;
};

class RefusedLineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(RefusedLineTest, IsNoPin)
{
    EXPECT_EQ(parsePinRecord(GetParam().line), std::nullopt) << GetParam().line;
}

const std::string kSalt = "f0f1f2f3f4f5f6f7f8f9fafbfcfdfeff";
const std::string kKey = "00070e151c232a31383f464d545b626970777e858c939aa1a8afb6bdc4cbd2d9";

INSTANTIATE_TEST_SUITE_P(
    Table, RefusedLineTest,
    ::testing::Values(LineCase{"Empty", ""}, LineCase{"PlainPin", "1234"},
                      LineCase{"OtherScheme", "pbkdf2-sha1$123456$" + kSalt + "$" + kKey},
                      LineCase{"TooFewRounds", "pbkdf2-sha256$99999$" + kSalt + "$" + kKey},
                      LineCase{"TooManyRounds", "pbkdf2-sha256$10000001$" + kSalt + "$" + kKey},
                      LineCase{"SignedRounds", "pbkdf2-sha256$+123456$" + kSalt + "$" + kKey},
                      LineCase{"LeadingZero", "pbkdf2-sha256$0123456$" + kSalt + "$" + kKey},
                      LineCase{"HugeRounds", "pbkdf2-sha256$99999999999999$" + kSalt + "$" + kKey},
                      LineCase{"NoRounds", "pbkdf2-sha256$$" + kSalt + "$" + kKey},
                      LineCase{"ShortSalt", "pbkdf2-sha256$123456$" + kSalt.substr(2) + "$" + kKey},
                      LineCase{"OddSalt", "pbkdf2-sha256$123456$" + kSalt.substr(1) + "$" + kKey},
                      LineCase{"ShortKey", "pbkdf2-sha256$123456$" + kSalt + "$" + kKey.substr(2)},
                      LineCase{"LongKey", "pbkdf2-sha256$123456$" + kSalt + "$" + kKey + "00"},
                      LineCase{"NotHex", "pbkdf2-sha256$123456$" + kSalt + "$" + kKey.substr(1) + "g"},
                      LineCase{"MissingKey", "pbkdf2-sha256$123456$" + kSalt},
                      LineCase{"ExtraField", "pbkdf2-sha256$123456$" + kSalt + "$" + kKey + "$"},
                      LineCase{"Blank", "pbkdf2-sha256$123456$" + kSalt + "$" + kKey + " "}),
    [](const auto& info) { return std::string(info.param.name); });

struct BytesCase {
    std::string a;
    std::string b;
    bool same;
};

class SameBytesTest : public ::testing::TestWithParam<BytesCase> {};

TEST_P(SameBytesTest, ComparesEveryByte)
{
    EXPECT_EQ(sameBytes(GetParam().a, GetParam().b), GetParam().same);
    EXPECT_EQ(sameBytes(GetParam().b, GetParam().a), GetParam().same);
}

INSTANTIATE_TEST_SUITE_P(Table, SameBytesTest,
                         ::testing::Values(BytesCase{"", "", true}, BytesCase{"abc", "abc", true},
                                           BytesCase{"abc", "abd", false}, BytesCase{"xbc", "abc", false},
                                           BytesCase{"abc", "ab", false}, BytesCase{"", "a", false},
                                           BytesCase{std::string("a\0c", 3), std::string("a\0c", 3), true},
                                           BytesCase{std::string("a\0c", 3), std::string("a\1c", 3), false},
                                           // Bytes that differ only in their top bit.
                                           BytesCase{std::string("\x80", 1), std::string("\0", 1), false}));

}   // namespace
