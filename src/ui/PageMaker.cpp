// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/PageMaker.h"

#include "ui/PageFlowLogic.h"

#include <QFontDatabase>
#include <QPainter>
#include <QPrinter>
#include <QTextLayout>
#include <QWidget>

#include <algorithm>
#include <memory>
#include <vector>

namespace zelmora {

namespace {

// Room left around the text on the paper: some spoolers report no margins of their own.
constexpr double kMarginMillimetres = 15;
// The foot of the page: small type, in a band of its own below the sheet.
constexpr double kFooterPoints = 8;
constexpr double kFooterBandLines = 2.5;
// The line for the pupil's name, and the empty line below it.
const QString kNameLine = QStringLiteral("Nome ") + QString(40, QLatin1Char('_'));
constexpr double kNameBandLines = 2;
// The longer side of a widget's picture on paper, in pixels: about 250 dots an inch on A4.
constexpr int kPicturePixels = 2900;

// The font asked for, or, where it is not installed, the sans serif the screens use.
QFont printFont(const QString& family, double pointSize)
{
    QFont font(QFontDatabase::hasFamily(family) ? family : QStringLiteral("Arial"));
    font.setPointSizeF(pointSize);
    return font;
}

bool finished(QPainter& painter, QPrinter& printer)
{
    const bool ended = painter.end();
    return ended && printer.printerState() != QPrinter::Error && printer.printerState() != QPrinter::Aborted;
}

// The sheet stands in `page` (paint rectangle, in printer pixels), the foot in the band below it.
struct PageAreas {
    QRectF sheet;
    QRectF foot;
};

PageAreas areasOf(QPrinter& printer, const PrintJob& job)
{
    const QSizeF page = printer.pageLayout().paintRectPixels(printer.resolution()).size();
    if (!job.foot) return {QRectF(QPointF(0, 0), page), {}};
    const QFontMetricsF metrics(printFont(QStringLiteral("Arial"), kFooterPoints), &printer);
    const double band = metrics.height() * kFooterBandLines;
    return {QRectF(0, 0, page.width(), page.height() - band), QRectF(0, page.height() - band, page.width(), band)};
}

void paintFoot(QPainter& painter, QPrinter& printer, const PrintJob& job, const QRectF& foot, int page, int pages)
{
    if (!job.foot) return;
    painter.save();
    painter.setFont(QFont(printFont(QStringLiteral("Arial"), kFooterPoints), &printer));
    painter.setPen(Qt::black);
    painter.drawText(foot, Qt::AlignLeft | Qt::AlignBottom, job.foot(page, pages));
    painter.restore();
}

// A row of the text laid out on the paper: its lines, each broken again where it is still too
// wide for the paper, and the empty lines below it.
struct LaidRow {
    std::vector<std::unique_ptr<QTextLayout>> lines;
    int emptyAfter = 0;
};

class TextPages {
public:
    TextPages(const PrintJob& job, QPrinter& printer, double width)
        : font_(printFont(job.fontName, job.pointSize), &printer),
          device_(&printer),
          width_(width),
          spacing_(QFontMetricsF(font_, &printer).lineSpacing())
    {
        // A leading empty line is blank room above the first row.
        rows_.emplace_back();
        // CR LF and LF alike end a line.
        QString text = job.text;
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        for (const QString& line : text.split(QLatin1Char('\n'))) {
            if (line.isEmpty()) {
                ++rows_.back().emptyAfter;
                continue;
            }
            LaidRow& last = rows_.back();
            if (last.emptyAfter > 0 || (job.rowPerLine && !last.lines.empty())) rows_.emplace_back();
            rows_.back().lines.push_back(laidOut(line));
        }
        if (rows_.front().lines.empty() && rows_.front().emptyAfter == 0) rows_.erase(rows_.begin());
    }

    double spacing() const { return spacing_; }
    std::vector<LaidRow>& rows() { return rows_; }

    std::unique_ptr<QTextLayout> laidOut(const QString& line) const
    {
        auto layout = std::make_unique<QTextLayout>(line, font_, device_);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout->setTextOption(option);
        layout->beginLayout();
        double y = 0;
        for (QTextLine next = layout->createLine(); next.isValid(); next = layout->createLine()) {
            next.setLineWidth(width_);
            next.setPosition(QPointF(0, y));
            y += spacing_;
        }
        layout->endLayout();
        return layout;
    }

    std::vector<pages::Row> heights() const
    {
        std::vector<pages::Row> heights;
        heights.reserve(rows_.size());
        for (const LaidRow& row : rows_) {
            pages::Row height;
            for (const auto& layout : row.lines)
                height.lines.insert(height.lines.end(), static_cast<std::size_t>(layout->lineCount()), spacing_);
            height.after = row.emptyAfter * spacing_;
            heights.push_back(std::move(height));
        }
        return heights;
    }

    // Leaves off the counted rows that do not fit on one page and closes it with the job's line.
    void keepToOnePage(const PrintJob& job, double pageHeight)
    {
        const std::size_t counted = std::min<std::size_t>(std::max(0, job.countedRows), rows_.size());
        const std::size_t fixed = rows_.size() - counted;
        std::size_t shown = rows_.size();
        QString closing = job.closingLine(static_cast<int>(counted));
        if (closing.isEmpty() && pages::flow(heights(), pageHeight).pages == 1) return;
        // Room for the closing line whatever it ends up saying.
        const double closingHeight =
            laidOut(closing.isEmpty() ? QStringLiteral("...") : closing)->lineCount() * spacing_;
        shown = std::clamp(pages::rowsAboveClosing(heights(), pageHeight, closingHeight), fixed, rows_.size());
        closing = job.closingLine(static_cast<int>(shown - fixed));
        rows_.resize(shown);
        if (closing.isEmpty()) return;
        LaidRow last;
        last.lines.push_back(laidOut(closing));
        rows_.push_back(std::move(last));
    }

private:
    QFont font_;
    QPaintDevice* device_;
    double width_;
    double spacing_;
    std::vector<LaidRow> rows_;
};

bool paintText(QPrinter& printer, const PrintJob& job, const std::function<void()>& pageDone)
{
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    const PageAreas areas = areasOf(printer, job);
    TextPages text(job, printer, areas.sheet.width());
    QRectF sheet = areas.sheet;
    if (job.nameLine) sheet.setTop(sheet.top() + kNameBandLines * text.spacing());
    if (job.closingLine) text.keepToOnePage(job, sheet.height());

    // Every line in one place only: a row that does not fit at the foot of a page goes whole to
    // the next one.
    const pages::Flow flow = pages::flow(text.heights(), sheet.height());
    int page = 0;
    const std::unique_ptr<QTextLayout> name = job.nameLine ? text.laidOut(kNameLine) : nullptr;
    const auto startPage = [&] {
        if (name) name->draw(&painter, areas.sheet.topLeft());
    };
    startPage();
    for (std::size_t r = 0; r < text.rows().size(); ++r) {
        std::size_t line = 0;
        for (const auto& layout : text.rows()[r].lines)
            for (int i = 0; i < layout->lineCount(); ++i, ++line) {
                const pages::Place place = flow.rows[r][line];
                while (page < place.page) {
                    paintFoot(painter, printer, job, areas.foot, page + 1, flow.pages);
                    if (pageDone) pageDone();
                    if (!printer.newPage()) return false;
                    ++page;
                    startPage();
                }
                const QTextLine printed = layout->lineAt(i);
                printed.draw(&painter, QPointF(sheet.left(), sheet.top() + place.top - printed.y()));
            }
    }
    paintFoot(painter, printer, job, areas.foot, page + 1, flow.pages);
    if (pageDone) pageDone();
    return finished(painter, printer);
}

bool paintWidget(QPrinter& printer, const PrintJob& job, const QImage* picture, const std::function<void()>& pageDone)
{
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    const PageAreas areas = areasOf(printer, job);
    // The picture stands centred across the page, as large as the page allows.
    const QSizeF fitted = QSizeF(job.part.size()).scaled(areas.sheet.size(), Qt::KeepAspectRatio);
    painter.save();
    painter.translate((areas.sheet.width() - fitted.width()) / 2.0, 0);
    if (picture) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRectF(QPointF(0, 0), fitted), *picture);
    } else {
        // The widget paints itself straight onto the paper, enlarged as a whole.
        painter.scale(fitted.width() / job.part.width(), fitted.height() / job.part.height());
        job.widget->render(&painter, QPoint(), QRegion(job.part));
    }
    painter.restore();
    paintFoot(painter, printer, job, areas.foot, 1, 1);
    if (pageDone) pageDone();
    return finished(painter, printer);
}

}   // namespace

QImage pictureForPaper(const PrintJob& job)
{
    if (!job.widget || job.part.isEmpty()) return {};
    const double scale = double(kPicturePixels) / std::max(job.part.width(), job.part.height());
    QImage picture((QSizeF(job.part.size()) * scale).toSize(), QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    painter.scale(scale, scale);
    job.widget->render(&painter, QPoint(), QRegion(job.part));
    painter.end();
    return picture;
}

bool paintPages(QPrinter& printer, const PrintJob& job, const QImage* picture, const std::function<void()>& pageDone)
{
    if (job.widget) {
        if (job.part.isEmpty()) return false;
        // A picture is turned to fit the paper.
        printer.setPageOrientation(job.part.width() > job.part.height() ? QPageLayout::Landscape
                                                                        : QPageLayout::Portrait);
    }
    printer.setPageMargins(QMarginsF(kMarginMillimetres, kMarginMillimetres, kMarginMillimetres, kMarginMillimetres),
                           QPageLayout::Millimeter);
    return job.widget ? paintWidget(printer, job, picture, pageDone) : paintText(printer, job, pageDone);
}

}   // namespace zelmora
