// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/PreviewWindow.h"

#include "ui/DialogScale.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace zelmora {

namespace {

// The buttons' type, in points at the page's design: as large as the page's own buttons.
constexpr double kButtonPoints = 12;
// Each step of "Ingrandisci" and "Rimpicciolisci".
constexpr double kZoomStep = 1.25;

}   // namespace

PreviewWindow::PreviewWindow(QPrinter& printer, QWidget* over, std::function<void(QPrinter*)> paint,
                             std::function<void(QWidget*)> print)
    : QDialog(over),
      pages_(new QPrintPreviewWidget(&printer, this)),
      column_(new QWidget(this))
{
    setObjectName(QStringLiteral("FormAnteprima"));
    setWindowTitle(QCoreApplication::translate("zelmora::PreviewWindow", "Anteprima di stampa"));
    pages_->setObjectName(QStringLiteral("Pagine"));
    // The view emits this each time it needs its pages made, so the function may run more than
    // once and has to paint the whole job every time.
    connect(pages_, &QPrintPreviewWidget::paintRequested, this, std::move(paint));

    // The buttons in a column beside the sheet, which is taller than wide.
    auto* buttons = new QVBoxLayout(column_);
    // The layout must already be on the column here, because addButton() reaches it through
    // column_->layout(). Buttons stand in the order they are added.
    buttons->setContentsMargins(0, 0, 0, 0);
    // Turning back from the first page asks for page 0, which showPage() brings back to 1.
    addButton(QStringLiteral("BottonePaginaPrecedente"),
              QCoreApplication::translate("zelmora::PreviewWindow", "Pagina precedente"),
              [this] { showPage(pages_->currentPage() - 1); });
    addButton(QStringLiteral("BottonePaginaSuccessiva"),
              QCoreApplication::translate("zelmora::PreviewWindow", "Pagina successiva"),
              [this] { showPage(pages_->currentPage() + 1); });
    addButton(QStringLiteral("BottoneIngrandisci"),
              QCoreApplication::translate("zelmora::PreviewWindow", "Ingrandisci"),
              [this] { pages_->zoomIn(kZoomStep); });
    addButton(QStringLiteral("BottoneRimpicciolisci"),
              QCoreApplication::translate("zelmora::PreviewWindow", "Rimpicciolisci"),
              [this] { pages_->zoomOut(kZoomStep); });
    addButton(QStringLiteral("BottonePaginaIntera"),
              QCoreApplication::translate("zelmora::PreviewWindow", "Pagina intera"), [this] { pages_->fitInView(); });
    // Takes up the spare height, so that the two buttons added after it stand at the foot of the
    // column, apart from those that change the view.
    buttons->addStretch(1);
    // The window passes itself, so whatever the printing opens can stand over the preview. The
    // preview is not closed by it.
    addButton(QStringLiteral("BottoneStampa"), QCoreApplication::translate("zelmora::PreviewWindow", "Stampa su\u2026"),
              [this, print = std::move(print)] { print(this); });
    // Closes with the same result as Escape.
    addButton(QStringLiteral("BottoneChiudi"), QCoreApplication::translate("zelmora::PreviewWindow", "Chiudi"),
              [this] { reject(); });

    auto* whole = new QHBoxLayout(this);
    whole->addWidget(pages_, 1);
    whole->addWidget(column_);
    // The whole page is in view at first, until one of the zoom buttons is pressed.
    pages_->fitInView();

    scaleDialog(*this, over, kButtonPoints, true);
    // Nine tenths of the top-level window, even when the widget given is only a part of it: 1000
    // by 800 gives 900 by 720.
    if (over) resize(over->window()->size() * 9 / 10);
}

QPushButton* PreviewWindow::addButton(const QString& name, const QString& caption, std::function<void()> pressed)
{
    auto* button = new QPushButton(caption, column_);
    button->setObjectName(name);
    // Push buttons in a dialog are auto-default, so Enter could press one that does not have the
    // focus. Turned off, Enter picks none of them by itself.
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, std::move(pressed));
    column_->layout()->addWidget(button);
    return button;
}

void PreviewWindow::showPage(int page)
{
    // Pages count from 1. On page 3 of 3 the next one would be 4 and stays 3. The inner max keeps
    // the upper bound at 1 while there are no pages, as std::clamp needs bounds in order.
    pages_->setCurrentPage(std::clamp(page, 1, std::max(1, pages_->pageCount())));
}

}   // namespace zelmora
