// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pictures the pupils of a class choose from for the class diary: an animal or a thing each, so
// that a child who cannot read yet finds their own button. The diary keeps a pupil's picture by its
// index, so an index names the same picture forever: a new picture takes the next index, and no
// picture is ever taken out, reordered or given another index.
#include <QPixmap>
#include <QString>
#include <span>

namespace zelmora {

struct PupilPicture {
    int index;          // as the diary stores it
    const char* file;   // the resource, ":/pictures/alunni/gatto.svg"
    const char* name;   // the Italian noun, no article, shown and spoken; translated in "PupilPictures"
};

// Every picture, in the order of their indices (the row at position i has index i).
std::span<const PupilPicture> pupilPictures();

// The picture with this index, or nullptr when none has it (an index written by a later version).
const PupilPicture* pupilPicture(int index);

// The picture's name in the language the program speaks.
QString pupilPictureName(const PupilPicture& picture);

// The picture on a transparent square of `side` pixels, drawn sharp for a screen of `pixelRatio`
// device pixels per pixel.
QPixmap pupilPicturePixmap(const PupilPicture& picture, int side, qreal pixelRatio = 1.0);

}   // namespace zelmora
