// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shows and unloads pages in the one top-level window, running their Load and Activate handlers
// in the documented order, and keeps the form-level values that outlive a visit of a screen.
#include "base/ScreenRow.h"

#include <QList>
#include <QMap>
#include <QPointer>
#include <QString>
#include <any>
#include <functional>

namespace zelmora {

class App;
class MainWindow;
class Page;

class Navigator {
public:
    Navigator(App& app, ScreenTable pages);
    ~Navigator();

    MainWindow& window() { return *window_; }
    ScreenTable table() const { return table_; }

    // Creates the page if it is not loaded (its Load runs), puts it on top, then runs its Activate.
    Page* show(const QString& name);
    // Discards the page. When it was on top, the page beneath becomes active again and its
    // Activate runs (this is how a screen learns that its worksheet window was closed).
    void unload(const QString& name);

    Page* loaded(const QString& name) const;
    Page* top() const;
    // Names of the loaded pages, bottom first.
    QStringList stack() const;

    // A page beside those of the registry (for tools and tests); it wins over a registry row.
    void addPage(const QString& name, std::function<Page*(App&)> factory) { extraPages_[name] = std::move(factory); }

    // `made` runs for every page made from now on, before its Load, while `context` lives (what
    // listens to the pages, the class diary, subscribes to them here).
    void whenPageMade(QObject* context, std::function<void(Page&)> made)
    {
        pageMade_.append({QPointer<QObject>(context), std::move(made)});
    }

    // The form-level values of a screen: created on first use, kept for the whole run. A screen's
    // values are always asked for as the same type; asking for them as another one throws
    // std::bad_any_cast rather than reading them as what they are not.
    template <class T>
    T& formValues(const QString& screen)
    {
        std::any& slot = formValues_[screen];
        if (!slot.has_value()) slot.emplace<T>();
        return std::any_cast<T&>(slot);
    }

private:
    void bringToTop(Page* page);

    App& app_;
    ScreenTable table_;
    MainWindow* window_;
    QList<QPointer<Page>> pages_;          // bottom first
    QMap<QString, std::any> formValues_;   // map nodes stay put: references to values stay valid
    QMap<QString, std::function<Page*(App&)>> extraPages_;
    QList<std::pair<QPointer<QObject>, std::function<void(Page&)>>> pageMade_;
};

}   // namespace zelmora
