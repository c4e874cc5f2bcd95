// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/DiarySetting.h"

#include "base/App.h"
#include "base/MainWindow.h"
#include "diary/ClassDiary.h"

namespace zelmora {

void applyDiarySetting(App& app)
{
    applyDiarySetting(app, app.diaryFile.isEmpty() ? diary::Diary::defaultPath() : app.diaryFile, app.platform.clock);
}

void applyDiarySetting(App& app, const QString& path, const Clock& clock)
{
    const bool on = app.settings.value(Settings::kDiario, false).toBool();
    if (on == (app.classDiary != nullptr)) return;
    if (!on) {
        delete app.classDiary;   // writes what is queued; takes itself out of the program
        return;
    }
    // The window owns it: it goes with the window, before the rest of the program, writing what it
    // holds.
    app.classDiary = new diary::ClassDiary(app, path, clock, &app.nav().window());
}

}   // namespace zelmora
