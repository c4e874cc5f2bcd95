// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawings/AbacusDrawing.h"

#include "base/App.h"
#include "base/Page.h"
#include "drawings/PictureWords.h"
#include "ui/AccessibleNames.h"
#include "ui/Button.h"

#include <algorithm>
#include <cstdlib>

namespace zelmora {

const QColor AbacusDrawing::kTensColour{255, 0, 0};
const QColor AbacusDrawing::kUnitsColour{0, 0, 255};

namespace {

// The box a rod is drawn in: as tall as the rod and `width` wide around it (a rod whose ends stand
// a little apart gets a box that holds both).
QRect rodBox(const QLine& rod, int width)
{
    const int left = std::min(rod.x1(), rod.x2()) - width / 2;
    const int top = std::min(rod.y1(), rod.y2());
    return QRect(left, top, std::abs(rod.dx()) + width, std::abs(rod.dy()));
}

const FontSpec kButtonFont{QStringLiteral("Arial"), 24, true};

// The buttons under the rods, as the abacus shows them; a screen that builds on them names them by
// what they do.
constexpr AccessibleRow kRodNames[] = {
    {"Bot_da", QT_TRANSLATE_NOOP("zelmora::AccessibleNames", "asta delle decine"),
     QT_TRANSLATE_NOOP("zelmora::AccessibleNames", "le palline rosse contano le decine")},
    {"Bot_u", QT_TRANSLATE_NOOP("zelmora::AccessibleNames", "asta delle unit\u00e0"),
     QT_TRANSLATE_NOOP("zelmora::AccessibleNames", "le palline blu contano le unit\u00e0")},
};

const char* const kTensBead = QT_TRANSLATE_NOOP("zelmora::PictureWords", "pallina rossa delle decine");
const char* const kUnitsBead = QT_TRANSLATE_NOOP("zelmora::PictureWords", "pallina blu delle unit\u00e0");
const char* const kTensRod = QT_TRANSLATE_NOOP("zelmora::PictureWords", "asta delle decine");
const char* const kUnitsRod = QT_TRANSLATE_NOOP("zelmora::PictureWords", "asta delle unit\u00e0");

}   // namespace

AbacusDrawing::AbacusDrawing(Page& page, const AbacusGeometry& geometry, const TwipsFrame& frame)
{
    // Rods first, so the beads threaded on them are drawn over them.
    const QLine rods[2] = {geometry.tensRod, geometry.unitsRod};
    for (int i = 0; i < 2; ++i)
        rods_[i] = page.addControl(new Line(Qt::black), Page::indexed(geometry.rodName, geometry.firstRodIndex + i),
                                   frame.map(rodBox(rods[i], geometry.rodWidth)));
    tens_ = ShapeArray(page, frame, geometry.tensName, geometry.firstIndex, {Shape::Kind::Circle, kTensColour},
                       geometry.tensBeads);
    units_ = ShapeArray(page, frame, geometry.unitsName, geometry.firstIndex, {Shape::Kind::Circle, kUnitsColour},
                        geometry.unitsBeads);
    const FontSpec font{kButtonFont.family, frame.points(kButtonFont.points), kButtonFont.bold};
    if (geometry.tensButton)
        tensButton_ =
            page.addButton(QStringLiteral("Bot_da"), QCoreApplication::translate("zelmora::PictureWords", "da"),
                           frame.map(*geometry.tensButton), font);
    if (geometry.unitsButton)
        unitsButton_ =
            page.addButton(QStringLiteral("Bot_u"), QCoreApplication::translate("zelmora::PictureWords", "u"),
                           frame.map(*geometry.unitsButton), font);
    for (Button* button : {tensButton_, unitsButton_})
        if (button) nameControls(*button->parentWidget(), kRodNames);
    for (int i = 0; i < tens_.capacity(); ++i) nameControl(tens_.at(i), drawingText(kTensBead));
    for (int i = 0; i < units_.capacity(); ++i) nameControl(units_.at(i), drawingText(kUnitsBead));
    rods_[0]->setAccessibleName(drawingText(kTensRod));
    rods_[1]->setAccessibleName(drawingText(kUnitsRod));
    language_ = page.app().state.lingua;
}

QString AbacusDrawing::description() const
{
    return QCoreApplication::translate("zelmora::PictureWords", "abaco: nelle decine %1, nelle unit\u00e0 %2")
        .arg(counted(tens_.shown(), kBead, language_), counted(units_.shown(), kBead, language_));
}

}   // namespace zelmora
