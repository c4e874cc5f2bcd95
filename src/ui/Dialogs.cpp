// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Dialogs.h"

#include "ui/TwipsLayout.h"

#include <QAbstractButton>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QMessageBox>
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
void scaleToPage(QMessageBox& box, QWidget* parent)
{
    const TwipsLayout* twips = parent ? parent->findChild<TwipsLayout*>() : nullptr;
    if (!twips) return;
    box.setFont(twips->fontFor({QStringLiteral("Arial"), kTextPoints, true}));
    const QSize button = twips->toPixels(QRect(QPoint(0, 0), kButtonTwips)).size();
    for (QAbstractButton* b : box.buttons()) b->setMinimumSize(button);
    const int icon = twips->toPixels(QRect(0, 0, kIconTwips, kIconTwips)).width();
    const auto standard =
        box.icon() == QMessageBox::Question ? QStyle::SP_MessageBoxQuestion : QStyle::SP_MessageBoxInformation;
    // The theme may hold the icon only small: it is enlarged, not left a speck.
    const QPixmap picture = box.style()->standardIcon(standard).pixmap(icon, icon);
    box.setIconPixmap(picture.scaled(icon, icon, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    // Each line of the text on one line of the box, as far as the page is wide: QMessageBox
    // would otherwise wrap it at a width meant for the desktop's small type.
    int widest = 0;
    const QFontMetrics metrics(box.font());
    for (const QString& line : box.text().split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    const int room = parent->width() * 4 / 5 - 2 * icon;
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(std::min(widest + 2 * icon, room), 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
}

}   // namespace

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

QString QtDialogs::askSavePdf(QWidget* parent, const QString& title, const QString& suggested)
{
    // A folder that is not there (no Documents folder yet) gives way to the home folder.
    const QFileInfo file(suggested);
    const QString folder = file.absoluteDir().exists() ? file.absolutePath() : QDir::homePath();
    QFileDialog dialog(parent, title, folder, QStringLiteral("PDF (*.pdf)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.selectFile(file.fileName());
    dialog.setLabelText(QFileDialog::Accept, QStringLiteral("Salva"));
    dialog.setLabelText(QFileDialog::Reject, QStringLiteral("Annulla"));
    dialog.setLabelText(QFileDialog::FileName, QStringLiteral("Nome del file:"));
    dialog.setLabelText(QFileDialog::LookIn, QStringLiteral("Cartella:"));
    if (parent) dialog.resize(parent->window()->size() * 3 / 4);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().constFirst();
}

}   // namespace zelmora
