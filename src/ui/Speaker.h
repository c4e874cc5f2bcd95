// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Questions read aloud by a voice in the program's language. Whether there is one is known only once the speech
// engine has started, some time after the program, and a voice may be lost (its server killed)
// and come back: availableChanged tells each time that changes.
#include <QObject>
#include <QString>

namespace zelmora {

class Speaker : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // The voice may be started now; it is not needed before this is called.
    virtual void prepare() {}
    // A voice in the program's language is there to speak.
    virtual bool available() const = 0;
    // Starts reading `text` in the background and returns at once; cuts what is being read.
    virtual void say(const QString& text) = 0;
    // Stops reading.
    virtual void stop() = 0;

    // No voice at all, for the benchmarks and the tests that do not listen: never available.
    static Speaker& none();

signals:
    void availableChanged(bool available);
};

}   // namespace zelmora
