// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheets/SheetTextBox.h"

#include <QKeyEvent>
#include <QMimeData>

namespace zelmora {

namespace {

// The length of `text` once its line ends are CR LF pairs.
int crLfLengthOf(const QString& text)
{
    return static_cast<int>(text.size() + text.count(QLatin1Char('\n')));
}

}   // namespace

SheetTextBox::SheetTextBox(int maxLength, QWidget* parent) : QPlainTextEdit(parent), maxLength_(maxLength)
{
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // As in an ordinary text box, Tab moves on to the next control.
    setTabChangesFocus(true);
}

int SheetTextBox::crLfLength() const
{
    return crLfLengthOf(toPlainText());
}

int SheetTextBox::room() const
{
    return maxLength_
           - (crLfLength()
              - crLfLengthOf(textCursor().selectedText().replace(QChar::ParagraphSeparator, QLatin1Char('\n'))));
}

void SheetTextBox::keyPressEvent(QKeyEvent* event)
{
    const bool lineEnd = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const bool typesText = !event->text().isEmpty() && event->text().at(0).isPrint();
    if ((lineEnd || typesText) && !(event->modifiers() & Qt::ControlModifier)) {
        const int needed = lineEnd ? 2 : static_cast<int>(event->text().size());
        if (room() < needed) {
            event->accept();   // the box is full: the key is swallowed
            return;
        }
    }
    QPlainTextEdit::keyPressEvent(event);
}

void SheetTextBox::insertFromMimeData(const QMimeData* source)
{
    if (!source || !source->hasText()) return;
    QString text = source->text();
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // Keep as much of the front as fits, never half of a line end.
    int left = room();
    qsizetype kept = 0;
    for (; kept < text.size(); ++kept) {
        const int cost = text.at(kept) == QLatin1Char('\n') ? 2 : 1;
        if (cost > left) break;
        left -= cost;
    }
    QMimeData fitted;
    fitted.setText(text.left(kept));
    QPlainTextEdit::insertFromMimeData(&fitted);
}

}   // namespace zelmora
