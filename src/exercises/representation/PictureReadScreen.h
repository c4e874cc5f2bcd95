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

class PictureReadScreen final : public PictureScreen {
    Q_OBJECT
public:
    PictureReadScreen(App& app, const ReadScreenLayout& layout);

    void NuovoEsercizio() override;
};

} // namespace zelmora
