// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Table-test helpers for the number tests: every case row carries a name used as the test's name.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace zelmora::numbers::testing_support {

// Names a parameterised test after the `name` field of its case row.
struct CaseName {
    template <class Row>
    std::string operator()(const ::testing::TestParamInfo<Row>& info) const
    {
        return info.param.name;
    }
};

// Prints a case row by its name only (some rows hold texts hundreds of characters long).
template <class Row>
void printCaseName(const Row& row, std::ostream* os)
{
    *os << row.name;
}

}   // namespace zelmora::numbers::testing_support
