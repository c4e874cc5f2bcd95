// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A number bar: a filled rectangle with a border and its number (or "?") centred in it.
#include "ui/Shapes.h"

namespace zelmora::models {

class Bar final : public Shape {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)
public:
    explicit Bar(QColor color, QWidget* parent = nullptr);

    QString text() const { return text_; }
    void setText(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
};

}   // namespace zelmora::models
