// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/MainWindow.h"

#include "base/App.h"
#include "base/Page.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QStackedLayout>

namespace zelmora {

MainWindow::MainWindow(App& app) : app_(app), stack_(new QStackedLayout(this))
{
    setObjectName(QStringLiteral("Zelmora"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    stack_->setContentsMargins(0, 0, 0, 0);
}

void MainWindow::addPage(Page* page)
{
    stack_->addWidget(page);
    // A page on top may change its title (Form11 states the chosen order in it).
    connect(page, &QWidget::windowTitleChanged, this, [this, page](const QString& title) {
        if (currentPage() == page) setWindowTitle(title);
    });
}

void MainWindow::removePage(Page* page)
{
    stack_->removeWidget(page);
    page->hide();
    page->setParent(nullptr);
    followPage();
}

void MainWindow::setCurrentPage(Page* page)
{
    stack_->setCurrentWidget(page);
    followPage();
}

Page* MainWindow::currentPage() const
{
    return qobject_cast<Page*>(stack_->currentWidget());
}

void MainWindow::followPage()
{
    if (Page* page = currentPage()) {
        setWindowTitle(page->windowTitle());
        setWindowIcon(page->windowIcon());
        // The page takes the focus only from a page that is gone or hidden: a control of its own
        // that has it (Text1 of a new question) keeps it.
        QWidget* focused = focusWidget();
        if (!focused || (focused != page && !page->isAncestorOf(focused))) page->setFocus();
    }
}

QScreen* MainWindow::startingScreen()
{
    // The screen the program was started from is the one the pointer is on (a laptop with a
    // whiteboard beside it); without a pointer, the primary one.
    if (QScreen* screen = QGuiApplication::screenAt(QCursor::pos())) return screen;
    return QGuiApplication::primaryScreen();
}

void MainWindow::showOnScreen()
{
    if (QScreen* screen = startingScreen()) {
        setScreen(screen);
        setGeometry(screen->availableGeometry());
    }
    showMaximized();
    // Keyboard input from the first moment, also where no window manager hands out the focus.
    raise();
    activateWindow();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // Only the program's own "Esci" ends it; a close request asks the same question, unless a
    // question is open already: then that one stays the only one.
    event->ignore();
    if (QWidget* open = QApplication::activeModalWidget()) {
        open->raise();
        open->activateWindow();
        return;
    }
    app_.ChiediUscita(currentPage());
}

bool MainWindow::event(QEvent* event)
{
    // A page may change its title while it is on top.
    if (event->type() == QEvent::ChildPolished || event->type() == QEvent::LayoutRequest) followPage();
    return QWidget::event(event);
}

}   // namespace zelmora
