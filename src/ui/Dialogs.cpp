// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Dialogs.h"

#include "ui/DialogScale.h"
#include "ui/MessageBox.h"
#include "ui/SaveFileDialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QTimer>
#include <QTreeView>

namespace zelmora {

namespace {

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

// Every column of the file list as wide as its widest text, the names taking what is left. The
// list with columns is the dialog's one tree (its places beside it are a plain list).
void fitColumns(QFileDialog& dialog)
{
    auto* list = dialog.findChild<QTreeView*>();
    if (!list) return;
    QHeaderView* header = list->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
}

}   // namespace

void QtDialogs::inform(QWidget* parent, const QString& title, const QString& text)
{
    MessageBox(MessageBox::Kind::Information, title, text, parent).ask();
}

bool QtDialogs::askYesNo(QWidget* parent, const QString& title, const QString& text)
{
    return MessageBox(MessageBox::Kind::Question, title, text, parent).ask();
}

QString QtDialogs::askSavePdf(QWidget* parent, const QString& title, const QString& suggested)
{
    return askSaveFile(parent, title, suggested, QStringLiteral("PDF (*.pdf)"), QStringLiteral("pdf"));
}

QString QtDialogs::askSaveFile(QWidget* parent, const QString& title, const QString& suggested, const QString& filter,
                               const QString& suffix)
{
    // A folder that is not there (no Documents folder yet) gives way to the home folder.
    const QFileInfo file(suggested);
    const QString folder = file.absoluteDir().exists() ? file.absolutePath() : QDir::homePath();
    SaveFileDialog dialog(parent, title, folder, filter);
    // Qt's own dialog rather than the desktop's, so that it takes the page's scale.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setProxyModel(new ItalianFileList(&dialog));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(suffix);
    dialog.selectFile(file.fileName());
    dialog.setLabelText(QFileDialog::Accept, QCoreApplication::translate("zelmora::QtDialogs", "Salva"));
    dialog.setLabelText(QFileDialog::Reject, QCoreApplication::translate("zelmora::QtDialogs", "Annulla"));
    dialog.setLabelText(QFileDialog::FileName, QCoreApplication::translate("zelmora::QtDialogs", "Nome del file:"));
    dialog.setLabelText(QFileDialog::LookIn, QCoreApplication::translate("zelmora::QtDialogs", "Cartella:"));
    scaleDialog(dialog, parent);
    // Once shown: Qt lays the list out again then, with the widths a former dialog left behind.
    QTimer::singleShot(0, &dialog, [&dialog] { fitColumns(dialog); });
    // Wide enough for every column of the list in the page's type.
    if (parent) dialog.resize(parent->window()->size() * 9 / 10);
    if (dialog.exec() != QDialog::Accepted) return {};
    return dialog.chosenPath();
}

}   // namespace zelmora
