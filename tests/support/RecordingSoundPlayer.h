// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "ui/SoundPlayer.h"

#include <QStringList>

namespace zelmora {

// Test double: remembers what was played, in order.
class RecordingSoundPlayer final : public SoundPlayer {
public:
    void play(const QString& path) override { played.append(path); }
    QStringList played;
};

}   // namespace zelmora
