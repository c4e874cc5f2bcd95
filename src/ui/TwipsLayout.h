// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Places the controls of a page by their design rectangles in twips and scales the whole page,
// geometry and fonts alike, uniformly to the window, so every screen keeps its proportions on any
// display. Nothing on a page is placed in pixels by hand.
#include <QFont>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <optional>

class QWidget;

namespace zelmora {

struct FontSpec {
    QString family = QStringLiteral("Arial");
    double points = 12;
    bool bold = true;
};

class TwipsLayout final : public QObject {
    Q_OBJECT
public:
    // At design, 15 twips make one pixel (1440 twips per inch on a 96 dpi display).
    static constexpr double kTwipsPerDesignPixel = 15.0;

    // `area` is the widget whose children are placed; `designSize` its size at design, in twips.
    TwipsLayout(QWidget* area, QSize designSize);

    void place(QWidget* widget, int x, int y, int width, int height);
    void place(QWidget* widget, const QRect& twips)
    {
        place(widget, twips.x(), twips.y(), twips.width(), twips.height());
    }
    void setFont(QWidget* widget, const FontSpec& font);
    void setFont(QWidget* widget, double points, bool bold = true)
    {
        setFont(widget, {QStringLiteral("Arial"), points, bold});
    }

    QRect designRect(const QWidget* widget) const;
    QSize designSize() const { return design_; }
    // A page that grows a part of its own (the on-screen keys) takes a larger design.
    void setDesignSize(QSize size)
    {
        design_ = size;
        relayout();
    }
    // No text of the area smaller than `points`, whatever its design (whiteboard mode, where text
    // is read from the back of the room).
    void setSmallestPoints(double points)
    {
        smallest_ = points;
        relayout();
    }
    // Pixels per twip at the current size of the area.
    double scale() const { return scale_; }
    QRect toPixels(const QRect& twips) const;
    // The pixel size of a font given in points, at the current scale.
    int pixelSizeFor(double points) const;
    // The font of a spec at the current scale.
    QFont fontFor(const FontSpec& spec) const;

    // Applies the current scale to every registered widget.
    void relayout();

signals:
    void scaled();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Entry {
        QPointer<QWidget> widget;
        std::optional<QRect> rect;
        std::optional<FontSpec> font;
    };
    Entry& entryFor(QWidget* widget);
    void apply(const Entry& entry) const;
    void computeScale();

    QPointer<QWidget> area_;
    QSize design_;
    double scale_ = 1.0 / kTwipsPerDesignPixel;
    double smallest_ = 0;
    QPointF offset_;
    QHash<const QWidget*, Entry> entries_;
};

}   // namespace zelmora
