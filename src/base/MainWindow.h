// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one top-level window. It hosts the page on top and takes its title and icon; a close
// request from the window manager becomes the exit question.
#include <QWidget>

class QScreen;
class QStackedLayout;

namespace zelmora {

class App;
class Page;

class MainWindow final : public QWidget {
    Q_OBJECT
public:
    explicit MainWindow(App& app);

    void addPage(Page* page);
    void removePage(Page* page);
    void setCurrentPage(Page* page);
    Page* currentPage() const;

    // Maximised on the screen the program was started on, without a close button where the
    // window manager allows.
    void showOnScreen();
    static QScreen* startingScreen();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
    void followPage();

    App& app_;
    QStackedLayout* stack_;
};

}   // namespace zelmora
