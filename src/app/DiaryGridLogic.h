// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the teacher's pages of the class diary draw, without widgets: which facts make the cells of
// the addition table (0..10 + 0..10) and of the subtractions up to 20 (minuend 0..20, subtrahend
// 0..minuend), the colour of a cell for each level of mastery, how a class stands on a fact, and
// how a pupil's practice of one exercise reads on the class's page. Plain C++ (no Qt).
#include "diary/MasteryLogic.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace zelmora::diary {

// A colour as 0xRRGGBB.
using Rgb = std::uint32_t;

enum class FactTable { Addizioni, Sottrazioni };

struct FactCell {
    int row = 0;        // the first number: the first addend, or the minuend
    int column = 0;     // the second: the second addend, or the subtrahend
    std::string fact;   // its key (exercises/FactKeyLogic.h): "8+5", "13-6"
    friend bool operator==(const FactCell&, const FactCell&) = default;
};

struct TableShape {
    int rows = 0;
    int columns = 0;
};

// Rows and columns count from 0, and each holds the number it stands for: row 8, column 5 of the
// additions is 8+5.
TableShape tableShape(FactTable table);
// Every cell of the table, row by row; the subtractions make a triangle (no cell right of the
// diagonal, where the subtrahend would pass the minuend).
std::vector<FactCell> tableCells(FactTable table);

// The colour a fact's cell takes. The four stand apart in lightness too, so they read in black and
// white and to a colour-blind eye; the legend says them in words.
Rgb masteryColour(Mastery level);

// How a class stands on a fact, from how many of its pupils stand at each level (by Mastery; the
// ones who never met it are NonIncontrato): the level most pupils hold. A tie goes to the level the
// teacher should hear of first: missed, then learning, then known, then not met.
Mastery classLevel(const std::array<int, kMasteryLevels>& pupils);
// The share of the class that knows it, in whole percent (0 for an empty class).
int knownPercent(const std::array<int, kMasteryLevels>& pupils);

// A pupil's practice of one exercise, as one cell of the class's page.
enum class Practice {
    Nessuna,   // never practised
    Poca,      // fewer than kFewQuestions questions: too few to judge
    Debole,    // under kWeakBelow percent right at the first try
    Media,     // under kGoodFrom percent
    Buona,     // kGoodFrom percent or more
};
inline constexpr int kFewQuestions = 5;
inline constexpr int kWeakBelow = 60;
inline constexpr int kGoodFrom = 85;

// Right at the first try over questions, in whole percent rounded to nearest (0 with no question).
int rightPercent(int questions, int rightAtFirstTry);
Practice practice(int questions, int rightAtFirstTry);
Rgb practiceColour(Practice level);
// The numbers of the cell when they are shown: "3 g, 40 d, 85%" (days, questions, percent right at
// the first try); empty when never practised.
std::string practiceNumbers(int days, int questions, int rightAtFirstTry);

}   // namespace zelmora::diary
