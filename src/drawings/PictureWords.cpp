// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawings/PictureWords.h"

#include "numbers/NumberLanguage.h"

namespace zelmora {

// Zero or a negative count gives the "none" text, one its own text; from two up the number's word
// replaces %1 in the plural.
QString counted(int count, const CountedThing& thing, numbers::Language language)
{
    if (count <= 0) return drawingText(thing.none);
    if (count == 1) return drawingText(thing.one);
    return drawingText(thing.many)
        .arg(QString::fromStdString(numbers::spokenWord(count, numbers::numberLanguage(language))));
}

}   // namespace zelmora
