/*
 * Builds the common frame of a page: a canvas filling the window, a layout that places controls in
 * twips, a background colour and a menu bar. Derived pages fill it through the add functions,
 * which place a named control first and then give it its font through the same layout.
 */
#include "app/Page.h"

#include "app/App.h"
#include "ui/Button.h"
#include "ui/WidgetColours.h"

#include <QApplication>
#include <QLabel>
#include <QMenuBar>

namespace zelmora {

Page::Page(App& app, const QString& name, QSize designTwips) : app_(app), canvas_(new QWidget(this))
{
    setObjectName(name);
    setWindowFlags(Qt::Widget);
    setCentralWidget(canvas_);
    // Needs canvas_, which the initialiser list has already made.
    twips_ = new TwipsLayout(canvas_, designTwips);
    setAutoFillBackground(true);
    canvas_->setAutoFillBackground(true);
    // The menu bar keeps the desktop's colours whatever the page's background.
    QPalette standard = QApplication::palette();
    // Sets the colour to itself on purpose: this marks the role as explicitly set, so the menu bar
    // does not inherit the page's background.
    standard.setColor(QPalette::Window, standard.color(QPalette::Window));
    menuBar()->setPalette(standard);
    menuBar()->setNativeMenuBar(false);
}

QColor Page::background() const
{
    return palette().color(QPalette::Window);
}

void Page::setBackground(const QColor& colour)
{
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

} // namespace zelmora
