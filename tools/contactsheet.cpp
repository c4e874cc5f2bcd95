// SPDX-License-Identifier: GPL-3.0-or-later
// Lays SVG pictures out side by side on one PNG, each in a square cell of the given size with its
// file name below, to look at a set of pictures together at the size they are shown.
// Usage: zelmora_contactsheet output.png size columns picture.svg...
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>
#include <cstdio>

namespace {

// The mean colour of each of the `count` fullest boxes when the colours are grouped 32 to a channel.
QList<QRgb> mostUsedColours(const QImage& image, int count)
{
    struct Box {
        qint64 pixels = 0, red = 0, green = 0, blue = 0;
    };
    QHash<int, Box> boxes;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            Box& box = boxes[(qRed(pixel) >> 3) << 10 | (qGreen(pixel) >> 3) << 5 | qBlue(pixel) >> 3];
            ++box.pixels;
            box.red += qRed(pixel);
            box.green += qGreen(pixel);
            box.blue += qBlue(pixel);
        }
    QList<Box> fullest = boxes.values();
    std::sort(fullest.begin(), fullest.end(), [](const Box& a, const Box& b) { return a.pixels > b.pixels; });
    QList<QRgb> colours;
    for (const Box& box : fullest.first(std::min<qsizetype>(count, fullest.size())))
        colours.append(qRgb(int(box.red / box.pixels), int(box.green / box.pixels), int(box.blue / box.pixels)));
    return colours;
}

}   // namespace

int main(int argc, char** argv)
{
    if (argc < 5) {
        std::fprintf(stderr, "usage: %s output.png size columns picture.svg...\n", argv[0]);
        return 2;
    }
    // No window is shown: the offscreen platform needs no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();

    bool sizeOk = false, columnsOk = false;
    const int size = arguments.at(2).toInt(&sizeOk);
    const int columns = arguments.at(3).toInt(&columnsOk);
    if (!sizeOk || !columnsOk || size < 8 || size > 1024 || columns < 1) {
        std::fprintf(stderr, "zelmora_contactsheet: not a size and a number of columns\n");
        return 2;
    }
    const QStringList pictures = arguments.mid(4);
    const int rows = (int(pictures.size()) + columns - 1) / columns;
    const int gap = size / 4;
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(qBound(10, size / 6, 28));
    const int label = font.pixelSize() * 3 / 2;
    const int cellWidth = size + gap, cellHeight = size + label + gap;

    QImage sheet(columns * cellWidth + gap, rows * cellHeight + gap, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(font);
    for (int i = 0; i < pictures.size(); ++i) {
        QSvgRenderer picture(pictures.at(i));
        if (!picture.isValid()) {
            std::fprintf(stderr, "zelmora_contactsheet: cannot read %s\n", qPrintable(pictures.at(i)));
            return 1;
        }
        const QRect cell(gap + (i % columns) * cellWidth, gap + (i / columns) * cellHeight, size, size);
        // Each picture drawn alone first, as a button shows it, then laid on the sheet.
        QImage drawn(size, size, QImage::Format_ARGB32_Premultiplied);
        drawn.fill(Qt::transparent);
        {
            QPainter inner(&drawn);
            inner.setRenderHint(QPainter::Antialiasing);
            picture.render(&inner, QRectF(0, 0, size, size));
        }
        painter.drawImage(cell.topLeft(), drawn);
        painter.setPen(QColor(0x40, 0x40, 0x40));
        painter.drawText(QRect(cell.left() - gap / 2, cell.bottom() + 2, size + gap, label), Qt::AlignCenter,
                         QFileInfo(pictures.at(i)).completeBaseName());
    }
    painter.end();
    // Few colours on white: a palette of the 256 most used ones keeps the file small enough for the
    // README, every pixel taking the nearest.
    const QImage small = sheet.convertToFormat(QImage::Format_Indexed8, mostUsedColours(sheet, 256),
                                               Qt::ThresholdDither | Qt::AvoidDither);
    if (!small.save(arguments.at(1), "PNG")) {
        std::fprintf(stderr, "zelmora_contactsheet: cannot write %s\n", qPrintable(arguments.at(1)));
        return 1;
    }
    return 0;
}
