// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How many of a thing a picture shows, in the words a child would say: "nessuna pallina",
// "una pallina", "quattro palline"; "nessun lungo", "un lungo", "due lunghi". Italian, translated
// (context zelmora::PictureWords) with the number's word in the language of the table.
#include "numbers/Language.h"

#include <QCoreApplication>
#include <QString>

namespace zelmora {

struct CountedThing {
    const char* none;   // "nessuna pallina"
    const char* one;    // "una pallina"
    const char* many;   // "%1 palline", %1 the number in words
};

inline constexpr CountedThing kBead{QT_TRANSLATE_NOOP("zelmora::PictureWords", "nessuna pallina"),
                                    QT_TRANSLATE_NOOP("zelmora::PictureWords", "una pallina"),
                                    QT_TRANSLATE_NOOP("zelmora::PictureWords", "%1 palline")};
inline constexpr CountedThing kLong{QT_TRANSLATE_NOOP("zelmora::PictureWords", "nessun lungo"),
                                    QT_TRANSLATE_NOOP("zelmora::PictureWords", "un lungo"),
                                    QT_TRANSLATE_NOOP("zelmora::PictureWords", "%1 lunghi")};
inline constexpr CountedThing kSquare{QT_TRANSLATE_NOOP("zelmora::PictureWords", "nessun quadratino"),
                                      QT_TRANSLATE_NOOP("zelmora::PictureWords", "un quadratino"),
                                      QT_TRANSLATE_NOOP("zelmora::PictureWords", "%1 quadratini")};

QString counted(int count, const CountedThing& thing, numbers::Language language);

// A text of the drawings (their parts' names, their descriptions) in the program's language.
inline QString drawingText(const char* italian)
{
    return QCoreApplication::translate("zelmora::PictureWords", italian);
}

}   // namespace zelmora
