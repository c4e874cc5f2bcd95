// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The file dialog for saving, taking any name the folder allows as it is typed: Qt's own dialog
// reads a name with double quotes as a list of names and would save under another one.
#include <QFileDialog>

class QLineEdit;

namespace zelmora {

class SaveFileDialog final : public QFileDialog {
    Q_OBJECT
public:
    using QFileDialog::QFileDialog;

    // The path chosen: the folder shown and the name as typed, with the default suffix where the
    // name has none; empty before the dialog is accepted.
    QString chosenPath() const;
    // The box where the name is typed: the dialog's one line of text outside its lists (where a
    // name being changed has a line of its own) and its choices. Null where the dialog has none,
    // or more than one.
    QLineEdit* nameBox() const;

    void accept() override;

private:
    QString quoted_;
};

}   // namespace zelmora
