// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "ui/Speaker.h"

#include <QStringList>

namespace zelmora {

// Test double: an Italian voice that is there (or not, as the test says) and remembers what it was
// asked, in order: "say:<text>" and "stop".
class RecordingSpeaker final : public Speaker {
public:
    bool available() const override { return available_; }
    void prepare() override { ++prepared; }
    void say(const QString& text) override
    {
        said.append(text);
        events.append(QStringLiteral("say:") + text);
    }
    void stop() override { events.append(QStringLiteral("stop")); }

    // The engine finds, or loses, its voice.
    void setAvailable(bool available)
    {
        if (available == available_) return;
        available_ = available;
        emit availableChanged(available);
    }
    void clear()
    {
        said.clear();
        events.clear();
    }

    QStringList said;
    QStringList events;
    int prepared = 0;

private:
    bool available_ = true;
};

}   // namespace zelmora
