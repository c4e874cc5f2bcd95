// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/Navigator.h"

#include "base/MainWindow.h"
#include "base/Page.h"

#include <QPixmapCache>

namespace zelmora {

Navigator::Navigator(App& app, ScreenTable pages) : app_(app), table_(pages), window_(new MainWindow(app))
{}

Navigator::~Navigator()
{
    delete window_;
}

Page* Navigator::loaded(const QString& name) const
{
    for (const auto& page : pages_)
        if (page && page->objectName() == name) return page;
    return nullptr;
}

Page* Navigator::top() const
{
    return pages_.isEmpty() ? nullptr : pages_.last().data();
}

QStringList Navigator::stack() const
{
    QStringList names;
    for (const auto& page : pages_)
        if (page) names.append(page->objectName());
    return names;
}

Page* Navigator::show(const QString& name)
{
    Page* page = loaded(name);
    if (!page) {
        if (const auto extra = extraPages_.constFind(name); extra != extraPages_.constEnd()) {
            page = (*extra)(app_);
        } else {
            const ScreenRow* row = findRow(table_, name);
            if (!row) return nullptr;
            page = row->factory(app_, *row);
        }
        pages_.append(page);
        window_->addPage(page);
        pageMade_.removeIf([](const auto& listener) { return listener.first.isNull(); });
        for (const auto& listener : pageMade_) listener.second(*page);
        page->Load();
    } else {
        pages_.removeAll(page);
        pages_.append(page);
    }
    bringToTop(page);
    page->Activate();
    return page;
}

void Navigator::unload(const QString& name)
{
    Page* page = loaded(name);
    if (!page) return;
    const bool wasTop = page == top();
    pages_.removeAll(page);
    window_->removePage(page);
    // Deleted once the handler that asked for it has returned.
    page->deleteLater();
    // Qt keeps the pictures it drew for the page (the bevels of its buttons, in the page's colours)
    // to draw them again. They are seldom asked for again: most pages draw their colours at random
    // as they are loaded, so the cache would fill with the pictures of pages gone. They go with the
    // page; drawing them again costs what any opening after a pause costs.
    QPixmapCache::clear();
    if (wasTop && top()) {
        bringToTop(top());
        top()->Activate();
    }
}

void Navigator::bringToTop(Page* page)
{
    window_->setCurrentPage(page);
}

}   // namespace zelmora
