// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/SaveFileDialog.h"

#include "ui/MessageBox.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>

namespace zelmora {

// A path kept by `accept` comes first, for in that case Qt's own list of files was never asked to
// read the quoted name.
QString SaveFileDialog::chosenPath() const
{
    if (!quoted_.isEmpty()) return quoted_;
    const QStringList files = selectedFiles();
    return result() == QDialog::Accepted && !files.isEmpty() ? files.constFirst() : QString();
}

QLineEdit* SaveFileDialog::nameBox() const
{
    QLineEdit* found = nullptr;
    for (QLineEdit* edit : findChildren<QLineEdit*>()) {
        bool apart = false;
        // Climbs from the box to the dialog; a list or a combo box on the way rules it out.
        for (const QWidget* holder = edit->parentWidget(); holder && holder != this; holder = holder->parentWidget())
            apart = apart || qobject_cast<const QAbstractItemView*>(holder) || qobject_cast<const QComboBox*>(holder);
        if (apart) continue;
        if (found) return nullptr;
        found = edit;
    }
    return found;
}

void SaveFileDialog::accept()
{
    const QLineEdit* edit = nameBox();
    const QString typed = edit ? edit->text() : QString();
    // Names without quotes, or a missing name box, take Qt's usual way.
    if (!typed.contains(QLatin1Char('"'))) {
        QFileDialog::accept();
        return;
    }
    QString path = directory().filePath(typed);
    // With the default suffix "pdf", `i "miei" numeri` becomes `i "miei" numeri.pdf`.
    if (QFileInfo(typed).suffix().isEmpty() && !defaultSuffix().isEmpty()) path += QLatin1Char('.') + defaultSuffix();
    const QFileInfo file(path);
    // On a folder, or a refusal below, the dialog stays open.
    if (file.isDir()) return;
    if (file.exists()
        && !MessageBox(MessageBox::Kind::Question, windowTitle(),
                       tr("%1 esiste gi\u00e0.\nVuoi sostituirlo?").arg(file.fileName()), this)
                .ask())
        return;
    quoted_ = path;
    // QDialog's accept closes the dialog without QFileDialog reading the name again.
    QDialog::accept();
}

}   // namespace zelmora
