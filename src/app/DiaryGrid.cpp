// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/DiaryGrid.h"

#include "ui/AccessibleNames.h"
#include "ui/Contrast.h"
#include "ui/FocusFrame.h"
#include "ui/PupilPictures.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace zelmora {

namespace {

// The type of the heads and cells against the height of a row, and the least it shrinks to.
constexpr double kTypeOfRow = 0.6;
// Lower bound for shrinking, as a share of the type size the whole grid starts from: with type at
// 20 pixels nothing is tried below 11.
constexpr double kLeastOfType = 0.55;
// The room between cells, against the smaller side of a cell.
constexpr double kGapOfCell = 0.08;

// Packs two ints into one hash key, the first in the high 32 bits. Going through quint32 keeps a
// negative second number from spreading its sign over the high half and colliding with other keys.
qint64 key(int a, int b)
{
    return (qint64(a) << 32) | quint32(b);
}

// Draws the first of `texts` that fits `box` in type of `pixels`, shrinking to `least` pixels;
// when none fits, the last one at the least size, clipped to the box.
void drawFitting(QPainter& painter, const QRectF& box, const QStringList& texts, double pixels, double least, int flags)
{
    // The box can shrink to nothing when a widget is small and the gaps are taken off it; there is
    // nothing to measure then.
    if (texts.isEmpty() || box.width() < 1 || box.height() < 1) return;
    QFont font = painter.font();
    // Changes the captured font as it measures, so after a true result that font already holds the
    // size that fitted and can be drawn with as it stands. The half pixel of slack absorbs
    // rounding in the text metrics.
    const auto fits = [&](const QString& text, double size) {
        font.setPixelSize(std::max(1, int(size)));
        const QRectF needed = QFontMetricsF(font).boundingRect(box, flags | Qt::TextWordWrap, text);
        return needed.width() <= box.width() + 0.5 && needed.height() <= box.height() + 0.5;
    };
    // A fuller text is shrunk all the way before a shorter one gets its turn, so wording is
    // preferred to size. From 20 pixels down to 11 the sizes tried are 20, 18, 16, 14, 13 and 11.
    for (const QString& text : texts)
        for (double size = pixels; size >= least; size *= 0.9)
            if (fits(text, size)) {
                painter.setFont(font);
                painter.drawText(box, flags | Qt::TextWordWrap, text);
                return;
            }
    font.setPixelSize(std::max(1, int(least)));
    // The clip has to end with this text, or later heads and cells would be cut to this box.
    painter.save();
    painter.setFont(font);
    painter.setClipRect(box);
    painter.drawText(box, flags | Qt::TextWordWrap, texts.last());
    painter.restore();
}

void drawRing(QPainter& painter, const QRectF& cell, const QColor& colour)
{
    const double side = std::min(cell.width(), cell.height());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour, std::max(1.0, side * 0.12)));
    painter.setBrush(Qt::NoBrush);
    const double inset = side * 0.22;
    painter.drawEllipse(QRectF(cell.center() - QPointF(side / 2 - inset, side / 2 - inset),
                               QSizeF(side - 2 * inset, side - 2 * inset)));
    painter.restore();
}

}   // namespace

// Strong focus lets both Tab and a click reach the grid; keyPressEvent depends on it.
DiaryGrid::DiaryGrid(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
}

// Cells refer to these heads by index, and the head counts set both the cell size and the limits
// of the arrow keys. The cells already held are left alone, so heads of another shape need a
// matching setCells.
void DiaryGrid::setHeads(const QList<GridHead>& rows, const QStringList& columns, bool turned, const QString& corner)
{
    rowHeads_ = rows;
    columnHeads_ = columns;
    turned_ = turned;
    corner_ = corner;
    update();
}

// Both are fractions of the widget: with left at 0.2, a grid 500 pixels wide keeps 400 for its
// columns.
void DiaryGrid::setHeadShares(double left, double top)
{
    leftShare_ = left;
    topShare_ = top;
    update();
}

// Replaces the list and its index together. If two cells share a place, the later one is what
// cellAt and choose find, though both are painted in list order.
void DiaryGrid::setCells(const QList<GridCell>& cells)
{
    cells_ = cells;
    byPlace_.clear();
    for (int i = 0; i < cells_.size(); ++i) byPlace_.insert(key(cells_[i].row, cells_[i].column), i);
    // The choice is an index into the old list, so it can't outlive it. No currentChanged is sent
    // here: whoever shows the chosen cell must refresh after this call.
    current_.reset();
    update();
}

void DiaryGrid::setShowNumbers(bool show)
{
    numbers_ = show;
    update();
}

void DiaryGrid::setPaper(bool paper)
{
    paper_ = paper;
    update();
}

// The pointer leads into cells_ and holds only until the next setCells; null means a place without
// a cell.
const GridCell* DiaryGrid::cellAt(int row, int column) const
{
    const auto found = byPlace_.constFind(key(row, column));
    return found == byPlace_.constEnd() ? nullptr : &cells_[*found];
}

const GridCell* DiaryGrid::current() const
{
    return current_ ? &cells_[*current_] : nullptr;
}

// Clicks, arrow keys and focus all select through here. A place without a cell returns false and
// leaves the choice untouched, which keyPressEvent uses to step over gaps. The choice is stored
// before the signal goes out, so a listener calling current() gets the new cell.
bool DiaryGrid::choose(int row, int column)
{
    const auto found = byPlace_.constFind(key(row, column));
    if (found == byPlace_.constEnd()) return false;
    current_ = *found;
    announceDescription(this, cells_[*found].spoken);
    update();
    emit currentChanged();
    return true;
}

QRectF DiaryGrid::cellArea() const
{
    const double left = width() * leftShare_;
    const double top = height() * topShare_;
    return {left, top, width() - left, height() - top};
}

// Zero without column heads, which avoids the division; paintEvent and mousePressEvent stop on it.
double DiaryGrid::cellWidth() const
{
    return columnHeads_.isEmpty() ? 0 : cellArea().width() / columnHeads_.size();
}

double DiaryGrid::cellHeight() const
{
    return rowHeads_.isEmpty() ? 0 : cellArea().height() / rowHeads_.size();
}

// Rounded outwards to whole pixels, so the rectangle covers the full cell, gap included, and may
// overlap its neighbour by a pixel.
QRect DiaryGrid::cellRect(int row, int column) const
{
    const QRectF area = cellArea();
    return QRectF(area.left() + column * cellWidth(), area.top() + row * cellHeight(), cellWidth(), cellHeight())
        .toAlignedRect();
}

QColor DiaryGrid::headColour() const
{
    return paper_ ? QColor(Qt::black) : palette().color(QPalette::WindowText);
}

// Pictures are kept by index and side, so repainting at the same size doesn't make them again. An
// unknown index stores an empty pixmap and isn't looked up twice.
QPixmap DiaryGrid::picture(int index, int side)
{
    const qint64 at = key(index, side);
    if (const auto found = pictures_.constFind(at); found != pictures_.constEnd()) return *found;
    const PupilPicture* known = pupilPicture(index);
    QPixmap made = known ? pupilPicturePixmap(*known, side, devicePixelRatioF()) : QPixmap();
    pictures_.insert(at, made);
    return made;
}

void DiaryGrid::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    if (paper_) painter.fillRect(rect(), Qt::white);
    const QRectF area = cellArea();
    const double w = cellWidth();
    const double h = cellHeight();
    if (w <= 0 || h <= 0) return;
    // Narrow columns limit the type as well as low rows: cells 20 wide and 60 high give min(60,
    // 44) * 0.6 = 26.4 pixels.
    const double type = std::max(4.0, std::min(h, 2.2 * w) * kTypeOfRow);
    const double gap = std::max(1.0, std::min(w, h) * kGapOfCell);
    painter.setPen(headColour());

    if (!corner_.isEmpty())
        drawFitting(painter, QRectF(0, 0, area.left(), area.top()), {corner_}, type * 1.2, type * kLeastOfType,
                    Qt::AlignCenter);
    for (int r = 0; r < rowHeads_.size(); ++r) {
        QRectF box(0, area.top() + r * h, area.left() - gap, h);
        const GridHead& head = rowHeads_[r];
        if (head.picture >= 0) {
            // The picture takes at most three tenths of the head's width, leaving the rest to the
            // name.
            const int side = int(std::min(h - gap, box.width() * 0.3));
            const QPixmap drawn = picture(head.picture, std::max(1, side));
            painter.drawPixmap(QRectF(box.left(), box.top() + (h - side) / 2, side, side), drawn, drawn.rect());
            box.setLeft(box.left() + side + gap);
        }
        // A name follows its picture from the left; a head without one is set against the grid's
        // edge.
        drawFitting(painter, box, {head.text}, type, type * kLeastOfType,
                    (head.picture >= 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
    }
    for (int c = 0; c < columnHeads_.size(); ++c) {
        if (!turned_) {
            drawFitting(painter, QRectF(area.left() + c * w, 0, w, area.top() - gap), {columnHeads_[c]}, type,
                        type * kLeastOfType, Qt::AlignHCenter | Qt::AlignBottom);
            continue;
        }
        // Upwards: the column's width is the height of the text's lines.
        painter.save();
        // The origin moves to the bottom left of the column's head. After the quarter turn x runs
        // up the page and y to the right, hence a box as long as the head is high and as high as
        // the column is wide.
        painter.translate(area.left() + c * w, area.top() - gap);
        painter.rotate(-90);
        drawFitting(painter, QRectF(0, 0, area.top() - gap, w), {columnHeads_[c]}, std::min(type, w * 0.45),
                    std::min(type, w * 0.45) * kLeastOfType, Qt::AlignLeft | Qt::AlignVCenter);
        painter.restore();
    }

    for (int i = 0; i < cells_.size(); ++i) {
        const GridCell& cell = cells_[i];
        // Half a gap is taken off each side, so two neighbours stand one whole gap apart.
        const QRectF box(area.left() + cell.column * w + gap / 2, area.top() + cell.row * h + gap / 2, w - gap,
                         h - gap);
        if (cell.text) {
            // Set again for each text cell, because a coloured cell before it may have left its
            // own ink in the pen.
            painter.setPen(headColour());
            drawFitting(painter, box, cell.numbers, type * 0.9, type * kLeastOfType, Qt::AlignCenter);
            continue;
        }
        painter.fillRect(box, cell.fill);
        const QColor ink = readableTextOn(cell.fill);
        if (cell.marked) drawRing(painter, box, ink);
        if (numbers_ && !cell.numbers.isEmpty()) {
            painter.setPen(ink);
            drawFitting(painter, box, cell.numbers, type * 0.9, type * kLeastOfType, Qt::AlignCenter);
        }
    }
    // Painted after all the cells, since the frame lies on the cell's edge and spills over its
    // neighbours.
    if (current_) {
        const GridCell& cell = cells_[*current_];
        const QRectF box(area.left() + cell.column * w, area.top() + cell.row * h, w, h);
        const double band = std::max(1.0, gap);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(FocusFrame::kOuter, band * 2));
        painter.drawRect(box);
        // The inner line is half as wide as the outer and drawn over its middle: with a gap of 4,
        // the outer is 8 wide and 2 show on either side. Without focus the outer line alone marks
        // the choice.
        if (hasFocus()) {
            painter.setPen(QPen(FocusFrame::kInner, band));
            painter.drawRect(box);
        }
    }
}

void DiaryGrid::keyPressEvent(QKeyEvent* event)
{
    int dr = 0, dc = 0;
    switch (event->key()) {
    case Qt::Key_Left: dc = -1; break;
    case Qt::Key_Right: dc = 1; break;
    case Qt::Key_Up: dr = -1; break;
    case Qt::Key_Down: dr = 1; break;
    default: QWidget::keyPressEvent(event); return;
    }
    // With nothing chosen yet, the first arrow only selects the first cell of the list, whichever
    // way it points.
    if (!current_) {
        if (!cells_.isEmpty()) choose(cells_.front().row, cells_.front().column);
        return;
    }
    // The next cell that way; a grid with gaps (the triangle of the subtractions) is stepped over.
    int row = cells_[*current_].row + dr;
    int column = cells_[*current_].column + dc;
    // Runs until a cell is found or the edge is passed; in the latter case the choice stays. In
    // the subtractions, Right from row 5, column 5 finds nothing up to column 20 and changes
    // nothing.
    while (row >= 0 && column >= 0 && row < rowCount() && column < columnCount()) {
        if (choose(row, column)) return;
        row += dr;
        column += dc;
    }
}

void DiaryGrid::mousePressEvent(QMouseEvent* event)
{
    // Taking the focus may itself choose the first cell through focusInEvent; the clicked cell is
    // chosen after it and prevails.
    setFocus(Qt::MouseFocusReason);
    const QPointF at = event->position() - cellArea().topLeft();
    // Negative positions are the heads. They must go before the conversion to int, which rounds
    // towards zero and would turn -0.5 into row or column 0.
    if (at.x() < 0 || at.y() < 0 || cellWidth() <= 0 || cellHeight() <= 0) return;
    choose(int(at.y() / cellHeight()), int(at.x() / cellWidth()));
}

void DiaryGrid::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    // The keys start from the first cell; the screen reader hears where the focus stands.
    if (!current_ && !cells_.isEmpty()) choose(cells_.front().row, cells_.front().column);
    update();
}

DiaryLegend::DiaryLegend(QWidget* parent) : QWidget(parent)
{}

// The joined words become the accessible name, so the legend is heard as text without its colours.
void DiaryLegend::setEntries(const QList<Entry>& entries)
{
    entries_ = entries;
    QStringList words;
    for (const Entry& entry : entries_) words.append(entry.words);
    setAccessibleName(words.join(QStringLiteral(", ")));
    update();
}

void DiaryLegend::setPaper(bool paper)
{
    paper_ = paper;
    update();
}

void DiaryLegend::paintEvent(QPaintEvent*)
{
    // Also keeps the width from being divided by zero entries below.
    if (entries_.isEmpty()) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    if (paper_) painter.fillRect(rect(), Qt::white);
    const QColor ink = paper_ ? QColor(Qt::black) : palette().color(QPalette::WindowText);
    const double each = double(width()) / entries_.size();
    // The swatch is limited by the entry's width too, so that words keep most of the room. At 600
    // by 40 with three entries, each has 200 and the swatch is min(28, 40) = 28.
    const double side = std::min(height() * 0.7, each * 0.2);
    const double type = height() * 0.42;
    for (int i = 0; i < entries_.size(); ++i) {
        const Entry& entry = entries_[i];
        const QRectF swatch(i * each, (height() - side) / 2, side, side);
        painter.fillRect(swatch, entry.colour);
        // The outline keeps a pale colour visible on a white page.
        painter.setPen(QPen(ink, 1));
        painter.drawRect(swatch);
        if (entry.marked) drawRing(painter, swatch, readableTextOn(entry.colour));
        painter.setPen(ink);
        // The 1.6 sides taken off are the swatch, the space after it and an equal space before the
        // next entry.
        drawFitting(painter, QRectF(swatch.right() + side * 0.3, 0, each - side * 1.6, height()), {entry.words}, type,
                    type * kLeastOfType, Qt::AlignLeft | Qt::AlignVCenter);
    }
}

}   // namespace zelmora
