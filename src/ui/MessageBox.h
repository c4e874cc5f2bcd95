// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's message box: our picture, the text and its buttons ("OK", or "Sì" and "No"),
// modal over the page it stands on. Over a page it takes the page's scale: its type as large as
// the counters' captions and more, its buttons as tall as "avanti", and each line of its text on
// one line as far as the page is wide. Made of plain widgets, each named, so that a test reaches
// them as it reaches a page's controls; a screen reader hears it as an alert, as it would Qt's own.
#include <QDialog>

class QAbstractButton;
class QLabel;

namespace zelmora {

class MessageBox final : public QDialog {
    Q_OBJECT
public:
    enum class Kind { Information, Question };

    // The names of its parts.
    static const QString kName;       // the box itself
    static const QString kTextName;   // the text
    static const QString kIconName;   // the picture
    static const QString kOkName;     // "OK" of an information
    static const QString kYesName;    // "Sì" of a question, the default
    static const QString kNoName;     // "No" of a question, also Escape and closing the box

    MessageBox(Kind kind, const QString& title, const QString& text, QWidget* parent);

    // Shows the box and waits for an answer: true for "Sì" (and "OK").
    bool ask();

    QString text() const;
    QPixmap iconPixmap() const;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void takePageScale(Kind kind, QWidget* over);
    void fitLines(int room);

    QLabel* icon_;
    QLabel* text_;
    QList<QAbstractButton*> buttons_;
};

}   // namespace zelmora
