// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One screen of the program: the splash, the menu, an exercise or a worksheet window. A page
// brings its own menu bar and title, lays its controls out in twips, and has the two lifecycle
// handlers the navigator runs: Load when it is created, Activate each time it comes on top.
#include "base/Palettes.h"
#include "ui/TwipsLayout.h"

#include <QMainWindow>
#include <functional>

class QAction;
class QLabel;

namespace zelmora {

class App;
class Button;
struct ScreenRow;

class Page : public QMainWindow {
    Q_OBJECT
public:
    Page(App& app, const QString& name, QSize designTwips);

    virtual void Load() {}
    virtual void Activate() {}

    App& app() const { return app_; }
    TwipsLayout& twips() { return *twips_; }
    const TwipsLayout& twips() const { return *twips_; }
    // The area that holds the controls, under the menu bar.
    QWidget* canvas() const { return canvas_; }

    QColor background() const;
    void setBackground(const QColor& colour);
    // A random background from the palette.
    void CaricaColori(Palette palette);

    // Control factories: every control is named and placed in twips through these.
    QLabel* addLabel(const QString& name, const QString& caption, const QRect& twips, const FontSpec& font);
    Button* addButton(const QString& name, const QString& caption, const QRect& twips, const FontSpec& font);
    // A command standing on the menu bar itself, named, that runs `run` when chosen.
    QAction* addMenuCommand(const QString& name, const QString& caption, std::function<void()> run);
    // Names and places any other control.
    template <class W>
    W* addControl(W* widget, const QString& name, const QRect& twips)
    {
        widget->setParent(canvas_);
        widget->setObjectName(name);
        twips_->place(widget, twips);
        widget->show();
        return widget;
    }
    // The first place of `size` twips, with `margin` twips around it, that no control of the page
    // takes (a panel covering most of the page aside), looked for from the corner `from` in steps of
    // `step` twips, row by row; the corner itself when none is free.
    QRect freePlace(QSize size, int margin, int step, Qt::Corner from) const;

    // A name with an index, as the elements of a control array are named: "Bottone(3)".
    static QString indexed(const QString& name, int index) { return QStringLiteral("%1(%2)").arg(name).arg(index); }

    // The size of the menu bar's type, in points at design: it grows with the page like the controls.
    static constexpr double kMenuPoints = 10;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // The menu bar and its menus take the page's scale, so the teacher can read and hit them on
    // a whiteboard as easily as on a laptop.
    void scaleMenus();
    void setMenuType(int pixels);

    App& app_;
    QWidget* canvas_;
    TwipsLayout* twips_;
    int menuPixels_ = 0;   // the type and page width the bar was last fitted for
    int menuWidth_ = 0;
};

}   // namespace zelmora
