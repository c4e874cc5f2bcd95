// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Dialogs.h"

#include "ui/SaveFileDialog.h"
#include "ui/TwipsLayout.h"

#include <QAbstractButton>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QScopedValueRollback>
#include <QStyle>

#include <algorithm>

namespace zelmora {

namespace {

// What the boxes look like in twips of the page they stand over: their text as large as the
// counters' captions and more, their buttons as tall as "avanti".
constexpr double kTextPoints = 14;
constexpr QSize kButtonTwips{1700, 900};
constexpr int kIconTwips = 720;

// A box over a page takes the page's scale; one without a page stays as the system draws it.
// Qt sizes a message box itself and caps it at 1000 pixels, which on a 4K board wraps text meant
// for one line: once shown, the box is sized for its lines, as far as the page is wide.
class PageMessageBox final : public QMessageBox {
public:
    PageMessageBox(Icon icon, const QString& title, const QString& text, StandardButtons buttons, QWidget* parent)
        : QMessageBox(icon, title, text, buttons, parent)
    {
        scaleToPage(parent);
    }

protected:
    // Qt sizes the box again on some events after it shows (its type or style settling on a real
    // screen): whatever it does, the box ends with its own size.
    bool event(QEvent* event) override
    {
        const bool handled = QMessageBox::event(event);
        if (room_ > 0 && !fitting_ && isVisible() && event->type() != QEvent::Paint && size() != fitted_) fitLines();
        return handled;
    }

private:
    void scaleToPage(QWidget* parent)
    {
        const TwipsLayout* twips = parent ? parent->findChild<TwipsLayout*>() : nullptr;
        if (!twips) return;
        setFont(twips->fontFor({QStringLiteral("Arial"), kTextPoints, true}));
        const QSize button = twips->toPixels(QRect(QPoint(0, 0), kButtonTwips)).size();
        for (QAbstractButton* b : buttons()) b->setMinimumSize(button);
        const int icon = twips->toPixels(QRect(0, 0, kIconTwips, kIconTwips)).width();
        const auto standard =
            this->icon() == QMessageBox::Question ? QStyle::SP_MessageBoxQuestion : QStyle::SP_MessageBoxInformation;
        // The theme may hold the icon only small: it is enlarged, not left a speck.
        const QPixmap picture = style()->standardIcon(standard).pixmap(icon, icon);
        setIconPixmap(picture.scaled(icon, icon, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        room_ = parent->width() * 4 / 5;
    }

    // Each line of the text on one line of the box, as far as the page is wide: QMessageBox
    // would otherwise wrap it at a width meant for the desktop's small type.
    void fitLines()
    {
        const QScopedValueRollback busy(fitting_, true);
        auto* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        if (!label || !layout()) return;
        label->setWordWrap(false);
        layout()->invalidate();
        QSize size = layout()->totalMinimumSize();
        if (size.width() > room_) {
            label->setWordWrap(true);
            layout()->invalidate();
            size = QSize(room_, layout()->totalHeightForWidth(room_));
        }
        setFixedSize(size);
        fitted_ = size;
        // Centred again over the page, now that the box has its final size.
        if (QWidget* over = parentWidget()) move(over->window()->geometry().center() - rect().center());
    }

    int room_ = 0;
    QSize fitted_;
    bool fitting_ = false;
};

}   // namespace

// The buttons speak Italian whatever the system's language.
void QtDialogs::inform(QWidget* parent, const QString& title, const QString& text)
{
    PageMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok, parent);
    box.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
    box.exec();
}

bool QtDialogs::askYesNo(QWidget* parent, const QString& title, const QString& text)
{
    PageMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, parent);
    box.button(QMessageBox::Yes)->setText(QStringLiteral("S\u00ec"));
    box.button(QMessageBox::No)->setText(QStringLiteral("No"));
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

QString QtDialogs::askSavePdf(QWidget* parent, const QString& title, const QString& suggested)
{
    // A folder that is not there (no Documents folder yet) gives way to the home folder.
    const QFileInfo file(suggested);
    const QString folder = file.absoluteDir().exists() ? file.absolutePath() : QDir::homePath();
    SaveFileDialog dialog(parent, title, folder, QStringLiteral("PDF (*.pdf)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.selectFile(file.fileName());
    dialog.setLabelText(QFileDialog::Accept, QStringLiteral("Salva"));
    dialog.setLabelText(QFileDialog::Reject, QStringLiteral("Annulla"));
    dialog.setLabelText(QFileDialog::FileName, QStringLiteral("Nome del file:"));
    dialog.setLabelText(QFileDialog::LookIn, QStringLiteral("Cartella:"));
    if (parent) dialog.resize(parent->window()->size() * 3 / 4);
    if (dialog.exec() != QDialog::Accepted) return {};
    return dialog.chosenPath();
}

}   // namespace zelmora
