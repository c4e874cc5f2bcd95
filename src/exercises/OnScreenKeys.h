// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The keys a screen shows in whiteboard mode, so that a typed answer needs no keyboard: digits
// beside the page, or the letters of the alphabet there on the screens answered in words. Each
// key sends Text1 the very key events a keyboard would, so what it does is what typing does. Tab
// reaches the keys after the answer box; a tap or a click leaves the focus in the answer box.
#include "numbers/Language.h"

#include <QList>
#include <QRect>
#include <QString>

class QLineEdit;
class QWidget;

namespace zelmora {

class Button;
class Page;
class TwipsLayout;

enum class KeyboardKind {
    Digits,    // Tasto(0)..Tasto(9), TastoCancella, TastoInvio
    Letters,   // Lettera(0)..Lettera(25), the language's own letters from Lettera(26), TastoSpazio,
               // TastoCancella, TastoInvio
};

class OnScreenKeys {
public:
    // Makes room on the page (its design grows) and places the keys there; the letters are those of
    // the language the program speaks.
    OnScreenKeys(Page& page, QLineEdit& target, KeyboardKind kind);
    // The same in any area laid out in twips (a window over a page).
    OnScreenKeys(QWidget& area, TwipsLayout& twips, QLineEdit& target, KeyboardKind kind,
                 numbers::Language language = numbers::Language::Italian);

    // The keys work exactly while the answer box does.
    void followTarget();
    // Puts the keys in the Tab order right after the answer box, in their reading order: call once
    // the area's own order is set.
    void joinTabOrder();
    const QList<Button*>& keys() const { return keys_; }

private:
    Button* addKey(const QString& name, const QString& caption, const QRect& twips, int key, const QString& text);
    void placeDigits(int left, int top, int side);
    void placeLetters(int left, int top, int side, numbers::Language language);

    QWidget& area_;
    TwipsLayout& twips_;
    QLineEdit& target_;
    QList<Button*> keys_;
};

}   // namespace zelmora
