// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/PupilPictures.h"

#include "ui/SvgPicture.h"

#include <QCoreApplication>
#include <array>

namespace zelmora {

namespace {

// Append only: the diary stores these indices.
constexpr std::array kPictures{
    PupilPicture{0, ":/pictures/alunni/gatto.svg", QT_TRANSLATE_NOOP("PupilPictures", "gatto")},
    PupilPicture{1, ":/pictures/alunni/cane.svg", QT_TRANSLATE_NOOP("PupilPictures", "cane")},
    PupilPicture{2, ":/pictures/alunni/pesce.svg", QT_TRANSLATE_NOOP("PupilPictures", "pesce")},
    PupilPicture{3, ":/pictures/alunni/farfalla.svg", QT_TRANSLATE_NOOP("PupilPictures", "farfalla")},
    PupilPicture{4, ":/pictures/alunni/chiocciola.svg", QT_TRANSLATE_NOOP("PupilPictures", "chiocciola")},
    PupilPicture{5, ":/pictures/alunni/rana.svg", QT_TRANSLATE_NOOP("PupilPictures", "rana")},
    PupilPicture{6, ":/pictures/alunni/tartaruga.svg", QT_TRANSLATE_NOOP("PupilPictures", "tartaruga")},
    PupilPicture{7, ":/pictures/alunni/coniglio.svg", QT_TRANSLATE_NOOP("PupilPictures", "coniglio")},
    PupilPicture{8, ":/pictures/alunni/elefante.svg", QT_TRANSLATE_NOOP("PupilPictures", "elefante")},
    PupilPicture{9, ":/pictures/alunni/giraffa.svg", QT_TRANSLATE_NOOP("PupilPictures", "giraffa")},
    PupilPicture{10, ":/pictures/alunni/pinguino.svg", QT_TRANSLATE_NOOP("PupilPictures", "pinguino")},
    PupilPicture{11, ":/pictures/alunni/maialino.svg", QT_TRANSLATE_NOOP("PupilPictures", "maialino")},
    PupilPicture{12, ":/pictures/alunni/mela.svg", QT_TRANSLATE_NOOP("PupilPictures", "mela")},
    PupilPicture{13, ":/pictures/alunni/pera.svg", QT_TRANSLATE_NOOP("PupilPictures", "pera")},
    PupilPicture{14, ":/pictures/alunni/sole.svg", QT_TRANSLATE_NOOP("PupilPictures", "sole")},
    PupilPicture{15, ":/pictures/alunni/luna.svg", QT_TRANSLATE_NOOP("PupilPictures", "luna")},
    PupilPicture{16, ":/pictures/alunni/stella.svg", QT_TRANSLATE_NOOP("PupilPictures", "stella")},
    PupilPicture{17, ":/pictures/alunni/nuvola.svg", QT_TRANSLATE_NOOP("PupilPictures", "nuvola")},
    PupilPicture{18, ":/pictures/alunni/albero.svg", QT_TRANSLATE_NOOP("PupilPictures", "albero")},
    PupilPicture{19, ":/pictures/alunni/fiore.svg", QT_TRANSLATE_NOOP("PupilPictures", "fiore")},
    PupilPicture{20, ":/pictures/alunni/casa.svg", QT_TRANSLATE_NOOP("PupilPictures", "casa")},
    PupilPicture{21, ":/pictures/alunni/barca.svg", QT_TRANSLATE_NOOP("PupilPictures", "barca")},
    PupilPicture{22, ":/pictures/alunni/palla.svg", QT_TRANSLATE_NOOP("PupilPictures", "palla")},
    PupilPicture{23, ":/pictures/alunni/aquilone.svg", QT_TRANSLATE_NOOP("PupilPictures", "aquilone")},
    PupilPicture{24, ":/pictures/alunni/ombrello.svg", QT_TRANSLATE_NOOP("PupilPictures", "ombrello")},
    PupilPicture{25, ":/pictures/alunni/chiave.svg", QT_TRANSLATE_NOOP("PupilPictures", "chiave")},
    PupilPicture{26, ":/pictures/alunni/trenino.svg", QT_TRANSLATE_NOOP("PupilPictures", "trenino")},
    PupilPicture{27, ":/pictures/alunni/razzo.svg", QT_TRANSLATE_NOOP("PupilPictures", "razzo")},
};

}   // namespace

// The span looks straight into the constant table above, which lives as long as the program, so a
// caller may keep it, or a pointer to one of its rows, without copying.
std::span<const PupilPicture> pupilPictures()
{
    // The array turns into a span that carries its own length, so a row added to the table reaches
    // callers with no count to update.
    return kPictures;
}

// The index is used as a position, with no search through the rows: this works only while the row
// at position i holds index i. The pointer leads into the table, so the caller must not delete it.
const PupilPicture* pupilPicture(int index)
{
    // The size is cast to int to keep the comparison signed. With 28 rows, 0 to 27 give a picture,
    // while -1 and 28 give nullptr.
    if (index < 0 || index >= static_cast<int>(kPictures.size())) return nullptr;
    // The cast to an unsigned type comes after the check, when the index can no longer be
    // negative.
    return &kPictures[static_cast<std::size_t>(index)];
}

// The table holds the untranslated noun, marked there for the translators; the lookup happens here
// on each call, so the name follows the translators installed at that moment. Without a
// translation the Italian noun itself comes back.
QString pupilPictureName(const PupilPicture& picture)
{
    // The context must stay the same as in the table's QT_TRANSLATE_NOOP marks, or the
    // translations are not found.
    return QCoreApplication::translate("PupilPictures", picture.name);
}

QPixmap pupilPicturePixmap(const PupilPicture& picture, int side, qreal pixelRatio)
{
    return svgPixmap(QString::fromLatin1(picture.file), side, pixelRatio);
}

}   // namespace zelmora
