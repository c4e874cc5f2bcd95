// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "ui/Dialogs.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace zelmora {

// Test double: answers questions from a script and records every box shown. A question asked
// with no answer left is answered No (a save dialog: cancelled) and flagged, so the test can fail
// loudly.
class ScriptedDialogs final : public Dialogs {
public:
    struct Shown {
        bool question;
        QString title;
        QString text;
        QString over;   // the objectName of the window it was shown over (empty: none)
    };

    void answer(bool yes) { answers.append(yes); }
    void inform(QWidget* parent, const QString& title, const QString& text) override;
    bool askYesNo(QWidget* parent, const QString& title, const QString& text) override;
    // Answered from `savePaths` (an empty path is a cancelled dialog); the suggested paths are kept.
    QString askSavePdf(QWidget* parent, const QString& title, const QString& suggested) override;
    // Answered from the same script; the filters asked for are kept beside the suggested paths.
    QString askSaveFile(QWidget* parent, const QString& title, const QString& suggested, const QString& filter,
                        const QString& suffix) override;

    QList<bool> answers;
    QStringList savePaths;
    QStringList suggestedPaths;
    QStringList saveFilters;   // "PDF (*.pdf)" for askSavePdf
    QList<Shown> shown;
    bool ranDry = false;
};

}   // namespace zelmora
