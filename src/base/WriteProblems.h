// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whatever the program could not write (the menu's ticks, the teacher's choices, a page of the
// class diary) is told to the teacher once a run for each kind of thing: a box a teacher can
// dismiss, never one at every tick of a switch a child may press again and again. What could not
// be written stays in force for the run all the same; the notice says so in its own words.
#include <QSet>
#include <QString>

class QWidget;

namespace zelmora {

class Dialogs;

class WriteProblems {
public:
    explicit WriteProblems(Dialogs& dialogs) : dialogs_(dialogs) {}

    struct Notice {
        QString subject;   // what was not written: each subject is told once a run
        QString title;
        QString text;
    };

    // Passes `written` on; when it is false, tells `notice` over `over`, unless its subject has
    // been told already in this run.
    bool check(bool written, QWidget* over, const Notice& notice);
    bool told(const QString& subject) const { return told_.contains(subject); }

private:
    Dialogs& dialogs_;
    QSet<QString> told_;
};

}   // namespace zelmora
