// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Startup.h"

#include "app/DiarySetting.h"
#include "app/ScreenRegistry.h"
#include "base/MainWindow.h"
#include "diary/ClassDiary.h"

#include <cstdio>
#include <cstdlib>

namespace zelmora {

ProductionProgram::ProductionProgram()
{
    app_ = std::make_unique<App>(platform_, screenRegistry(), FeedbackSounds::defaultFolder(), [this] {
        // A sheet on its way to the spooler gets a moment to arrive. Then the program ends at once:
        // nothing is left to save, and a job the spooler still holds is never handed a freed object.
        printingEnded();
        endAtOnce(0);
    });
}

void ProductionProgram::endAtOnce(int status)
{
    // The answers still queued for the class diary are written first: no destructor will.
    if (app_->classDiary) app_->classDiary->flush();
    zelmora::endAtOnce(status);
}

bool ProductionProgram::printingEnded()
{
    return printer_.finishJobs(kPrintingEndsWithin);
}

numbers::Language startLanguage(const StartOptions& options, const Settings& settings)
{
    return options.language.value_or(settings.language());
}

void endAtOnce(int status)
{
    std::fflush(nullptr);
    std::_Exit(status);
}

std::unique_ptr<ProductionProgram> startProgram(StartOptions options)
{
    auto program = std::make_unique<ProductionProgram>();
    program->app().settings.loadSwitches(program->app().state, options.switchesOn);
    program->app().settings.loadTeacher(program->app().state);
    program->app().state.lingua = startLanguage(options, program->app().settings);
    applyDiarySetting(program->app());
    program->app().warmUp().enable();
    program->app().nav().window().showOnScreen();
    program->app().AvvioProgramma();
    return program;
}

}   // namespace zelmora
