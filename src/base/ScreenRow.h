// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The shape of a row of the table of pages: a page's name, the button of the main menu that opens
// it (caption, column and row top in twips), how an exercise screen starts and checks its answers,
// and the factory that builds it from its family's layout row. The table itself belongs to the
// program that assembles the pages; the navigator is handed it.
#include "base/ScreenProfiles.h"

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
