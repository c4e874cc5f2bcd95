// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawings/PictureWords.h"

#include "numbers/NumberWords.h"

namespace zelmora {

QString counted(int count, const CountedThing& thing)
{
    if (count <= 0) return QString::fromUtf8(thing.none);
    if (count == 1) return QString::fromUtf8(thing.one);
    return QString::fromStdString(numbers::NumeroInLettere(count)).toLower() + QLatin1Char(' ')
           + QString::fromUtf8(thing.many);
}

}   // namespace zelmora
