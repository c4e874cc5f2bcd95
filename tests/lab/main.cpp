// SPDX-License-Identifier: GPL-3.0-or-later
// Test entry point of the school lab's tests, run by scripts/with-postgres beside a server of their
// own.
#include <QCoreApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    QCoreApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
