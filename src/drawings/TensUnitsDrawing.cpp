// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawings/TensUnitsDrawing.h"

namespace zelmora {

const QColor TensUnitsDrawing::kBarColour{255, 0, 0};
const QColor TensUnitsDrawing::kSquareColour{0, 0, 255};

TensUnitsDrawing::TensUnitsDrawing(Page& page, const TensUnitsGeometry& geometry, const TwipsFrame& frame)
{
    tens_ = ShapeArray(page, frame, geometry.barName, geometry.firstIndex, {Shape::Kind::Rectangle, kBarColour},
                       geometry.bars);
    units_ = ShapeArray(page, frame, geometry.squareName, geometry.firstIndex, {Shape::Kind::Rectangle, kSquareColour},
                        geometry.squares);
}

}   // namespace zelmora
