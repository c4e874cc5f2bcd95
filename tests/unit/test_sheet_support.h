// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Helpers for the worksheet tests: expected texts written as the sheet layouts show them (a middle
// dot for each blank), scripted draws, and a seeded source for tests over many random sheets.
#include "random/Random.h"
#include "support/ScriptedRandom.h"
#include "worksheets/generators/SheetGenerators.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace zelmora::worksheets::sheet_testing {

inline constexpr std::string_view kMiddleDot = "\u00B7";

// `shown` with every middle dot turned into a blank.
inline std::string dots(std::string_view shown)
{
    std::string text;
    for (std::size_t i = 0; i < shown.size();) {
        if (shown.substr(i, kMiddleDot.size()) == kMiddleDot) {
            text += ' ';
            i += kMiddleDot.size();
        } else {
            text += shown[i++];
        }
    }
    return text;
}

// The lines (middle dots for blanks), each closed by CR LF.
inline std::string linesText(std::initializer_list<std::string_view> lines)
{
    std::string text;
    for (const std::string_view line : lines) text += dots(line) + "\r\n";
    return text;
}

// The lines of a text that ends with CR LF; a missing final CR LF is a test failure.
inline std::vector<std::string> splitLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
        lines.push_back(text.substr(start, end - start));
    }
    EXPECT_EQ(start, text.size()) << "text does not end with CR LF";
    return lines;
}

// One scripted draw Int(r * n) + k giving `value`.
struct Draw {
    int value;
    int n;
    int k = 0;
};

// Scripted draws for one sheet; every scripted draw must be used, and no more.
class ScriptedSheetTest : public ::testing::Test {
protected:
    void script(std::initializer_list<Draw> draws) { script(std::vector<Draw>(draws)); }
    void script(const std::vector<Draw>& draws)
    {
        for (const Draw& d : draws) random.pushDraw(d.value, d.n, d.k);
    }
    void TearDown() override
    {
        EXPECT_FALSE(random.ranDry()) << "the generator drew more than scripted";
        EXPECT_EQ(random.remaining(), 0u) << "the generator drew less than scripted";
    }

    ScriptedRandom random;
};

inline SheetParams rowsAndColumns(int righe, int colonne)
{
    worksheets::SheetParams params;
    params.righe = righe;
    params.colonne = colonne;
    return params;
}

}   // namespace zelmora::worksheets::sheet_testing
