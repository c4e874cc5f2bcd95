// SPDX-License-Identifier: GPL-3.0-or-later
// Test entry point of the diary tests. Run as "--diary-child=<mode> ..." it is instead a child
// that the crash and full-disk tests start (DiaryChildren.cpp).
#include <QCoreApplication>
#include <gtest/gtest.h>

#include <cstring>

namespace zelmora::testing {
int runDiaryChild(const QString& mode, const QStringList& arguments);
}   // namespace zelmora::testing

int main(int argc, char** argv)
{
    constexpr const char* kChild = "--diary-child=";
    if (argc > 1 && std::strncmp(argv[1], kChild, std::strlen(kChild)) == 0) {
        QCoreApplication app(argc, argv);
        const QStringList arguments = QCoreApplication::arguments();
        return zelmora::testing::runDiaryChild(arguments.at(1).mid(int(std::strlen(kChild))), arguments.mid(2));
    }
    testing::InitGoogleTest(&argc, argv);
    QCoreApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
