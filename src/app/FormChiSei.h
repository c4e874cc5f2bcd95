// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Chi sei?": with the class diary on, the page between the splash and the main menu where each
// pupil of today's class finds their own picture and name (Alunno(0), Alunno(1)... in the class's
// order) and taps it; "ospite" (AlunnoOspite) practises as without the diary. A tap starts the
// pupil's session and opens the main menu. Without a class, or with an empty one, the page says so.
#include "base/Page.h"

namespace zelmora {

class FormChiSei final : public Page {
    Q_OBJECT
public:
    FormChiSei(App& app, const ScreenRow& row);
    void Load() override;

private:
    // Chosen: the pupil's id, or none for a guest.
    void chosen(std::optional<qint64> pupilId);
};

}   // namespace zelmora
