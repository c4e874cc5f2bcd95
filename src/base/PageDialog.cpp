// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/PageDialog.h"

#include "base/Page.h"
#include "ui/Button.h"
#include "ui/Contrast.h"
#include "ui/WidgetColours.h"

#include <QLabel>
#include <QPainter>

#include <algorithm>

namespace zelmora {

namespace {

// Frame thickness in design twips; paintEvent scales it and keeps it at least 2 pixels.
constexpr int kFrameTwips = 45;

}   // namespace

PageDialog::PageDialog(Page& over, const QString& name, QSize design)
    : QDialog(&over),
      page_(over),
      twips_(new TwipsLayout(this, design))
{
    setObjectName(name);
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(true);
    // One colour serves text and frame, so it has to be known before setFill uses it. It is taken
    // from the page's background once, here.
    frame_ = readableTextOn(over.background());
    setFill(this, over.background(), frame_);
    fitToPage();
}

void PageDialog::fitToPage()
{
    // The size is the dialog's own design, the scale the page's, so both stay in proportion. After
    // the design grows this has to run again.
    setFixedSize(page_.twips().toPixels(QRect(QPoint(0, 0), twips_->designSize())).size());
    twips_->relayout();
}

QLabel* PageDialog::addLabel(const QString& name, const QString& caption, const QRect& twips, const FontSpec& font)
{
    auto* label = addControl(new QLabel(caption), name, twips, font);
    label->setWordWrap(true);
    return label;
}

Button* PageDialog::addButton(const QString& name, const QString& caption, const QRect& twips, const FontSpec& font)
{
    auto* button = addControl(new Button(caption), name, twips, font);
    button->setAutoDefault(false);
    return button;
}

void PageDialog::open()
{
    // Read before show(), since activating the dialog moves the focus away from the page.
    focus_ = page_.window()->focusWidget();
    const QPoint centre = page_.mapToGlobal(page_.rect().center());
    move(centre - QPoint(width() / 2, height() / 2));
    show();
    raise();
    activateWindow();
}

void PageDialog::done(int result)
{
    // With WA_DeleteOnClose the base call only schedules the deletion through deleteLater, so the
    // members can still be used below. focus_ is a QPointer: it is null if that control was
    // deleted meanwhile.
    QDialog::done(result);
    page_.window()->activateWindow();
    if (focus_) focus_->setFocus();
}

void PageDialog::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    const int width = std::max(2, twips_->toPixels(QRect(0, 0, kFrameTwips, kFrameTwips)).width());
    QPainter painter(this);
    painter.fillRect(0, 0, this->width(), width, frame_);
    painter.fillRect(0, height() - width, this->width(), width, frame_);
    painter.fillRect(0, 0, width, height(), frame_);
    painter.fillRect(this->width() - width, 0, width, height(), frame_);
}

}   // namespace zelmora
