// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An option button whose caption wraps over several lines inside its box. Options with the same
// parent clear each other.
#include <QRadioButton>

namespace zelmora {

class OptionButton : public QRadioButton {
    Q_OBJECT
public:
    explicit OptionButton(const QString& caption = {}, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }

private:
    QRect indicatorRect() const;
};

}   // namespace zelmora
