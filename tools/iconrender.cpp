// SPDX-License-Identifier: GPL-3.0-or-later
// Renders an SVG picture to square PNG icons, one per size: the program's icons for the hicolor
// theme, drawn from the same picture as the scalable one.
// Usage: zelmora_iconrender picture.svg output-folder name size...
//   writes output-folder/SIZExSIZE/apps/name.png for each size.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char** argv)
{
    if (argc < 5) {
        std::fprintf(stderr, "usage: %s picture.svg output-folder name size...\n", argv[0]);
        return 2;
    }
    // No window is shown: the offscreen platform needs no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();

    QSvgRenderer picture(arguments.at(1));
    if (!picture.isValid()) {
        std::fprintf(stderr, "zelmora_iconrender: cannot read %s\n", qPrintable(arguments.at(1)));
        return 1;
    }
    const QDir output(arguments.at(2));
    const QString name = arguments.at(3);
    for (int i = 4; i < arguments.size(); ++i) {
        bool ok = false;
        const int size = arguments.at(i).toInt(&ok);
        if (!ok || size <= 0 || size > 4096) {
            std::fprintf(stderr, "zelmora_iconrender: not a size: %s\n", qPrintable(arguments.at(i)));
            return 2;
        }
        QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
        icon.fill(Qt::transparent);
        // The picture keeps its proportions, centred in the square.
        QSizeF drawn = picture.viewBoxF().size();
        drawn.scale(size, size, Qt::KeepAspectRatio);
        const QRectF target((size - drawn.width()) / 2, (size - drawn.height()) / 2, drawn.width(), drawn.height());
        {
            QPainter painter(&icon);
            painter.setRenderHint(QPainter::Antialiasing);
            picture.render(&painter, target);
        }
        const QString folder = QStringLiteral("%1x%1/apps").arg(size);
        const QString file = output.filePath(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
        if (!output.mkpath(folder) || !icon.save(file, "PNG")) {
            std::fprintf(stderr, "zelmora_iconrender: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
