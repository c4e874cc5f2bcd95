// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tens-and-units picture: a long red bar for each ten and a small blue square for each unit,
// each a named shape of its own (Decine(0..1) and Unita(0..8) on the exercise screens).
#include "drawings/PlaceValuePicture.h"

namespace zelmora {

struct TensUnitsGeometry {
    QList<QRect> bars;   // in twips, in the order they are shown
    QList<QRect> squares;
    QString barName = QStringLiteral("Decine");
    QString squareName = QStringLiteral("Unita");
    int firstIndex = 0;
};

class TensUnitsDrawing final : public PlaceValuePicture {
public:
    static const QColor kBarColour;      // red
    static const QColor kSquareColour;   // blue

    TensUnitsDrawing(Page& page, const TensUnitsGeometry& geometry, const TwipsFrame& frame = {});

    QString description() const override;
};

}   // namespace zelmora
