// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The grids of the teacher's pages of the class diary, painted: a row of heads across the top, a
// column of heads down the left (a pupil's picture and name, or a number), and coloured cells. The
// whole grid is drawn to the widget's size, so it grows with the page like every control: the
// twips layout places the widget, and the heads, cells and type follow it.
//
// The grid takes the focus: the arrow keys go from cell to cell, and a screen reader hears the
// cell reached (its description); a click chooses a cell too. The legend under a grid is a
// widget of its own (DiaryLegend): a colour and its meaning in words.
#include <QColor>
#include <QHash>
#include <QList>
#include <QPixmap>
#include <QStringList>
#include <QWidget>

#include <optional>

namespace zelmora {

struct GridCell {
    int row = 0;
    int column = 0;
    QColor fill;
    // Shown while the numbers are on: the fullest text that fits the cell, else the next one.
    QStringList numbers;
    // What the cell says when chosen, to a screen reader and on the page: "8 + 5: sbagliato".
    QString spoken;
    bool marked = false;   // drawn with a ring: a fact "da ripassare"
    bool text = false;     // no colour: its numbers (a date) shown always, in the heads' colour
};

struct GridHead {
    QString text;
    int picture = -1;   // a pupil's picture (ui/PupilPictures.h), or none
};

class DiaryGrid final : public QWidget {
    Q_OBJECT
public:
    explicit DiaryGrid(QWidget* parent = nullptr);

    // `turned`: the column heads are written upwards, for long names over narrow columns.
    void setHeads(const QList<GridHead>& rows, const QStringList& columns, bool turned = false,
                  const QString& corner = {});
    // The shares of the widget the row heads (left) and the column heads (top) take.
    void setHeadShares(double left, double top);
    void setCells(const QList<GridCell>& cells);
    void setShowNumbers(bool show);
    bool showsNumbers() const { return numbers_; }
    // Black on white, for paper; otherwise the heads take the text colour of the page.
    void setPaper(bool paper);

    int rowCount() const { return int(rowHeads_.size()); }
    int columnCount() const { return int(columnHeads_.size()); }
    const GridCell* cellAt(int row, int column) const;
    // The cell chosen (by the keys or a click); null before any.
    const GridCell* current() const;
    bool choose(int row, int column);
    // Where a cell is drawn, in the widget's pixels.
    QRect cellRect(int row, int column) const;

signals:
    void currentChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    QRectF cellArea() const;
    double cellWidth() const;
    double cellHeight() const;
    QColor headColour() const;
    QPixmap picture(int index, int side);

    QList<GridHead> rowHeads_;
    QStringList columnHeads_;
    QString corner_;
    bool turned_ = false;
    double leftShare_ = 0.1;
    double topShare_ = 0.1;
    QList<GridCell> cells_;
    QHash<qint64, int> byPlace_;   // row << 32 | column -> index in cells_
    std::optional<int> current_;
    bool numbers_ = false;
    bool paper_ = false;
    QHash<qint64, QPixmap> pictures_;   // index << 32 | side
};

// A line of colours, each followed by what it means.
class DiaryLegend final : public QWidget {
    Q_OBJECT
public:
    struct Entry {
        QColor colour;
        QString words;
        bool marked = false;   // drawn with the ring of DiaryGrid
    };
    explicit DiaryLegend(QWidget* parent = nullptr);
    void setEntries(const QList<Entry>& entries);
    const QList<Entry>& entries() const { return entries_; }
    void setPaper(bool paper);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QList<Entry> entries_;
    bool paper_ = false;
};

}   // namespace zelmora
