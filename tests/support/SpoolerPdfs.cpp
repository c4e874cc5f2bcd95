// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/SpoolerPdfs.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTest>
#include <gtest/gtest.h>

namespace zelmora::testing {

namespace {

// How long a job may take through the spooler before the test gives up on it.
constexpr int kJobLimitMs = 120'000;

}   // namespace

// Not starting, running past a minute, crashing and a non-zero exit code all give the same empty
// string, and so does a program that succeeds without printing anything.
QString output(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60'000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString spoolerPdfFolder()
{
    return qEnvironmentVariable("ZELMORA_PDF_DIR");
}

// An unset variable, or one that does not hold a number, converts to 0.
long long spoolerProcess()
{
    return qEnvironmentVariable("ZELMORA_CUPSD_PID").toLongLong();
}

std::string noSpooler()
{
    const QString why = qEnvironmentVariableIsSet("ZELMORA_NO_PRINTER")
                            ? QStringLiteral("scripts/with-printer: ") + qEnvironmentVariable("ZELMORA_NO_PRINTER")
                            : QStringLiteral("not run under scripts/with-printer");
    return "no print spooler to print to (" + why.toStdString()
           + "): scripts/with-printer starts one (it needs root, cupsd and cups-pdf) and sets ZELMORA_PDF_DIR; real "
             "printing is NOT tested in this run";
}

// A snapshot of one folder, subfolders left out: the absolute path of each PDF with the time of
// its last change. Take it before printing and hand it to newPdfSince().
PdfFiles pdfsIn(const QString& folder)
{
    PdfFiles files;
    for (const QFileInfo& info : QDir(folder).entryInfoList({QStringLiteral("*.pdf")}, QDir::Files))
        files[info.absoluteFilePath()] = info.lastModified();
    return files;
}

QString newPdfSince(const QString& folder, const PdfFiles& before)
{
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < kJobLimitMs) {
        // qWait() keeps the event loop running, so the application goes on working between two
        // looks at the folder.
        QTest::qWait(250);
        // The job is done when the spooler holds no job and a new PDF is there.
        if (!output(QStringLiteral("lpstat"), {QStringLiteral("-o")}).trimmed().isEmpty()) continue;
        QString made;
        for (const auto& [path, modified] : pdfsIn(folder)) {
            const auto old = before.find(path);
            // A path seen before counts too when its time differs, so a PDF written over an older
            // one is found. With several candidates the last in path order wins, since the map is
            // sorted by path.
            if (old == before.end() || old->second != modified) made = path;
        }
        if (!made.isEmpty()) return made;
    }
    ADD_FAILURE() << "no PDF appeared in " << folder.toStdString();
    return {};
}

}   // namespace zelmora::testing
