// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Gets the fonts and pictures of the exercise screens ready while the main menu waits for a click,
// so that a screen opens in one frame the first time too, and after a pause. Qt's font cache drops
// after a while every font nobody holds, and finding a font again (fontconfig, FreeType) costs
// several times the rest of an opening; so each screen is built hidden, painted into an image
// nobody sees and let go, and a copy of every font it used is kept for the whole run.
//
// One screen per turn of the event loop, and only while the menu is the page on show: a click
// waits at most for one screen's building, and a screen on show is never slowed down. Nothing
// is drawn from the random source and no page's Load or Activate runs, so the program behaves
// exactly as without it. It starts after the menu's first paint, never before.
#include <QFont>
#include <QHash>
#include <QObject>
#include <QPointer>

class QWidget;

namespace zelmora {

class App;
class Page;

class WarmUp final : public QObject {
    Q_OBJECT
public:
    explicit WarmUp(App& app) : app_(app) {}
    ~WarmUp() override;

    // The program turns it on; pages built by tests never warm anything unless a test asks.
    void enable() { enabled_ = true; }
    // The menu calls this as it is loaded: the work starts after the menu's next paint, and goes
    // on while the menu stays on show (it picks up where it stopped when the menu comes back).
    void startAfterPaint(Page& menu);

    bool done() const { return enabled_ && next_ >= screenCount(); }
    int screensWarmed() const { return next_; }
    int fontsKept() const { return static_cast<int>(kept_.size()); }

signals:
    void started();    // the first piece of work is about to run
    void finished();   // every screen has been warmed

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int screenCount() const;
    void scheduleNext();
    void step();
    void keepFontsOf(QWidget& page);
    void parseEveryPicture();

    App& app_;
    bool enabled_ = false;
    bool running_ = false;
    bool startedOnce_ = false;
    int next_ = 0;   // index among the exercise screens
    QPointer<Page> menu_;
    Page* building_ = nullptr;     // the screen between its two halves
    QHash<QString, QFont> kept_;   // by QFont::key()
};

}   // namespace zelmora
