#include "ui/Dialogs.h"

#include "ui/TwipsLayout.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QStyle>

namespace zelmora {

namespace {

// What the boxes look like in twips of the page they stand over: their text as large as the
// counters' captions and more, their buttons as tall as "avanti".
constexpr double kTextPoints = 14;
constexpr QSize kButtonTwips{1700, 900};
constexpr int kIconTwips = 720;

// A box over a page takes the page's scale; one without a page stays as the system draws it.
void scaleToPage(QMessageBox& box, QWidget* parent)
{
    const TwipsLayout* twips = parent ? parent->findChild<TwipsLayout*>() : nullptr;
    if (!twips) return;
    box.setFont(twips->fontFor({QStringLiteral("Arial"), kTextPoints, true}));
    const QSize button = twips->toPixels(QRect(QPoint(0, 0), kButtonTwips)).size();
    for (QAbstractButton* b : box.buttons()) b->setMinimumSize(button);
    const int icon = twips->toPixels(QRect(0, 0, kIconTwips, kIconTwips)).width();
    const auto standard = box.icon() == QMessageBox::Question ? QStyle::SP_MessageBoxQuestion : QStyle::SP_MessageBoxInformation;
    box.setIconPixmap(box.style()->standardIcon(standard).pixmap(icon, icon));
}

} // namespace

// The buttons speak Italian whatever the system's language.
void QtDialogs::inform(QWidget* parent, const QString& title, const QString& text)
{
    QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok, parent);
    box.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
    scaleToPage(box, parent);
    box.exec();
}

bool QtDialogs::askYesNo(QWidget* parent, const QString& title, const QString& text)
{
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, parent);
    box.button(QMessageBox::Yes)->setText(QStringLiteral("S\u00ec"));
    box.button(QMessageBox::No)->setText(QStringLiteral("No"));
    box.setDefaultButton(QMessageBox::Yes);
    scaleToPage(box, parent);
    return box.exec() == QMessageBox::Yes;
}

} // namespace zelmora
