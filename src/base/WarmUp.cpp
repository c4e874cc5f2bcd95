// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/WarmUp.h"

#include "base/App.h"
#include "base/Page.h"
#include "ui/Button.h"
#include "ui/SvgPicture.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFontMetrics>
#include <QImage>
#include <QPixmapCache>
#include <QResizeEvent>
#include <QTimer>

#include <vector>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace zelmora {

namespace {

// The pages the main menu opens, in the order of the table.
std::vector<const ScreenRow*> exerciseRows(ScreenTable table)
{
    std::vector<const ScreenRow*> rows;
    for (const ScreenRow& row : table)
        if (row.menu) rows.push_back(&row);
    return rows;
}

// Each screen is painted into an image the size of the window, megabytes that glibc takes straight
// from the system and gives back when let go. But glibc learns from each such image let go: it
// raises the size it takes from the system directly to that image's, and the free room it leaves
// at the top of the heap to twice that, so that the next images come from the heap, and the heap
// keeps megabytes free for good. Setting its default sizes by hand turns that learning off.
void keepHeapFromGrowing()
{
#ifdef __GLIBC__
    constexpr int kDefaultThreshold = 128 * 1024;
    mallopt(M_MMAP_THRESHOLD, kDefaultThreshold);
    mallopt(M_TRIM_THRESHOLD, kDefaultThreshold);
#endif
}

// The pages built and let go leave their memory free inside the heap, where glibc would keep it for
// the process; what the warm-up keeps (fonts, pictures) is small beside it.
void releaseFreedMemory()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}   // namespace

WarmUp::~WarmUp()
{
    delete building_;
}

int WarmUp::screenCount() const
{
    return static_cast<int>(exerciseRows(app_.nav().table()).size());
}

void WarmUp::startAfterPaint(Page& menu)
{
    if (!enabled_ || done()) return;
    menu_ = &menu;
    menu.canvas()->installEventFilter(this);
}

bool WarmUp::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint && menu_ && watched == menu_->canvas()) {
        watched->removeEventFilter(this);
        if (!running_) {
            running_ = true;
            scheduleNext();
        }
    }
    return QObject::eventFilter(watched, event);
}

void WarmUp::scheduleNext()
{
    // A zero timer: the work waits for the events already queued, clicks and key presses included.
    QTimer::singleShot(0, this, &WarmUp::step);
}

void WarmUp::step()
{
    if (!menu_ || app_.nav().top() != menu_) {
        running_ = false;   // picked up again the next time the menu is shown
        return;
    }
    if (!startedOnce_) {
        startedOnce_ = true;
        keepHeapFromGrowing();
        emit started();
    }
    // Two halves per screen, each its own turn of the event loop: building, then painting.
    if (!building_) {
        const ScreenRow& row = *exerciseRows(app_.nav().table())[static_cast<std::size_t>(next_)];
        building_ = row.factory(app_, row);
        building_->setAttribute(Qt::WA_DontShowOnScreen);
        building_->resize(menu_->size());
    } else {
        // What showing the page does first: its resize scales the menu bar, which leaves the
        // controls the room, and so the type, they have on show.
        QResizeEvent resized(building_->size(), building_->size());
        QCoreApplication::sendEvent(building_, &resized);
        QImage unseen(building_->size(), QImage::Format_ARGB32_Premultiplied);
        building_->render(&unseen);
        keepFontsOf(*building_);
        delete building_;
        building_ = nullptr;
        ++next_;
        if (done()) {
            parseEveryPicture();
            // The bevels of the buttons painted above filled Qt's picture cache, in the colours of
            // pages nobody sees; a pause in the classroom would empty it anyway, and a page on show
            // draws its own in a moment.
            QPixmapCache::clear();
            releaseFreedMemory();
            running_ = false;
            emit finished();
            return;
        }
    }
    scheduleNext();
}

void WarmUp::parseEveryPicture()
{
    // Some pictures only come up as a screen is loaded (the speaker of the voice, for one), which
    // building alone never reaches; there are few, and each is parsed once for the whole run.
    // A name filter would compile a pattern, and bring in a whole regular expression engine for it.
    const QDir pictures(QStringLiteral(":/pictures"));
    for (const QString& file : pictures.entryList(QDir::Files))
        if (file.endsWith(QLatin1StringView(".svg"))) sharedSvg(pictures.filePath(file));
}

void WarmUp::keepFontsOf(QWidget& page)
{
    const auto keep = [this](const QFont& font) {
        const QString key = font.key();
        if (kept_.contains(key)) return;
        // A font holds its engine once measured with; Qt's cache never drops an engine still held.
        (void)QFontMetrics(font).height();
        kept_.insert(key, font);
    };
    QList<QWidget*> widgets = page.findChildren<QWidget*>();
    widgets.prepend(&page);
    for (QWidget* widget : widgets) {
        keep(QFont(widget->font(), widget));
        if (auto* button = qobject_cast<Button*>(widget)) keep(QFont(button->captionFont(), button));
    }
}

}   // namespace zelmora
