// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Stand-ins for the outside parts of the program where nobody listens: no sound, every message
// box dismissed at once with No (so "Esci" never ends a run), no printer. For the benchmarks and
// the build's own screenshots, which run the real pages.
#include "random/Random.h"
#include "ui/Dialogs.h"
#include "ui/Platform.h"
#include "ui/Printer.h"
#include "ui/SoundPlayer.h"

namespace zelmora {

class SilentSound final : public SoundPlayer {
public:
    void play(const QString&) override {}
};

class DismissingDialogs final : public Dialogs {
public:
    void inform(QWidget*, const QString&, const QString&) override {}
    bool askYesNo(QWidget*, const QString&, const QString&) override { return false; }
    QString askSavePdf(QWidget*, const QString&, const QString&) override { return {}; }
    QString askSaveFile(QWidget*, const QString&, const QString&, const QString&, const QString&) override
    {
        return {};
    }
};

class NoPrinter final : public Printer {
public:
    PrintOutcome print(const PrintJob&, const PrintTarget&) override { return false; }
    std::optional<PrintTarget> choosePrinter(QWidget*) override { return std::nullopt; }
    void preview(QWidget*, const PrintJob&) override {}
};

// The whole platform of quiet stand-ins, drawing from the random source it is given.
struct QuietPlatform {
    explicit QuietPlatform(Random& random) : platform{random, sound, dialogs, printer, Speaker::none()} {}
    SilentSound sound;
    DismissingDialogs dialogs;
    NoPrinter printer;
    Platform platform;
};

}   // namespace zelmora
