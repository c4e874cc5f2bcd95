// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/OnScreenKeys.h"

#include "base/Page.h"
#include "ui/AccessibleNames.h"
#include "ui/Button.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>

namespace zelmora {

namespace {

const FontSpec kKeyFont{QStringLiteral("Arial"), 20, true};
const FontSpec kWordKeyFont{QStringLiteral("Arial"), 12, true};
constexpr int kGap = 90;           // between two keys, in twips
constexpr int kMargin = 150;       // between the page's own controls and the keys
constexpr int kDigitSide = 1000;   // a digit key: about two centimetres on a whiteboard
constexpr int kLetterColumns = 10;

constexpr AccessibleRow kKeyNames[] = {
    {"Tasto(*)", "tasto %1", "scrive la cifra nella risposta"},
    {"Lettera(*)", "lettera {caption}", "scrive la lettera nella risposta"},
    {"TastoSpazio", "spazio", "scrive uno spazio nella risposta"},
    {"TastoCancella", "cancella", "cancella l'ultima cifra o lettera della risposta"},
    {"TastoInvio", "invio", "controlla la risposta"},
};

}   // namespace

OnScreenKeys::OnScreenKeys(Page& page, QLineEdit& target, KeyboardKind kind) : page_(page), target_(target)
{
    const QSize design = page.twips().designSize();
    if (kind == KeyboardKind::Digits) {
        // Three columns beside the page; a screen is wider than tall, so there is room there.
        const int width = 3 * kDigitSide + 2 * kGap;
        const int height = 5 * kDigitSide + 4 * kGap;
        page.twips().setDesignSize(
            QSize(design.width() + kMargin + width + kMargin, std::max(design.height(), height)));
        placeDigits(design.width() + kMargin, std::max(0, (design.height() - height) / 2), kDigitSide);
    } else {
        // Three rows of ten under the page, as wide as the page.
        const int side = (design.width() - 2 * kMargin - (kLetterColumns - 1) * kGap) / kLetterColumns;
        const int height = 3 * side + 2 * kGap;
        page.twips().setDesignSize(QSize(design.width(), design.height() + kMargin + height + kMargin));
        placeLetters(kMargin, design.height() + kMargin, side);
    }
    nameControls(page, kKeyNames);
    followTarget();
}

Button* OnScreenKeys::addKey(const QString& name, const QString& caption, const QRect& twips, int key,
                             const QString& text)
{
    Button* button = page_.addButton(name, caption, twips, caption.size() > 1 ? kWordKeyFont : kKeyFont);
    // The answer box keeps the focus, as it does while the pupil types.
    button->setFocusPolicy(Qt::NoFocus);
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
    const int step = side + kGap;
    const auto at = [&](int column, int row, int columns = 1) {
        return QRect(left + column * step, top + row * step, columns * side + (columns - 1) * kGap, side);
    };
    // 1 2 3 / 4 5 6 / 7 8 9 / 0 / cancella invio, as on a telephone.
    for (int digit = 1; digit <= 9; ++digit)
        addKey(Page::indexed(QStringLiteral("Tasto"), digit), QString::number(digit),
               at((digit - 1) % 3, (digit - 1) / 3), Qt::Key_0 + digit, QString::number(digit));
    addKey(Page::indexed(QStringLiteral("Tasto"), 0), QStringLiteral("0"), at(0, 3, 3), Qt::Key_0, QStringLiteral("0"));
    const int half = (3 * side + 2 * kGap - kGap) / 2;
    addKey(QStringLiteral("TastoCancella"), QStringLiteral("cancella"), QRect(left, top + 4 * step, half, side),
           Qt::Key_Backspace, QString());
    addKey(QStringLiteral("TastoInvio"), QStringLiteral("invio"), QRect(left + half + kGap, top + 4 * step, half, side),
           Qt::Key_Return, QStringLiteral("\r"));
}

void OnScreenKeys::placeLetters(int left, int top, int side)
{
    const int step = side + kGap;
    for (int k = 0; k < 26; ++k) {
        const QChar capital(u'A' + k);
        // The key a keyboard sends without shift: the screen turns it into a capital as it does
        // a typed one.
        addKey(Page::indexed(QStringLiteral("Lettera"), k), QString(capital),
               QRect(left + (k % kLetterColumns) * step, top + (k / kLetterColumns) * step, side, side), Qt::Key_A + k,
               QString(capital.toLower()));
    }
    // The last row: U..Z, then a wide space bar, "cancella" and "invio".
    const int row = top + 2 * step;
    const int afterLetters = left + 6 * step;
    addKey(QStringLiteral("TastoSpazio"), QStringLiteral("spazio"), QRect(afterLetters, row, 2 * side + kGap, side),
           Qt::Key_Space, QStringLiteral(" "));
    addKey(QStringLiteral("TastoCancella"), QStringLiteral("cancella"), QRect(afterLetters + 2 * step, row, side, side),
           Qt::Key_Backspace, QString());
    addKey(QStringLiteral("TastoInvio"), QStringLiteral("invio"), QRect(afterLetters + 3 * step, row, side, side),
           Qt::Key_Return, QStringLiteral("\r"));
}

void OnScreenKeys::followTarget()
{
    for (Button* key : keys_) key->setEnabled(target_.isEnabled());
}

}   // namespace zelmora
