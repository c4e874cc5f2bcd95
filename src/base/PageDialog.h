// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A window over a page, modal, in the page's scale and colours: its design in twips becomes pixels
// as the page's would, its background is the page's, its text and frame read on it. It opens
// without an event loop of its own: modality keeps the page from input, and the code that opened
// it (or a test) goes on and reaches its controls by name. It deletes itself when closed and gives
// the page its focus back.
#include "ui/TwipsLayout.h"

#include <QColor>
#include <QDialog>
#include <QPointer>

class QLabel;

namespace zelmora {

class Button;
class Page;

class PageDialog : public QDialog {
    Q_OBJECT
public:
    PageDialog(Page& over, const QString& name, QSize design);

    // Shows the window centred over its page.
    void open() override;

    Page& page() const { return page_; }
    TwipsLayout& twips() { return *twips_; }
    // The text colour of the window, readable on the page's background.
    QColor textColour() const { return frame_; }

protected:
    // Controls named and placed in twips, as a page places its own.
    QLabel* addLabel(const QString& name, const QString& caption, const QRect& twips, const FontSpec& font);
    // A button that does not take Enter for itself: Enter belongs to the control that has the focus.
    Button* addButton(const QString& name, const QString& caption, const QRect& twips, const FontSpec& font);
    template <class W>
    W* addControl(W* widget, const QString& name, const QRect& twips, const FontSpec& font)
    {
        widget->setParent(this);
        widget->setObjectName(name);
        twips_->place(widget, twips);
        twips_->setFont(widget, font);
        return widget;
    }
    // Takes the size of the design (which may have grown) at the page's scale.
    void fitToPage();

    void done(int result) override;
    void paintEvent(QPaintEvent* event) override;

private:
    Page& page_;
    TwipsLayout* twips_;
    QColor frame_;
    QPointer<QWidget> focus_;
};

}   // namespace zelmora
