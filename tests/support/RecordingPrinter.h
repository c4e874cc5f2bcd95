// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "ui/Printer.h"

#include <QImage>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace zelmora {

// Test double: records every job; can be told to fail. Each job is recorded as it came, and also
// as a text job or as the image of its widget page; PDF files are really written by
// `pdfWriter` when a test sets one (the production printer), and the print dialog answers from
// `printerChoices` (nothing scripted: cancelled).
class RecordingPrinter final : public Printer {
public:
    struct TextJob {
        QString fontName;
        double pointSize;
        QString text;
    };

    PrintOutcome print(const PrintJob& job, const PrintTarget& target) override;
    std::optional<PrintTarget> choosePrinter(QWidget* parent) override;
    void preview(QWidget* parent, const PrintJob& job) override;

    QList<TextJob> textJobs;
    QList<QImage> pages;   // the image of each widget job
    bool fail = false;
    // Set: every job ends so, as a spooler that does not answer would.
    std::optional<PrintOutcome::Kind> outcome;

    // Every job sent through print(), with where it went, and every preview shown.
    QList<PrintJob> jobs;
    QList<PrintTarget> targets;
    QList<PrintJob> previews;
    QList<std::optional<PrintTarget>> printerChoices;
    int printerDialogs = 0;
    Printer* pdfWriter = nullptr;
    // Set: runs as each job starts, as the window's events would while the job is waited for.
    std::function<void()> whilePrinting;
};

}   // namespace zelmora
