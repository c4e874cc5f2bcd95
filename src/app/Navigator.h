#pragma once
// Shows and unloads pages in the one top-level window, running their Load and Activate handlers
// in the documented order, and keeps the form-level values that outlive a visit of a screen.
#include <QList>
#include <QMap>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

namespace zelmora {

class App;
class MainWindow;
class Page;

class Navigator {
public:
    explicit Navigator(App& app);
    ~Navigator();

    MainWindow& window() { return *window_; }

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

    // The form-level values of a screen: created on first use, kept for the whole run.
    template <class T>
    T& formValues(const QString& screen)
    {
        auto& slot = formValues_[screen];
        if (!slot) slot = std::shared_ptr<void>(new T(), [](void* p) { delete static_cast<T*>(p); });
        return *static_cast<T*>(slot.get());
    }

private:
    void bringToTop(Page* page);

    App& app_;
    MainWindow* window_;
    QList<QPointer<Page>> pages_;   // bottom first
    QMap<QString, std::shared_ptr<void>> formValues_;
    QMap<QString, std::function<Page*(App&)>> extraPages_;
};

} // namespace zelmora
