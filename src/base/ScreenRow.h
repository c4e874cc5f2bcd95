// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The shape of a row of the table of pages: a page's name, the button of the main menu that opens
// it (caption, column and row top in twips), how an exercise screen starts and checks its answers,
// and the factory that builds it from its family's layout row. The table itself belongs to the
// program that assembles the pages; the navigator is handed it.
#include "base/ScreenProfiles.h"
#include "numbers/Percorso.h"

#include <QCoreApplication>
#include <QString>
#include <optional>
#include <span>

namespace zelmora {

class App;
class Page;
struct ScreenRow;

using PageFactory = Page* (*)(App&, const ScreenRow&);

// The texts are Italian, the source of the translations (context "zelmora::Menu").
struct MenuButton {
    const char* name;   // the button of the main menu
    const char* caption;
    int column;   // 0, 1, 2
    int top;      // row top in twips
    // The caption while the class counts only to 10, where it says something else.
    const char* captionFinoA10 = nullptr;
    // What a screen reader says of the exercise where the caption is signs or letters (">  <  =").
    const char* spoken = nullptr;
};

// The exercise's name for a screen reader, on the menu button and wherever the exercise is chosen.
inline QString spokenName(const MenuButton& button)
{
    return QCoreApplication::translate("zelmora::Menu", button.spoken ? button.spoken : button.caption).simplified();
}

// What the button says under the class's range.
inline QString menuCaption(const MenuButton& button, int limite)
{
    const bool own = limite < kLimiteMassimo && button.captionFinoA10;
    return QCoreApplication::translate("zelmora::Menu", own ? button.captionFinoA10 : button.caption);
}

struct ScreenRow {
    const char* name;
    PageFactory factory;
    std::optional<MenuButton> menu;         // pages opened from the main menu
    std::optional<ScreenProfile> profile;   // exercise screens
    // A screen whose subject is the numbers from 10 to 20 keeps them when the class counts only to
    // 10 (the facts still follow the class), and the main menu marks it "fino a 20".
    bool keepsRange = false;
};

// The class's choice as the screen of `row` applies it.
inline Percorso percorsoOf(const ScreenRow& row, const Percorso& classChoice)
{
    return row.keepsRange ? keepingRange(classChoice) : classChoice;
}

using ScreenTable = std::span<const ScreenRow>;

// The row of the named page, or null.
inline const ScreenRow* findRow(ScreenTable table, const QString& name)
{
    for (const ScreenRow& row : table)
        if (name == QLatin1String(row.name)) return &row;
    return nullptr;
}

// The usual factories: a page built from its row alone, or from its row and its family's layout.
template <class P>
Page* makePage(App& app, const ScreenRow& row)
{
    return new P(app, row);
}

template <class P, const auto& layout>
Page* makePageFrom(App& app, const ScreenRow& row)
{
    return new P(app, row, layout);
}

}   // namespace zelmora
