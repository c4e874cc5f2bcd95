#pragma once
// Every page of the program in one table: its name, how it is made, and for the exercises the
// button of the main menu that opens it (caption, column and row top in twips).
#include <QString>
#include <span>

namespace zelmora {

class App;
class Page;

using PageFactory = Page* (*)(App&);

struct ScreenEntry {
    const char* name;
    PageFactory factory;      // nullptr: not available yet, its menu button is disabled
    const char* menuButton;   // nullptr for pages not opened from the menu
    const char* caption;
    int column;               // 0, 1, 2
    int top;                  // row top in twips
};

std::span<const ScreenEntry> screenRegistry();
const ScreenEntry* findScreen(const QString& name);
const ScreenEntry* findScreenByMenuButton(const QString& button);

} // namespace zelmora
