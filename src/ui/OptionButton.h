// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An option button whose caption wraps over several lines inside its box. Options with the same
// parent clear each other.
#include <QCheckBox>
#include <QRadioButton>

namespace zelmora {

class OptionButton : public QRadioButton {
    Q_OBJECT
public:
    explicit OptionButton(const QString& caption = {}, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

// A check box drawn the same way: its caption wraps inside its box, the whole box answers a tap.
class CheckButton : public QCheckBox {
    Q_OBJECT
public:
    explicit CheckButton(const QString& caption = {}, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

}   // namespace zelmora
