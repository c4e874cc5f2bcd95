// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Helpers of the diary tests: a diary in a folder of its own, the file read back with the sqlite3
// command (as anyone would read it, apart from the program), and the test program run again as a
// child that writes into a diary (main.cpp).
#include "diary/Diary.h"

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <ostream>

// Texts in the failures of the diary tests as text.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace zelmora::testing {

// The sqlite3 command's output for `sql` on `file` ("|" between columns, a line a row), trimmed.
QString sqlite3(const QString& file, const QString& sql);
// A count read with sqlite3.
int countRows(const QString& file, const QString& sql);
QByteArray fileBytes(const QString& path);
void writeFile(const QString& path, const QByteArray& bytes);
// The unix permission bits of a file or folder.
unsigned modeOf(const QString& path);

// An answer of the session, `when` today unless given.
diary::Answer answer(const diary::Session& session, const QString& exercise, const QString& fact, bool right,
                     std::vector<double> draws = {}, QDateTime when = {});

// The test program again, in child mode `mode` (see main.cpp) with `arguments`.
void startChild(QProcess& child, const QString& mode, const QStringList& arguments);

// A diary file in a temporary folder, with one class and its pupils ("Anna", "Bruno", pictures 0, 1).
class DiaryFolder {
public:
    DiaryFolder();
    QString path() const { return folder_.filePath(QStringLiteral("Zelmora/diario.sqlite")); }
    QString folder() const { return folder_.path(); }
    // Opens `diary` on the file and adds the class and pupils if the file has none.
    void populate(diary::Diary& diary);
    qint64 classId = 0;
    qint64 anna = 0;
    qint64 bruno = 0;

private:
    QTemporaryDir folder_;
};

}   // namespace zelmora::testing
