// SPDX-License-Identifier: GPL-3.0-or-later
// The fact a question asks, as the class diary keeps it: one key for one fact whichever number is
// left blank, never one key for two facts, and keys that read back.
#include "exercises/FactKeyLogic.h"
#include "exercises/arithmetic/AdditionLogic.h"
#include "exercises/arithmetic/SubtractionLogic.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace zelmora;
using namespace zelmora::arithmetic;
using numbers::NumberForm;

// Each key is compared with a literal string, so a change to a separator, a prefix or the order of
// the numbers fails here even when writing and reading still agree with each other.
TEST(FactKeys, WrittenAsTheDiaryKeepsThem)
{
    // Both ordering rows pass 12, 3, 7 and expect the numbers sorted in the direction asked, so
    // the order in which they are handed over leaves no trace in the key.
    const struct {
        std::string key;
        const char* expected;
    } cases[] = {
        {fact::addition(8, 5), "8+5"},
        {fact::addition(0, 20), "0+20"},
        {fact::subtraction(13, 6), "13-6"},
        {fact::comparison(12, 15), "cmp 12 15"},
        {fact::successor(14), "succ 14"},
        {fact::predecessor(14), "prec 14"},
        {fact::between(13, 15), "tra 13 15"},
        {fact::representation(NumberForm::Words, NumberForm::Digits, 17), "lettere>cifre 17"},
        {fact::representation(NumberForm::Abacus, NumberForm::Words, 9), "abaco>lettere 9"},
        {fact::ordering({12, 3, 7}, true), "ord< 3 7 12"},
        {fact::ordering({12, 3, 7}, false), "ord> 12 7 3"},
        {fact::numberLine(6), "retta 6"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.key, c.expected);
}

// Every blank of an addition or subtraction asks the fact written as the exercise stands.
TEST(FactKeys, OneKeyWhicheverNumberIsBlank)
{
    const struct {
        ArithmeticExercise exercise;
        const char* fact;
    } cases[] = {
        {additionExercise({8, 5}, AdditionForm::Sum), "8+5"},
        {additionExercise({8, 5}, AdditionForm::SecondMissing), "8+5"},
        // "___ + 8 = 13": the 5 stands first.
        {additionExercise({8, 5}, AdditionForm::FirstMissing), "5+8"},
        {subtractionExercise({13, 6}, SubtractionForm::Difference), "13-6"},
        {subtractionExercise({13, 6}, SubtractionForm::SubtrahendMissing), "13-6"},
        // "13 - 7 = ___" and "___ - 7 = 6" take the difference away.
        {subtractionExercise({13, 6}, SubtractionForm::SubtrahendLast), "13-7"},
        {subtractionExercise({13, 6}, SubtractionForm::MinuendMissing), "13-7"},
    };
    // The question is printed on failure because several rows expect the same fact and the key
    // alone would not tell which form broke.
    for (const auto& c : cases) EXPECT_EQ(c.exercise.fact, c.fact) << c.exercise.question;
}

// Two different facts never share a key: every fact of every kind up to 20, each key once.
TEST(FactKeys, DifferentFactsNeverShareAKey)
{
    std::set<std::string> keys;
    std::size_t facts = 0;
    // A set's insert reports false in second when the key is already there, so a clash is named at
    // once; facts counts the attempt either way, which lets the totals be compared at the end.
    const auto add = [&](const std::string& key) {
        ++facts;
        EXPECT_TRUE(keys.insert(key).second) << key;
    };
    const NumberForm forms[] = {NumberForm::Words, NumberForm::Digits, NumberForm::TensUnits, NumberForm::Drawing,
                                NumberForm::Abacus};
    for (int a = 0; a <= 20; ++a) {
        add(fact::successor(a));
        add(fact::predecessor(a));
        add(fact::numberLine(a));
        // Direction matters: words to digits and digits to words are two facts, giving 5 * 4 = 20
        // keys for each number.
        for (const NumberForm shown : forms)
            for (const NumberForm asked : forms)
                if (shown != asked) add(fact::representation(shown, asked, a));
        for (int b = 0; b <= 20; ++b) {
            // Both orders of a pair come round, so 8+5 and 5+8 must stay two keys.
            if (a + b <= 20) add(fact::addition(a, b));
            if (b <= a) add(fact::subtraction(a, b));
            // No condition here: equal numbers are compared too, and 12 with 15 is a different
            // fact from 15 with 12.
            add(fact::comparison(a, b));
            if (b > a) add(fact::between(a, b));
        }
    }
    // The numbers must stay separated in the key: run together, 1 2 3 and 1 23 would both read
    // 123. The direction must show as well, since the first two calls differ in nothing else.
    add(fact::ordering({1, 2, 3}, true));
    add(fact::ordering({1, 2, 3}, false));
    add(fact::ordering({1, 2, 3, 4}, true));
    add(fact::ordering({1, 23}, true));
    add(fact::ordering({12, 3}, true));
    EXPECT_EQ(keys.size(), facts);
}

TEST(FactKeys, ArithmeticKeysReadBack)
{
    // The pairs go beyond the facts up to 20: 20 and 20 add up to 40, and 3 minus 20 must read
    // back although it falls below zero.
    for (int a = 0; a <= 20; ++a)
        for (int b = 0; b <= 20; ++b) {
            fact::Arithmetic read;
            // ASSERT ends the test on a failed read, so the fields are compared only after a
            // successful one.
            ASSERT_TRUE(fact::readArithmetic(fact::addition(a, b), read));
            EXPECT_EQ(read.left, a);
            EXPECT_EQ(read.sign, '+');
            EXPECT_EQ(read.right, b);
            ASSERT_TRUE(fact::readArithmetic(fact::subtraction(a, b), read));
            EXPECT_EQ(read.sign, '-');
            EXPECT_EQ(read.right, b);
        }
    fact::Arithmetic read;
    // A key is refused unless the whole of it is number, sign, number: a missing operand, a
    // trailing letter, blanks round the sign or a leading minus each make it fail, as do the other
    // kinds of fact.
    for (const char* other : {"cmp 12 15", "succ 14", "8+", "+5", "8+5x", "8 + 5", "-3-1", "", "retta 6"})
        EXPECT_FALSE(fact::readArithmetic(other, read)) << other;
}
