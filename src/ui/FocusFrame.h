// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The frame round the control that has the keyboard's focus, drawn over the page so every kind of
// control shows it alike: two bands, black outside and yellow inside, so one of them stands out on
// any background, as thick as the page is large (it grows with the page like every control).
#include <QPointer>
#include <QWidget>
#include <functional>

namespace zelmora {

class FocusFrame final : public QWidget {
    Q_OBJECT
public:
    static const QColor kOuter;
    static const QColor kInner;
    // Each band's width at design, in twips: two design pixels.
    static constexpr int kBandTwips = 30;

    // `area` holds the controls; `scale` says its pixels per twip now.
    FocusFrame(QWidget* area, std::function<double()> scale);

    // The control framed now; null when the focus is elsewhere.
    QWidget* framed() const { return target_; }
    // The width of one band, in pixels, at the page's scale now.
    int band() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void follow(QWidget* focused);
    void fit();

    QWidget* area_;
    std::function<double()> scale_;
    QPointer<QWidget> target_;
};

}   // namespace zelmora
