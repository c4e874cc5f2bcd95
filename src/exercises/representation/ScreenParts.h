// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small pieces the number-representation screens share: their design size and their fixed
// prompt labels.
#include "ui/TwipsLayout.h"

#include <QRect>
#include <QSize>
#include <QString>

class QLabel;

namespace zelmora {

class Page;

namespace representation {

// The area every screen of the family is laid out in, in twips.
inline constexpr QSize kDesignSize{9735, 6885};

// The screens were drawn with MS Sans Serif, which desktops here seldom have; the fallback
// fontconfig picks for it is much wider and no longer fits the designed boxes. Arial (or the
// metric-compatible face it resolves to) keeps the designed line breaks.
inline FontSpec sansSerif(double points)
{
    return {QStringLiteral("Arial"), points, true};
}

// A fixed text on a transparent label: Italian, translated when the label is made (context
// zelmora::representation).
struct LabelSpec {
    const char* text;
    QRect twips;
    FontSpec font;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
};

// Label3 and the like: placed, wrapped within its box, never changed afterwards.
QLabel* addFixedLabel(Page& page, const QString& name, const LabelSpec& spec);

}   // namespace representation
}   // namespace zelmora
