// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/OnScreenKeys.h"

#include "base/App.h"
#include "base/Page.h"
#include "numbers/NumberLanguage.h"
#include "ui/AccessibleNames.h"
#include "ui/Button.h"
#include "ui/TabOrder.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>

namespace zelmora {

namespace {

// One type for every key, words included, so "cancella" reads as well as the letters.
const FontSpec kKeyFont{QStringLiteral("Arial"), 20, true};
constexpr int kGap = 90;            // between two keys, in twips
constexpr int kMargin = 150;        // between the page's own controls and the keys
constexpr int kDigitSide = 1000;    // a digit key: about two centimetres on a whiteboard
constexpr int kLetterSide = 650;    // a letter key: the whole keyboard beside the page
constexpr int kLetterColumns = 6;   // A..X in four rows, then Y, Z and the space bar
constexpr int kLetterRows = 6;      // the last two: "cancella" and "invio"
// A language with letters of its own beyond A..Z has them in a row of their own, above "cancella".

// A key in a grid of keys of `side` twips from (left, top), `columns` keys wide.
QRect keyAt(int left, int top, int side, int column, int row, int columns)
{
    const int step = side + kGap;
    return QRect(left + column * step, top + row * step, columns * side + (columns - 1) * kGap, side);
}

constexpr AccessibleRow kKeyNames[] = {
    {"Tasto(*)", QT_TRANSLATE_NOOP("zelmora::AccessibleNames", "tasto %1"),
     QT_TRANSLATE_NOOP("zelmora::AccessibleNames", "scrive la cifra nella risposta")},
    {"Lettera(*)", QT_TRANSLATE_NOOP("zelmora::AccessibleNames", "lettera {caption}"),
     QT_TRANSLATE_NOOP("zelmora::AccessibleNames", "scrive la lettera nella risposta")},
    {"TastoSpazio", QT_TRANSLATE_NOOP("zelmora::AccessibleNames", "spazio"),
     QT_TRANSLATE_NOOP("zelmora::AccessibleNames", "scrive uno spazio nella risposta")},
    {"TastoCancella", QT_TRANSLATE_NOOP("zelmora::AccessibleNames", "cancella"),
     QT_TRANSLATE_NOOP("zelmora::AccessibleNames", "cancella l'ultima cifra o lettera della risposta")},
    {"TastoInvio", QT_TRANSLATE_NOOP("zelmora::AccessibleNames", "invio"),
     QT_TRANSLATE_NOOP("zelmora::AccessibleNames", "controlla la risposta")},
};

}   // namespace

OnScreenKeys::OnScreenKeys(Page& page, QLineEdit& target, KeyboardKind kind)
    : OnScreenKeys(*page.canvas(), page.twips(), target, kind, page.app().state.lingua)
{}

OnScreenKeys::OnScreenKeys(QWidget& area, TwipsLayout& twips, QLineEdit& target, KeyboardKind kind,
                           numbers::Language language)
    : area_(area),
      twips_(twips),
      target_(target)
{
    const QSize design = twips_.designSize();
    // The keys stand beside the page: a screen is wider than tall, so there is room there, and
    // the exercise keeps nearly all of its size.
    const auto besidePage = [&](int columns, int rows, int side) {
        const int width = columns * side + (columns - 1) * kGap;
        const int height = rows * side + (rows - 1) * kGap;
        twips_.setDesignSize(QSize(design.width() + kMargin + width + kMargin, std::max(design.height(), height)));
        return QPoint(design.width() + kMargin, std::max(0, (design.height() - height) / 2));
    };
    if (kind == KeyboardKind::Digits) {
        const QPoint at = besidePage(3, 6, kDigitSide);
        placeDigits(at.x(), at.y(), kDigitSide);
    } else {
        const bool ownLetters = !numbers::numberLanguage(language).extraLetters.front().empty();
        const QPoint at = besidePage(kLetterColumns, kLetterRows + (ownLetters ? 1 : 0), kLetterSide);
        placeLetters(at.x(), at.y(), kLetterSide, language);
    }
    nameControls(area_, kKeyNames);
    followTarget();
}

Button* OnScreenKeys::addKey(const QString& name, const QString& caption, const QRect& twips, int key,
                             const QString& text)
{
    auto* button = new Button(caption, &area_);
    button->setObjectName(name);
    twips_.place(button, twips);
    twips_.setFont(button, kKeyFont);
    button->show();
    // Tab reaches the key, but a tap on it leaves the focus in the answer box, as it is while the
    // pupil types.
    button->setFocusPolicy(Qt::TabFocus);
    QLineEdit* target = &target_;
    QObject::connect(button, &QPushButton::clicked, button, [target, key, text] {
        if (!target->isEnabled()) return;
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(target, &release);
    });
    keys_.append(button);
    return button;
}

void OnScreenKeys::placeDigits(int left, int top, int side)
{
    const auto at = [&](int column, int row, int columns = 1) { return keyAt(left, top, side, column, row, columns); };
    // 1 2 3 / 4 5 6 / 7 8 9 / 0, as on a telephone; "cancella" and "invio" each a row wide, so
    // their words take the digits' type.
    for (int digit = 1; digit <= 9; ++digit)
        addKey(Page::indexed(QStringLiteral("Tasto"), digit), QString::number(digit),
               at((digit - 1) % 3, (digit - 1) / 3), Qt::Key_0 + digit, QString::number(digit));
    addKey(Page::indexed(QStringLiteral("Tasto"), 0), QStringLiteral("0"), at(0, 3, 3), Qt::Key_0, QStringLiteral("0"));
    addKey(QStringLiteral("TastoCancella"), QCoreApplication::translate("zelmora::OnScreenKeys", "cancella"),
           at(0, 4, 3), Qt::Key_Backspace, QString());
    addKey(QStringLiteral("TastoInvio"), QCoreApplication::translate("zelmora::OnScreenKeys", "invio"), at(0, 5, 3),
           Qt::Key_Return, QStringLiteral("\r"));
}

void OnScreenKeys::placeLetters(int left, int top, int side, numbers::Language language)
{
    const auto at = [&](int column, int row, int columns = 1) { return keyAt(left, top, side, column, row, columns); };
    for (int k = 0; k < 26; ++k) {
        const QChar capital(u'A' + k);
        // The key a keyboard sends without shift: the screen turns it into a capital as it does
        // a typed one.
        addKey(Page::indexed(QStringLiteral("Lettera"), k), QString(capital),
               at(k % kLetterColumns, k / kLetterColumns), Qt::Key_A + k, QString(capital.toLower()));
    }
    // The language's own letters in a row of their own (Ä Ö Ü ß, É È Ç, Č Š Ž), sending the small
    // letter as a keyboard does; the screen writes its capital.
    int row = 5;
    int index = 26;
    for (const std::string_view letter : numbers::numberLanguage(language).extraLetters) {
        if (letter.empty()) continue;
        const QString capital = QString::fromUtf8(letter.data(), qsizetype(letter.size()));
        const QString small = capital.toLower();
        // Qt names the keys of Latin-1 letters by their capital's code; the others have none.
        const int key = capital.at(0).unicode() <= 0xff ? capital.at(0).unicode() : int(Qt::Key_unknown);
        addKey(Page::indexed(QStringLiteral("Lettera"), index), capital, at(index - 26, row), key, small);
        ++index;
    }
    if (index > 26) ++row;
    // After Y and Z a wide space bar; then "cancella" and "invio", half a row each.
    const int half = kLetterColumns / 2;
    addKey(QStringLiteral("TastoSpazio"), QCoreApplication::translate("zelmora::OnScreenKeys", "spazio"),
           at(2, 4, kLetterColumns - 2), Qt::Key_Space, QStringLiteral(" "));
    addKey(QStringLiteral("TastoCancella"), QCoreApplication::translate("zelmora::OnScreenKeys", "cancella"),
           at(0, row, half), Qt::Key_Backspace, QString());
    addKey(QStringLiteral("TastoInvio"), QCoreApplication::translate("zelmora::OnScreenKeys", "invio"),
           at(half, row, half), Qt::Key_Return, QStringLiteral("\r"));
}

void OnScreenKeys::joinTabOrder()
{
    orderTabsAfter(target_, QList<QWidget*>(keys_.begin(), keys_.end()));
}

void OnScreenKeys::followTarget()
{
    for (Button* key : keys_) key->setEnabled(target_.isEnabled());
}

}   // namespace zelmora
