// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "ui/Printer.h"

#include <QImage>
#include <QList>
#include <QString>

namespace zelmora {

// Test double: records every job; can be told to fail.
class RecordingPrinter final : public Printer {
public:
    struct TextJob {
        QString fontName;
        double pointSize;
        QString text;
    };

    bool printText(const QString& fontName, double pointSize, const QString& text) override;
    bool printWidget(QWidget& widget, const QRect& part) override;

    QList<TextJob> textJobs;
    QList<QImage> pages;   // the image of each printWidget
    bool fail = false;
};

}   // namespace zelmora
