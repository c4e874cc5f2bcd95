// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The splash screen: the program's name and the "Avvio" button that opens the main menu, or with the
// class diary on the page where the pupil says who they are (FormChiSei).
#include "base/Page.h"

namespace zelmora {

class FormAvvio final : public Page {
    Q_OBJECT
public:
    FormAvvio(App& app, const ScreenRow& row);
    void Load() override;
};

}   // namespace zelmora
