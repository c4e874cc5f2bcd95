// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The voice as the media module makes it. A plain interface, without signals of its own: the
// module and the program each have their own copy of any class with a meta-object, so what
// crosses between them is this and a callback.
#include <QString>
#include <functional>

namespace zelmora {

class SpeechEngine {
public:
    virtual ~SpeechEngine() = default;
    // A voice in the program's language is there to speak.
    virtual bool available() const = 0;
    // Called, in the program's thread, each time such a voice is found or lost.
    virtual void onAvailabilityChanged(std::function<void(bool)> changed) = 0;
    virtual void say(const QString& text) = 0;
    virtual void stop() = 0;
};

}   // namespace zelmora
