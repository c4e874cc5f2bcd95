// SPDX-License-Identifier: GPL-3.0-or-later
// Test entry point of the school lab's tests, run by scripts/with-postgres beside a server of their
// own. Run as "--lab-computer <home> <pupil id> <answers>" it is instead another computer of the
// lab (LabComputer.cpp), started by a test.
#include <QCoreApplication>
#include <gtest/gtest.h>

#include <cstring>

namespace zelmora::testing {
int runLabComputer(const QStringList& arguments);
}   // namespace zelmora::testing

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], "--lab-computer") == 0) {
        QCoreApplication app(argc, argv);
        return zelmora::testing::runLabComputer(QCoreApplication::arguments().mid(2));
    }
    testing::InitGoogleTest(&argc, argv);
    QCoreApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
