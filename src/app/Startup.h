#pragma once
// The program as it runs for real: production seams, the App, its window on screen, the splash.
#include "app/App.h"
#include "ui/LazyMedia.h"
#include "ui/Platform.h"

#include <memory>

namespace zelmora {

class ProductionProgram {
public:
    ProductionProgram();
    App& app() { return *app_; }

private:
    ClockRandom random_;
    LazySoundPlayer sound_;
    QtDialogs dialogs_;
    LazyPrinter printer_;
    Platform platform_{random_, sound_, dialogs_, printer_};
    std::unique_ptr<App> app_;
};

// Shows the main window and runs AvvioProgramma. Needs a QApplication.
std::unique_ptr<ProductionProgram> startProgram();

} // namespace zelmora
