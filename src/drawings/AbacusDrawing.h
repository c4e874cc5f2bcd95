// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two-rod abacus: red beads on the tens rod, blue beads on the units rod, threaded from the
// bottom up, each bead a named shape (FiloAbaco(1..2), pal_da(0..1), pal_u(0..8) on the exercise
// screens), and optionally the buttons under the rods that name them ("da", "u").
#include "drawings/PlaceValuePicture.h"

#include <QLine>
#include <optional>

namespace zelmora {

class Button;
class Line;

struct AbacusGeometry {
    QLine tensRod;   // end points, in twips
    QLine unitsRod;
    int rodWidth = 45;        // three pixels at design
    QList<QRect> tensBeads;   // bottom bead first
    QList<QRect> unitsBeads;
    std::optional<QRect> tensButton;    // Bot_da
    std::optional<QRect> unitsButton;   // Bot_u
    QString rodName = QStringLiteral("FiloAbaco");
    int firstRodIndex = 1;
    QString tensName = QStringLiteral("pal_da");
    QString unitsName = QStringLiteral("pal_u");
    int firstIndex = 0;
};

class AbacusDrawing final : public PlaceValuePicture {
public:
    static const QColor kTensColour;    // red
    static const QColor kUnitsColour;   // blue

    AbacusDrawing(Page& page, const AbacusGeometry& geometry, const TwipsFrame& frame = {});

    Line* tensRod() const { return rods_[0]; }
    Line* unitsRod() const { return rods_[1]; }
    // Null when the geometry has no buttons.
    Button* tensButton() const { return tensButton_; }
    Button* unitsButton() const { return unitsButton_; }

    QString description() const override;

private:
    Line* rods_[2] = {nullptr, nullptr};
    Button* tensButton_ = nullptr;
    Button* unitsButton_ = nullptr;
};

}   // namespace zelmora
