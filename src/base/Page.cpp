// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/Page.h"

#include "base/App.h"
#include "ui/Button.h"
#include "ui/Contrast.h"
#include "ui/FocusFrame.h"
#include "ui/WidgetColours.h"

#include <QApplication>
#include <QHash>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QResizeEvent>

#include <algorithm>
#include <cmath>

namespace zelmora {

Page::Page(App& app, const QString& name, QSize designTwips) : app_(app), canvas_(new QWidget(this))
{
    setObjectName(name);
    setWindowFlags(Qt::Widget);
    setCentralWidget(canvas_);
    twips_ = new TwipsLayout(canvas_, designTwips);
    new FocusFrame(canvas_, [this] { return twips_->scale(); });
    setAutoFillBackground(true);
    canvas_->setAutoFillBackground(true);
    // The menu bar keeps the desktop's colours whatever the page's background.
    QPalette standard = QApplication::palette();
    standard.setColor(QPalette::Window, standard.color(QPalette::Window));
    menuBar()->setPalette(standard);
    menuBar()->setNativeMenuBar(false);
}

QRect Page::freePlace(QSize size, int margin, int step, Qt::Corner from) const
{
    const QSize design = twips_->designSize();
    QList<QRect> taken;
    for (QWidget* control : canvas_->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        const QRect rect = twips_->designRect(control);
        if (rect.isEmpty() || 2LL * rect.width() * rect.height() > qint64(design.width()) * design.height()) continue;
        taken.append(rect.adjusted(-margin, -margin, margin, margin));
    }
    const bool fromRight = from == Qt::TopRightCorner || from == Qt::BottomRightCorner;
    const bool fromBottom = from == Qt::BottomLeftCorner || from == Qt::BottomRightCorner;
    const int rows = (design.height() - size.height() - 2 * margin) / step;
    const int columns = (design.width() - size.width() - 2 * margin) / step;
    const auto at = [&](int row, int column) {
        const int top = fromBottom ? design.height() - size.height() - margin - row * step : margin + row * step;
        const int left = fromRight ? design.width() - size.width() - margin - column * step : margin + column * step;
        return QRect(QPoint(left, top), size);
    };
    for (int row = 0; row <= rows; ++row)
        for (int column = 0; column <= columns; ++column) {
            const QRect candidate = at(row, column);
            if (std::none_of(taken.begin(), taken.end(), [&](const QRect& r) { return r.intersects(candidate); }))
                return candidate;
        }
    return at(0, 0);
}

void Page::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    scaleMenus();
}

void Page::scaleMenus()
{
    const QSize design = twips_->designSize();
    if (design.isEmpty() || size().isEmpty()) return;
    // The scale of the whole page, not of the area under the menu bar, so the bar's own height
    // does not feed back into its type.
    const double scale = std::min(width() / double(design.width()), height() / double(design.height()));
    const int pixels = std::max(1, static_cast<int>(std::lround(kMenuPoints * 20.0 * scale)));
    if (menuPixels_ == pixels && menuWidth_ == width()) return;
    menuPixels_ = pixels;
    menuWidth_ = width();
    // A bar with many items takes smaller type rather than hiding the last ones behind "»". Each
    // size tried means a font found and measured, slow again after a pause; the size found is
    // remembered for the bar's items and the width, and a page coming back sets it at once.
    static QHash<QString, int> fittedTypes;
    QString bar = QString::number(pixels) + QLatin1Char('x') + QString::number(width());
    for (const QAction* item : menuBar()->actions())
        if (item->isVisible()) bar += QChar(0) + item->text();
    if (const auto known = fittedTypes.constFind(bar); known != fittedTypes.constEnd()) {
        setMenuType(*known);
    } else {
        int fitted = pixels;
        setMenuType(fitted);
        while (menuBar()->sizeHint().width() > width() && fitted > pixels / 2) {
            fitted = std::max(pixels / 2, fitted * 9 / 10);
            setMenuType(fitted);
        }
        constexpr qsizetype kMostKept = 256;
        if (fittedTypes.size() >= kMostKept) fittedTypes.clear();
        fittedTypes.insert(bar, fitted);
    }
    // The bar's new height moves the controls' area now, before the area is first resized: the
    // controls are scaled once, at the size they are shown at, not once more at a passing one.
    if (QLayout* pageLayout = layout()) pageLayout->activate();
}

void Page::setMenuType(int pixels)
{
    QFont font = QApplication::font();
    font.setPixelSize(pixels);
    QMenuBar* bar = menuBar();
    bar->setFont(font);
    // The room round each item grows with the type too, so the whole bar keeps its proportions.
    // The bar keeps the desktop's colours whatever the page's background.
    const QPalette standard = QApplication::palette();
    bar->setStyleSheet(
        QStringLiteral("QMenuBar { padding: 0px; background-color: %1; color: %2; }"
                       " QMenuBar::item { padding: %3px %4px; background: transparent; }"
                       " QMenuBar::item:selected { background-color: %5; color: %6; }")
            .arg(standard.color(QPalette::Window).name(), standard.color(QPalette::WindowText).name())
            .arg(std::max(1, pixels / 4))
            .arg(std::max(2, pixels / 2))
            .arg(standard.color(QPalette::Highlight).name(), standard.color(QPalette::HighlightedText).name()));
    for (QMenu* menu : bar->findChildren<QMenu*>()) menu->setFont(font);
}

QColor Page::background() const
{
    return palette().color(QPalette::Window);
}

void Page::setBackground(const QColor& colour)
{
    // With high-contrast colours (and on a whiteboard) the text on the page is black or white,
    // whichever reads better; otherwise it stays as the desktop draws it.
    if (app_.state.contrastColours())
        setFill(this, colour, readableTextOn(colour));
    else
        setFill(this, colour);
}

void Page::CaricaColori(Palette palette)
{
    setBackground(drawBackground(app_.platform.random, palette));
}

QLabel* Page::addLabel(const QString& name, const QString& caption, const QRect& twips, const FontSpec& font)
{
    auto* label = addControl(new QLabel(caption), name, twips);
    twips_->setFont(label, font);
    return label;
}

Button* Page::addButton(const QString& name, const QString& caption, const QRect& twips, const FontSpec& font)
{
    auto* button = addControl(new Button(caption), name, twips);
    twips_->setFont(button, font);
    return button;
}

QAction* Page::addMenuCommand(const QString& name, const QString& caption, std::function<void()> run)
{
    QAction* command = menuBar()->addAction(caption);
    command->setObjectName(name);
    connect(command, &QAction::triggered, this, std::move(run));
    return command;
}

}   // namespace zelmora
