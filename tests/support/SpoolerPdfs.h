// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The PDFs that the private spooler of scripts/with-printer writes, for the tests that print for
// real and read the paper back.
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <map>
#include <string>

namespace zelmora::testing {

// Runs a program and gives its standard output; empty when it fails.
QString output(const QString& program, const QStringList& arguments);

// The folder the spooler writes its PDFs to; empty when the run has no spooler of its own.
QString spoolerPdfFolder();
// Why there is none, with what scripts/with-printer said when it could not start one.
std::string noSpooler();

// The private spooler's process; 0 when the run has none.
long long spoolerProcess();

using PdfFiles = std::map<QString, QDateTime>;
PdfFiles pdfsIn(const QString& folder);
// Waits until the spooler holds no job and a PDF new or changed since `before` is there, and gives
// its path; empty, and a test failure, when none came within two minutes.
QString newPdfSince(const QString& folder, const PdfFiles& before);

}   // namespace zelmora::testing
