// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the screens that show a number as a picture share (tens-and-units drawings and the abacus):
// the counters, "avanti", the picture itself and a print menu whose two items open the picture
// worksheets. PictureBuildScreen and PictureReadScreen add the two ways of working with it.
#include "drawings/PlaceValuePicture.h"
#include "exercises/ExerciseScreen.h"
#include "numbers/SpokenRepresentation.h"

#include <functional>
#include <memory>

namespace zelmora {

// The print menu of a family of picture screens and the worksheet window each item opens.
struct PictureSheetMenu {
    const char* name;
    const char* caption;
    const char* stampa1Caption;
    const char* stampa1Window;
    const char* stampa2Caption;
    const char* stampa2Window;
};
extern const PictureSheetMenu kTensUnitsSheets;   // Form1, Form2, Form3
extern const PictureSheetMenu kAbacusSheets;      // Form4, Form5, Form6

// The tens-and-units screens keep their counters in a row beside the icons at the top left.
inline constexpr CounterLayout kTensUnitsCounters{{1500, 360}, {2340, 240}, {3900, 360}, {4740, 240}, {525, 105}};

using PictureMaker = std::function<std::unique_ptr<PlaceValuePicture>(Page&)>;

struct PictureScreenLayout {
    CounterLayout counters;
    QRect avanti;
    PictureMaker makePicture;
    const PictureSheetMenu* sheets;
};

class PictureScreen : public ExerciseScreen {
    Q_OBJECT
public:
    PlaceValuePicture& picture() { return *picture_; }
    const PlaceValuePicture& picture() const { return *picture_; }

protected:
    // How the voice names the picture: the abacus or the drawing of tens and units.
    numbers::NumberForm pictureForm() const;

protected:
    PictureScreen(App& app, const ScreenRow& row, const PictureScreenLayout& layout);

    // A drawing in the record of the visit: its kind and its number in digits, "abaco: 14".
    QString drawingOf(int number) const;
    // The reading screens ask the number of the drawing shown.
    QString shownQuestion() const override;
    // The question, and what the picture shows: on a reading screen, reading it is the task.
    QString accessibleQuestion() const override;

private:
    // The menu bar: MenuAzzera, the print menu, MenuInformazioni, mnuEsci.
    void addMenus(const PictureSheetMenu& sheets);

    std::unique_ptr<PlaceValuePicture> picture_;
};

}   // namespace zelmora
