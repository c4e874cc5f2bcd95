// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Speaker.h"

namespace zelmora {

namespace {

class NoVoice final : public Speaker {
public:
    bool available() const override { return false; }
    void say(const QString&) override {}
    void stop() override {}
};

}   // namespace

Speaker& Speaker::none()
{
    // Built on the first call and shared by every caller, who gets a reference and must not delete
    // it.
    static NoVoice voice;
    return voice;
}

}   // namespace zelmora
