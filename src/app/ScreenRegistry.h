// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every page of the program in one table, one row per page: its name, the button of the main menu
// that opens it (caption, column and row top in twips), how an exercise screen starts and checks
// its answers, and the factory that builds it from its family's layout row.
#include "exercises/ScreenProfiles.h"

#include <QString>
#include <optional>
#include <span>

namespace zelmora {

class App;
class Page;
struct ScreenRow;

using PageFactory = Page* (*)(App&, const ScreenRow&);

struct MenuButton {
    const char* name;   // the button of the main menu
    const char* caption;
    int column;   // 0, 1, 2
    int top;      // row top in twips
};

struct ScreenRow {
    const char* name;
    PageFactory factory;
    std::optional<MenuButton> menu;         // pages opened from the main menu
    std::optional<ScreenProfile> profile;   // exercise screens
};

std::span<const ScreenRow> screenRegistry();
const ScreenRow* findScreen(const QString& name);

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
