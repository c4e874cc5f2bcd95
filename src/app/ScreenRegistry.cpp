#include "app/ScreenRegistry.h"

#include "app/ScreenFactories.h"

#include <array>

namespace zelmora {

namespace {

// Row tops of the menu grid, in twips.
constexpr int kRow[] = {120, 720, 1320, 1920, 2520, 3120, 3720, 4320, 4920, 5520, 6120};

// One row per page. The exercise rows follow the main menu, column by column.
constexpr std::array kScreens{
    ScreenEntry{"FormAvvio", makeFormAvvio, nullptr, nullptr, 0, 0},
    ScreenEntry{"FormMenu", makeFormMenu, nullptr, nullptr, 0, 0},

    ScreenEntry{"Form1", makeForm1, "Command2", "          lunghi e unit\u00e0              dal numero al disegno", 0, 105},
    ScreenEntry{"Form2", makeForm2, "Command7", "lunghi e unit\u00e0 - dal disegno al numero in lettere", 0, kRow[1]},
    ScreenEntry{"Form3", makeForm3, "Command19", "lunghi e unit\u00e0 - dal disegno al numero in cifre", 0, kRow[2]},
    ScreenEntry{"Form4", makeForm4, "Command4", "dal numero all'abaco", 0, kRow[3]},
    ScreenEntry{"Form5", makeForm5, "Command20", "dall'abaco al numero in lettere", 0, kRow[4]},
    ScreenEntry{"Form6", makeForm6, "Command21", "dall'abaco al numero in cifre", 0, kRow[5]},
    ScreenEntry{"Form7", makeForm7, "Command6", "scrivi il numero in cifre", 0, kRow[6]},
    ScreenEntry{"Form8", makeForm8, "Command22", "scrivi il numero in lettere", 0, kRow[7]},
    ScreenEntry{"Form9", makeForm9, "Command8", "da  u", 0, kRow[8]},
    ScreenEntry{"Form10", makeForm10, "Command13", ">  <  =", 0, kRow[9]},
    ScreenEntry{"Form11", makeForm11, "Command12", "ordina i numeri", 0, kRow[10]},

    ScreenEntry{"Form12", makeForm12, "Command14", "trova il numero in mezzo", 1, kRow[0]},
    ScreenEntry{"Form13", makeForm13, "Command15", "trova il numero  successivo", 1, kRow[1]},
    ScreenEntry{"Form14", makeForm14, "Command16", "trova il numero  precedente", 1, kRow[2]},
    ScreenEntry{"Form15", makeForm15, "Command25", "addizioni con barre numeriche", 1, kRow[3]},
    ScreenEntry{"FormBarreSott20", makeFormBarreSott20, "Command26", "sottrazioni con barre numeriche", 1, kRow[4]},
    ScreenEntry{"Form17", makeForm17, "Command11", "addizioni e sottrazioni con barre numeriche", 1, kRow[5]},
    ScreenEntry{"Form18", makeForm18, "Command29", "linea graduata", 1, kRow[6]},
    ScreenEntry{"Form19", makeForm19, "Command30", "linea graduata non da 0", 1, kRow[7]},
    ScreenEntry{"Form20", makeForm20, "Command27", "componi il  20", 1, kRow[8]},
    ScreenEntry{"Form23", makeForm23, "Command5", "addizioni: entrambe gli addendi entro il 10", 1, kRow[9]},
    ScreenEntry{"Form24", makeForm24, "Command9", "addizioni: primo addendo = 10", 1, kRow[10]},

    ScreenEntry{"Form25", makeForm25, "Command10", "addizioni: primo addendo    = > 10", 2, kRow[0]},
    ScreenEntry{"Form21", makeForm21, "Command3", "addizioni ", 2, kRow[1]},
    ScreenEntry{"Form26", makeForm26, "Command17", "sottrazioni : sottraendo    <= 10", 2, kRow[2]},
    ScreenEntry{"Form27", makeForm27, "Command23", "sottrazioni : sottraendo    =>10", 2, kRow[3]},
    ScreenEntry{"Form22", makeForm22, "Command18", "sottrazioni ", 2, kRow[4]},

    ScreenEntry{"formStampa", makeFormStampa, nullptr, nullptr, 0, 0},
    ScreenEntry{"formStampa1", makeFormStampa1, nullptr, nullptr, 0, 0},
    ScreenEntry{"formStampa2", makeFormStampa2, nullptr, nullptr, 0, 0},
    ScreenEntry{"formStampa3", makeFormStampa3, nullptr, nullptr, 0, 0},
    ScreenEntry{"formStampa4", makeFormStampa4, nullptr, nullptr, 0, 0},
};

} // namespace

std::span<const ScreenEntry> screenRegistry()
{
    return kScreens;
}

const ScreenEntry* findScreen(const QString& name)
{
    for (const ScreenEntry& entry : kScreens)
        if (name == QLatin1String(entry.name)) return &entry;
    return nullptr;
}

const ScreenEntry* findScreenByMenuButton(const QString& button)
{
    for (const ScreenEntry& entry : kScreens)
        if (entry.menuButton && button == QLatin1String(entry.menuButton)) return &entry;
    return nullptr;
}

} // namespace zelmora
