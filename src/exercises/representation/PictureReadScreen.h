// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Form2, Form3, Form5, Form6: the screen shows a number from 1 to 20 as a picture (tens and units,
// or beads on the abacus) and the pupil types it, in words or in digits, into Text1.
#include "exercises/representation/PictureScreen.h"
#include "exercises/representation/ScreenParts.h"

namespace zelmora {

struct ReadScreenLayout {
    PictureScreenLayout screen;
    QRect text1;
    double text1Points;
    representation::LabelSpec prompt;   // Label3
};

extern const ReadScreenLayout kForm2Layout;
extern const ReadScreenLayout kForm3Layout;
extern const ReadScreenLayout kForm5Layout;
extern const ReadScreenLayout kForm6Layout;

class PictureReadScreen final : public PictureScreen {
    Q_OBJECT
public:
    PictureReadScreen(App& app, const ScreenRow& row, const ReadScreenLayout& layout);

    void NuovoEsercizio() override;
    QString spokenQuestion() const override;
    std::string factKey() const override;
};

}   // namespace zelmora
