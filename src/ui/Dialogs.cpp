// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Dialogs.h"

#include "ui/DialogScale.h"
#include "ui/SaveFileDialog.h"
#include "ui/SvgPicture.h"
#include "ui/TwipsLayout.h"

#include <QAbstractButton>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLabel>
#include <QLayout>
#include <QLocale>
#include <QMessageBox>
#include <QScopedValueRollback>
#include <QTimer>
#include <QTreeView>

#include <algorithm>
#include <cmath>

namespace zelmora {

namespace {

// What the boxes look like in twips of the page they stand over: their text as large as the
// counters' captions and more, their buttons as tall as "avanti".
constexpr double kTextPoints = 14;
constexpr QSize kButtonTwips{1700, 900};
constexpr int kIconTwips = 720;

// Our own pictures, drawn sharp at whatever size the box takes.
QPixmap boxIcon(QMessageBox::Icon icon, int side, qreal pixelRatio)
{
    return svgPixmap(icon == QMessageBox::Question ? QStringLiteral(":/pictures/domanda.svg")
                                                   : QStringLiteral(":/pictures/informazione.svg"),
                     side, pixelRatio);
}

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
        const std::optional<double> scale = pageScale(parent);
        if (!scale) return;
        // Type, the room between the buttons and round the text, all with the page.
        scaleDialog(*this, parent, kTextPoints, true);
        const auto pixels = [&](int twips) { return static_cast<int>(std::lround(twips * *scale)); };
        for (QAbstractButton* b : buttons()) {
            b->setMinimumSize(pixels(kButtonTwips.width()), pixels(kButtonTwips.height()));
            // Words alone on the buttons, as on the page's own.
            b->setIcon(QIcon());
        }
        const int side = pixels(kIconTwips);
        setIconPixmap(boxIcon(icon(), side, parent->devicePixelRatioF()));
        // The room round the text grows with the page too: the box may take a little more of it.
        room_ = parent->width() * 5 / 6;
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

// The file list's dates and sizes in Italian: Qt's file model writes them in the system's
// language, whatever the program's.
class ItalianFileList final : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override
    {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (role != Qt::DisplayRole || !files || (index.column() != kSize && index.column() != kDate))
            return QIdentityProxyModel::data(index, role);
        const QModelIndex file = mapToSource(index);
        const QLocale italian(QLocale::Italian, QLocale::Italy);
        if (index.column() == kDate) return italian.toString(files->lastModified(file), QLocale::ShortFormat);
        if (files->isDir(file)) return QString();
        return italian.formattedDataSize(files->size(file), 1, QLocale::DataSizeTraditionalFormat);
    }

private:
    static constexpr int kSize = 1;
    static constexpr int kDate = 3;
};

// Every column of the file list as wide as its widest text, the names taking what is left.
void fitColumns(QFileDialog& dialog)
{
    auto* list = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!list) return;
    QHeaderView* header = list->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
}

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
    // Qt's own dialog rather than the desktop's, so that it takes the page's scale.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setProxyModel(new ItalianFileList(&dialog));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.selectFile(file.fileName());
    dialog.setLabelText(QFileDialog::Accept, QStringLiteral("Salva"));
    dialog.setLabelText(QFileDialog::Reject, QStringLiteral("Annulla"));
    dialog.setLabelText(QFileDialog::FileName, QStringLiteral("Nome del file:"));
    dialog.setLabelText(QFileDialog::LookIn, QStringLiteral("Cartella:"));
    scaleDialog(dialog, parent);
    // Once shown: Qt lays the list out again then, with the widths a former dialog left behind.
    QTimer::singleShot(0, &dialog, [&dialog] { fitColumns(dialog); });
    // Wide enough for every column of the list in the page's type.
    if (parent) dialog.resize(parent->window()->size() * 9 / 10);
    if (dialog.exec() != QDialog::Accepted) return {};
    return dialog.chosenPath();
}

}   // namespace zelmora
