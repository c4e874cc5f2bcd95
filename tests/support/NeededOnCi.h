// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tests that print or speak for real need something outside the program: a print spooler, a
// speech server, the tools that read a PDF back. Where it is missing they are skipped on a
// developer's machine, saying why; on CI they fail instead, saying the same, so that a CI run
// cannot pass by skipping.
#include <QString>
#include <gtest/gtest.h>
#include <string>

namespace zelmora::testing {

// A CI run: the variable CI set to anything but "", "0" or "false" (as scripts/ci.sh decides).
inline bool onCi()
{
    const QString value = qEnvironmentVariable("CI").toLower();
    return !value.isEmpty() && value != QLatin1StringView("0") && value != QLatin1StringView("false");
}

}   // namespace zelmora::testing

// Ends the test where it stands: skipped with `reason`, or on CI failed with it.
#define ZELMORA_SKIP_UNLESS_CI(reason)                                                                                 \
    do {                                                                                                               \
        const std::string zelmoraMissing_ = (reason);                                                                  \
        if (::zelmora::testing::onCi())                                                                                \
            GTEST_FAIL() << zelmoraMissing_ << " (CI is set: this test may not be skipped)";                           \
        GTEST_SKIP() << zelmoraMissing_;                                                                               \
    } while (false)
