// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Startup.h"

#include "app/ScreenRegistry.h"
#include "base/MainWindow.h"

#include <cstdio>
#include <cstdlib>

namespace zelmora {

ProductionProgram::ProductionProgram()
{
    app_ = std::make_unique<App>(platform_, screenRegistry(), FeedbackSounds::defaultFolder(), [] {
        // Ends at once: no further event is handled, nothing is left to save.
        std::fflush(nullptr);
        std::_Exit(0);
    });
}

std::unique_ptr<ProductionProgram> startProgram(StartOptions options)
{
    auto program = std::make_unique<ProductionProgram>();
    program->app().settings.loadSwitches(program->app().state, options.switchesOn);
    program->app().settings.loadTeacher(program->app().state);
    program->app().warmUp().enable();
    program->app().nav().window().showOnScreen();
    program->app().AvvioProgramma();
    return program;
}

}   // namespace zelmora
