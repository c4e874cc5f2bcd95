// SPDX-License-Identifier: GPL-3.0-or-later
// Another computer of the lab, as its own program: with its own home, it waits for the pupil to
// reach its copy, records answers for them and waits until they are on the server, printing each
// answer's id on a line. Exit status 0 when all were sent.
#include "DiaryTestSupport.h"
#include "LabServerFixture.h"

#include <QDir>

#include <cstdio>

namespace zelmora::testing {

int runLabComputer(const QStringList& arguments)
{
    if (arguments.size() != 3) return 2;
    const qint64 pupil = arguments[1].toLongLong();
    const int answers = arguments[2].toInt();
    diary::Diary diary;
    diary.open(QDir(arguments[0]).filePath(QStringLiteral("diario-scuola.sqlite")), QStringLiteral("zelmora"));
    if (!waitUntil([&] { return diary.findPupil(pupil).has_value(); }, 60000)) return 3;
    const diary::Session session = diary.startSession(pupil);
    for (int i = 0; i < answers; ++i) {
        const QString id = diary.record(answer(session, QStringLiteral("Form%1").arg(21 + i % 2),
                                               QStringLiteral("%1+%2").arg(i).arg(pupil % 10), i % 3 != 0));
        std::printf("%s\n", qPrintable(id));
    }
    diary.flush();
    const bool sent = waitUntil([&] { return diary.serverState()->waiting == 0; }, 60000);
    return sent ? 0 : 4;
}

}   // namespace zelmora::testing
