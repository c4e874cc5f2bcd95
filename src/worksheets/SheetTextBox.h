// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A multi-line text box that shows its lines unbroken, with both scroll bars, and takes at most a
// given number of characters from the user (a line end counts as two, CR and LF, as the texts
// are printed). Text set by the program is not limited.
#include <QPlainTextEdit>

class QMimeData;

namespace zelmora {

class SheetTextBox final : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit SheetTextBox(int maxLength, QWidget* parent = nullptr);

    int maxLength() const { return maxLength_; }
    // The length of the text with every line end counted as CR LF.
    int crLfLength() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    // How many characters may still be typed in place of the selection.
    int room() const;

    int maxLength_;
};

}   // namespace zelmora
