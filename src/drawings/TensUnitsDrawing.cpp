// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawings/TensUnitsDrawing.h"

#include "drawings/PictureWords.h"
#include "ui/AccessibleNames.h"

namespace zelmora {

const QColor TensUnitsDrawing::kBarColour{255, 0, 0};
const QColor TensUnitsDrawing::kSquareColour{0, 0, 255};

TensUnitsDrawing::TensUnitsDrawing(Page& page, const TensUnitsGeometry& geometry, const TwipsFrame& frame)
{
    tens_ = ShapeArray(page, frame, geometry.barName, geometry.firstIndex, {Shape::Kind::Rectangle, kBarColour},
                       geometry.bars);
    units_ = ShapeArray(page, frame, geometry.squareName, geometry.firstIndex, {Shape::Kind::Rectangle, kSquareColour},
                        geometry.squares);
    for (int i = 0; i < tens_.capacity(); ++i) nameControl(tens_.at(i), QStringLiteral("lungo rosso"));
    for (int i = 0; i < units_.capacity(); ++i) nameControl(units_.at(i), QStringLiteral("quadratino blu"));
}

QString TensUnitsDrawing::description() const
{
    return QStringLiteral("disegno: %1 e %2").arg(counted(tens_.shown(), kLong), counted(units_.shown(), kSquare));
}

}   // namespace zelmora
