// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawings/TensUnitsDrawing.h"

#include "base/App.h"
#include "base/Page.h"
#include "drawings/PictureWords.h"
#include "ui/AccessibleNames.h"

namespace zelmora {

// Builds the tens-and-units picture from two arrays of rectangles and puts the counts shown into
// words. Showing and hiding stay with the base class, which works on the arrays filled here.
const QColor TensUnitsDrawing::kBarColour{255, 0, 0};
const QColor TensUnitsDrawing::kSquareColour{0, 0, 255};

TensUnitsDrawing::TensUnitsDrawing(Page& page, const TensUnitsGeometry& geometry, const TwipsFrame& frame)
{
    tens_ = ShapeArray(page, frame, geometry.barName, geometry.firstIndex, {Shape::Kind::Rectangle, kBarColour},
                       geometry.bars);
    units_ = ShapeArray(page, frame, geometry.squareName, geometry.firstIndex, {Shape::Kind::Rectangle, kSquareColour},
                        geometry.squares);
    // Runs to capacity, not shown(): the shapes are all still hidden here, and later changes only
    // toggle their visibility.
    for (int i = 0; i < tens_.capacity(); ++i)
        nameControl(tens_.at(i), drawingText(QT_TRANSLATE_NOOP("zelmora::PictureWords", "lungo rosso")));
    for (int i = 0; i < units_.capacity(); ++i)
        nameControl(units_.at(i), drawingText(QT_TRANSLATE_NOOP("zelmora::PictureWords", "quadratino blu")));
    language_ = page.app().state.lingua;
}

QString TensUnitsDrawing::description() const
{
    // Both parts are filled in by one arg() call, so neither text is searched for placeholders.
    // Three tens and no units give "disegno: tre lunghi e nessun quadratino" in Italian.
    return QCoreApplication::translate("zelmora::PictureWords", "disegno: %1 e %2")
        .arg(counted(tens_.shown(), kLong, language_), counted(units_.shown(), kSquare, language_));
}

}   // namespace zelmora
