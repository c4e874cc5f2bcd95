// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/SaveFileDialog.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>

namespace zelmora {

QString SaveFileDialog::chosenPath() const
{
    if (!quoted_.isEmpty()) return quoted_;
    const QStringList files = selectedFiles();
    return result() == QDialog::Accepted && !files.isEmpty() ? files.constFirst() : QString();
}

void SaveFileDialog::accept()
{
    const auto* edit = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    const QString typed = edit ? edit->text() : QString();
    if (!typed.contains(QLatin1Char('"'))) {
        QFileDialog::accept();
        return;
    }
    QString path = directory().filePath(typed);
    if (QFileInfo(typed).suffix().isEmpty() && !defaultSuffix().isEmpty()) path += QLatin1Char('.') + defaultSuffix();
    const QFileInfo file(path);
    if (file.isDir()) return;
    if (file.exists()
        && QMessageBox::question(this, windowTitle(),
                                 QStringLiteral("%1 esiste gi\u00e0.\nVuoi sostituirlo?").arg(file.fileName()))
               != QMessageBox::Yes)
        return;
    quoted_ = path;
    QDialog::accept();
}

}   // namespace zelmora
