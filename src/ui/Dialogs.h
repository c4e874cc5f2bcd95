// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Modal message boxes: an information box with OK, and a Yes/No question; and the question where
// to save a file (a PDF, or a file of another kind).
#include <QList>
#include <QString>

class QWidget;

namespace zelmora {

class Dialogs {
public:
    virtual ~Dialogs() = default;
    virtual void inform(QWidget* parent, const QString& title, const QString& text) = 0;
    // True for Yes.
    virtual bool askYesNo(QWidget* parent, const QString& title, const QString& text) = 0;
    // The save dialog for a PDF, opening on `suggested` (a full path); the path chosen, or empty
    // when cancelled.
    virtual QString askSavePdf(QWidget* parent, const QString& title, const QString& suggested) = 0;
    // The same dialog for a file of another kind: `filter` as a file dialog takes it ("CSV (*.csv)"),
    // `suffix` added to a name typed without one ("csv").
    virtual QString askSaveFile(QWidget* parent, const QString& title, const QString& suggested, const QString& filter,
                                const QString& suffix) = 0;
};

class QtDialogs final : public Dialogs {
public:
    void inform(QWidget* parent, const QString& title, const QString& text) override;
    bool askYesNo(QWidget* parent, const QString& title, const QString& text) override;
    QString askSavePdf(QWidget* parent, const QString& title, const QString& suggested) override;
    QString askSaveFile(QWidget* parent, const QString& title, const QString& suggested, const QString& filter,
                        const QString& suffix) override;
};

}   // namespace zelmora
