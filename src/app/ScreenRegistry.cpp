// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ScreenRegistry.h"

#include "app/FormAvvio.h"
#include "app/FormChiSei.h"
#include "app/FormMenu.h"
#include "exercises/arithmetic/ArithmeticDrill.h"
#include "exercises/arithmetic/Compose20Screen.h"
#include "exercises/models/NumberBarsScreen.h"
#include "exercises/models/NumberLineScreen.h"
#include "exercises/order/ComparisonScreen.h"
#include "exercises/order/NeighbourScreen.h"
#include "exercises/order/OrderingScreen.h"
#include "exercises/representation/PictureBuildScreen.h"
#include "exercises/representation/PictureReadScreen.h"
#include "exercises/representation/WrittenNumberScreen.h"
#include "worksheets/FormStampa.h"
#include "worksheets/PictureSheetWindow.h"

#include <array>
#include <string_view>

namespace zelmora {

namespace {

// Row tops of the menu grid, in twips.
constexpr int kRow[] = {120, 720, 1320, 1920, 2520, 3120, 3720, 4320, 4920, 5520, 6120};

// How the exercise screens start: which steps run in Load and which in Activate.
constexpr unsigned kNone = 0;
// For screens that split their start: these steps belong to Load, which runs when the page is
// created, and kActivateAsking belongs to Activate. Activate runs again when a window above the
// page is unloaded, so zeroing the counters there would lose the count on each return. Form7 uses
// the pair as it stands; Form8 adds kReseed to the Load part, and most of the arithmetic drills
// add kReseed and kOwnSettings.
constexpr unsigned kLoadCounters = kShowZero | kZeroCounters;            // steps 2 and 3
// The other half of the split start, used in the Activate column of the rows that have
// kLoadCounters under Load. The steps are bits joined with |, so the order in which they are
// written here says nothing about the order in which they run. A step named in both columns of a
// row would be asked for twice when the page is first shown.
constexpr unsigned kActivateAsking = kAvantiVisibility | kNewExercise;   // steps 4 and 6
// A start in one piece that leaves out kZeroCounters and kReseed. Form10 and Form11 have it under
// Load with kNone under Activate, so coming back to them asks for no step again; Form18 and Form19
// have it under Activate, so for them the steps are asked for at each return. Form20 spells out
// its own set instead, because it also goes without kOwnSettings.
constexpr unsigned kStartWithoutZeroing = kShowZero | kAvantiVisibility | kOwnSettings | kNewExercise;
// These short names keep a profile on one line of the table. A profile is read by position: Load,
// Activate, check, capitals, palette?, palette. Load and Activate take the same kind of value, and
// so do the two flags after the check, so swapping either pair still compiles and tableIsSound
// does not notice. Buttons stands on rows of several screen classes, among them the number bars
// and the comparison.
constexpr auto Buttons = AnswerCheck::Buttons;
// Used by Form7 and Form9, by the three NeighbourScreen rows and by all the ArithmeticDrill rows,
// each time with capitals false.
constexpr auto Standard = AnswerCheck::Standard;
// Used by the two PictureReadScreen rows whose answer is in digits, Form3 and Form6; unlike the
// Standard rows they have capitals true.
constexpr auto NumberValue = AnswerCheck::NumberValue;
// Used by the two number line rows only, which are also the only ones with palette? false.
constexpr auto RawValue = AnswerCheck::RawValue;
// Used where the number is written in letters: Form2, Form5 and Form8, all with capitals true.
constexpr auto Words = AnswerCheck::Words;
// One-letter names are tolerable here because the unnamed namespace keeps them inside this source.
// The letter is the last value of a profile, and a row names one even where the palette? flag
// before it is false, as Form18 does.
constexpr auto A = Palette::A;
constexpr auto B = Palette::B;
constexpr auto C = Palette::C;
// The screens whose subject is the numbers from 10 to 20 keep them for a class that counts to 10.
constexpr bool kKeepsRange = true;

using models::NumberBarsScreen;
using models::NumberLineScreen;

// One row per page. The exercise rows follow the main menu, column by column.
// Profiles:                         Load                 Activate            check  capitals  palette?  palette
constexpr std::array kScreens{
    ScreenRow{"FormAvvio", makePage<FormAvvio>, {}, {}},
    ScreenRow{"FormMenu", makePage<FormMenu>, {}, {}},
    ScreenRow{"FormChiSei", makePage<FormChiSei>, {}, {}},

    ScreenRow{"Form1", makePageFrom<PictureBuildScreen, kForm1Layout>,
              MenuButton{"Command2",
                         QT_TRANSLATE_NOOP("zelmora::Menu",
                                           "          lunghi e unit\u00e0              dal numero al disegno"),
                         0, 105},
              ScreenProfile{kWholeStart, kNone, Buttons, false, true, B}},
    ScreenRow{"Form2", makePageFrom<PictureReadScreen, kForm2Layout>,
              MenuButton{"Command7",
                         QT_TRANSLATE_NOOP("zelmora::Menu", "lunghi e unit\u00e0 - dal disegno al numero in lettere"),
                         0, kRow[1]},
              ScreenProfile{kNone, kWholeStart, Words, true, true, B}},
    ScreenRow{"Form3", makePageFrom<PictureReadScreen, kForm3Layout>,
              MenuButton{"Command19",
                         QT_TRANSLATE_NOOP("zelmora::Menu", "lunghi e unit\u00e0 - dal disegno al numero in cifre"), 0,
                         kRow[2]},
              ScreenProfile{kNone, kWholeStart, NumberValue, true, true, B}},
    ScreenRow{"Form4", makePageFrom<PictureBuildScreen, kForm4Layout>,
              MenuButton{"Command4", QT_TRANSLATE_NOOP("zelmora::Menu", "dal numero all'abaco"), 0, kRow[3]},
              ScreenProfile{kWholeStart, kNone, Buttons, false, true, B}},
    ScreenRow{
        "Form5", makePageFrom<PictureReadScreen, kForm5Layout>,
        MenuButton{"Command20", QT_TRANSLATE_NOOP("zelmora::Menu", "dall'abaco al numero in lettere"), 0, kRow[4]},
        ScreenProfile{kNone, kWholeStart, Words, true, true, B}},
    ScreenRow{"Form6", makePageFrom<PictureReadScreen, kForm6Layout>,
              MenuButton{"Command21", QT_TRANSLATE_NOOP("zelmora::Menu", "dall'abaco al numero in cifre"), 0, kRow[5]},
              ScreenProfile{kNone, kWholeStart, NumberValue, true, true, B}},
    ScreenRow{"Form7", makePageFrom<WrittenNumberScreen, kForm7Layout>,
              MenuButton{"Command6", QT_TRANSLATE_NOOP("zelmora::Menu", "scrivi il numero in cifre"), 0, kRow[6]},
              ScreenProfile{kLoadCounters, kActivateAsking, Standard, false, true, B}},
    ScreenRow{"Form8", makePageFrom<WrittenNumberScreen, kForm8Layout>,
              MenuButton{"Command22", QT_TRANSLATE_NOOP("zelmora::Menu", "scrivi il numero in lettere"), 0, kRow[7]},
              ScreenProfile{kReseed | kLoadCounters, kActivateAsking, Words, true, true, B}},
    ScreenRow{"Form9", makePageFrom<WrittenNumberScreen, kForm9Layout>,
              MenuButton{"Command8", QT_TRANSLATE_NOOP("zelmora::Menu", "da  u"), 0, kRow[8], nullptr,
                         QT_TRANSLATE_NOOP("zelmora::Menu", "decine e unit\u00e0: scrivi il numero in cifre")},
              ScreenProfile{kReseed | kLoadCounters, kActivateAsking, Standard, false, true, B}},
    ScreenRow{"Form10", makePage<ComparisonScreen>,
              MenuButton{"Command13", QT_TRANSLATE_NOOP("zelmora::Menu", ">  <  ="), 0, kRow[9], nullptr,
                         QT_TRANSLATE_NOOP("zelmora::Menu", "maggiore, minore o uguale")},
              ScreenProfile{kStartWithoutZeroing, kNone, Buttons, false, true, B}},
    ScreenRow{"Form11", makePage<OrderingScreen>,
              MenuButton{"Command12", QT_TRANSLATE_NOOP("zelmora::Menu", "ordina i numeri"), 0, kRow[10]},
              ScreenProfile{kStartWithoutZeroing, kNone, Buttons, false, true, A}},

    ScreenRow{"Form12", makePageFrom<NeighbourScreen, kForm12Variant>,
              MenuButton{"Command14", QT_TRANSLATE_NOOP("zelmora::Menu", "trova il numero in mezzo"), 1, kRow[0]},
              ScreenProfile{kLoadCounters, kActivateAsking, Standard, false, true, B}},
    ScreenRow{"Form13", makePageFrom<NeighbourScreen, kForm13Variant>,
              MenuButton{"Command15", QT_TRANSLATE_NOOP("zelmora::Menu", "trova il numero  successivo"), 1, kRow[1]},
              ScreenProfile{kLoadCounters, kActivateAsking, Standard, false, true, A}},
    ScreenRow{"Form14", makePageFrom<NeighbourScreen, kForm14Variant>,
              MenuButton{"Command16", QT_TRANSLATE_NOOP("zelmora::Menu", "trova il numero  precedente"), 1, kRow[2]},
              ScreenProfile{kLoadCounters, kActivateAsking, Standard, false, true, B}},
    ScreenRow{"Form15", makePageFrom<NumberBarsScreen, models::kForm15>,
              MenuButton{"Command25", QT_TRANSLATE_NOOP("zelmora::Menu", "addizioni con barre numeriche"), 1, kRow[3]},
              ScreenProfile{kWholeStart, kNone, Buttons, false, true, C}},
    ScreenRow{
        "FormBarreSott20", makePageFrom<NumberBarsScreen, models::kFormBarreSott20>,
        MenuButton{"Command26", QT_TRANSLATE_NOOP("zelmora::Menu", "sottrazioni con barre numeriche"), 1, kRow[4]},
        ScreenProfile{kWholeStart, kNone, Buttons, false, true, C}},
    ScreenRow{"Form17", makePageFrom<NumberBarsScreen, models::kForm17>,
              MenuButton{"Command11", QT_TRANSLATE_NOOP("zelmora::Menu", "addizioni e sottrazioni con barre numeriche"),
                         1, kRow[5]},
              ScreenProfile{kWholeStart, kNone, Buttons, false, true, C}},
    ScreenRow{"Form18", makePageFrom<NumberLineScreen, models::kForm18>,
              MenuButton{"Command29", QT_TRANSLATE_NOOP("zelmora::Menu", "linea graduata"), 1, kRow[6]},
              ScreenProfile{kNone, kStartWithoutZeroing, RawValue, false, false, A}},
    ScreenRow{"Form19", makePageFrom<NumberLineScreen, models::kForm19>,
              MenuButton{"Command30", QT_TRANSLATE_NOOP("zelmora::Menu", "linea graduata non da 0"), 1, kRow[7]},
              ScreenProfile{kNone, kStartWithoutZeroing, RawValue, false, false, A}},
    ScreenRow{"Form20", makePage<Compose20Screen>,
              MenuButton{"Command27", QT_TRANSLATE_NOOP("zelmora::Menu", "componi il  20"), 1, kRow[8],
                         QT_TRANSLATE_NOOP("zelmora::Menu", "componi il  10")},
              ScreenProfile{kShowZero | kAvantiVisibility | kNewExercise, kNone, Buttons, false, true, A}},
    ScreenRow{"Form23", makePageFrom<ArithmeticDrill, kForm23Drill>,
              MenuButton{"Command5", QT_TRANSLATE_NOOP("zelmora::Menu", "addizioni: entrambe gli addendi entro il 10"),
                         1, kRow[9]},
              ScreenProfile{kReseed | kLoadCounters | kOwnSettings, kActivateAsking, Standard, false, true, A}},
    ScreenRow{"Form24", makePageFrom<ArithmeticDrill, kForm24Drill>,
              MenuButton{"Command9", QT_TRANSLATE_NOOP("zelmora::Menu", "addizioni: primo addendo = 10"), 1, kRow[10]},
              ScreenProfile{kReseed | kLoadCounters | kOwnSettings, kActivateAsking, Standard, false, true, A},
              kKeepsRange},

    ScreenRow{
        "Form25", makePageFrom<ArithmeticDrill, kForm25Drill>,
        MenuButton{"Command10", QT_TRANSLATE_NOOP("zelmora::Menu", "addizioni: primo addendo    = > 10"), 2, kRow[0]},
        ScreenProfile{kLoadCounters | kOwnSettings, kActivateAsking, Standard, false, true, A}, kKeepsRange},
    ScreenRow{"Form21", makePageFrom<ArithmeticDrill, kForm21Drill>,
              MenuButton{"Command3", QT_TRANSLATE_NOOP("zelmora::Menu", "addizioni "), 2, kRow[1]},
              ScreenProfile{kReseed | kLoadCounters | kOwnSettings, kActivateAsking, Standard, false, true, A}},
    ScreenRow{
        "Form26", makePageFrom<ArithmeticDrill, kForm26Drill>,
        MenuButton{"Command17", QT_TRANSLATE_NOOP("zelmora::Menu", "sottrazioni : sottraendo    <= 10"), 2, kRow[2]},
        ScreenProfile{kReseed | kLoadCounters | kOwnSettings, kActivateAsking, Standard, false, true, A}},
    ScreenRow{
        "Form27", makePageFrom<ArithmeticDrill, kForm27Drill>,
        MenuButton{"Command23", QT_TRANSLATE_NOOP("zelmora::Menu", "sottrazioni : sottraendo    =>10"), 2, kRow[3]},
        ScreenProfile{kReseed | kLoadCounters | kOwnSettings, kActivateAsking, Standard, false, true, A}, kKeepsRange},
    ScreenRow{"Form22", makePageFrom<ArithmeticDrill, kForm22Drill>,
              MenuButton{"Command18", QT_TRANSLATE_NOOP("zelmora::Menu", "sottrazioni "), 2, kRow[4]},
              ScreenProfile{kReseed | kLoadCounters | kOwnSettings, kActivateAsking, Standard, false, true, A}},

    ScreenRow{"formStampa", makePage<FormStampa>, {}, {}},
    ScreenRow{"formStampa1", makePageFrom<PictureSheetWindow, kDisegnaTu>, {}, {}},
    ScreenRow{"formStampa2", makePageFrom<PictureSheetWindow, kMettiLePalline>, {}, {}},
    ScreenRow{"formStampa3", makePageFrom<PictureSheetWindow, kLeggiLAbaco>, {}, {}},
    ScreenRow{"formStampa4", makePageFrom<PictureSheetWindow, kLeggiIlDisegno>, {}, {}},
};

// The table is checked as it is compiled: a repeated name or menu button, or a menu button without
// an exercise profile does not build.
constexpr bool tableIsSound()
{
    // The array takes its size from the rows, so a new row is checked without a count to update.
    // Only names and the pairing of menu, profile and keepsRange are looked at: the place of a
    // button, the factory and the steps are taken as written.
    for (std::size_t i = 0; i < kScreens.size(); ++i) {
        const ScreenRow& row = kScreens[i];
        if (std::string_view(row.name).empty()) return false;
        // Both or neither: FormMenu and the worksheet windows leave both empty, the exercises fill
        // both. A profile without a menu button fails here as well.
        if (row.menu.has_value() != row.profile.has_value()) return false;
        // The flag concerns the exercise buttons, so it means nothing on a page without one.
        // Form24, Form25 and Form27 set it.
        if (row.keepsRange && !row.menu) return false;
        // Starts after i, so each pair is compared once and no row meets itself; starting at 0
        // would find every name equal to its own and the table could never build.
        for (std::size_t j = i + 1; j < kScreens.size(); ++j) {
            // The string_view on one side makes this a comparison of text; two plain character
            // pointers would be compared by address. Capitals count, so "formStampa" and
            // "FormStampa" would pass as two names.
            if (std::string_view(row.name) == kScreens[j].name) return false;
            // Both menus are tested first, because an optional without a value must not be
            // dereferenced. The whole text has to match: "Command2" of Form1 and "Command22" of
            // Form8 are different names.
            if (row.menu && kScreens[j].menu && std::string_view(row.menu->name) == kScreens[j].menu->name)
                return false;
        }
    }
    return true;
}
// Can be evaluated by the compiler because the rows hold only constants. QT_TRANSLATE_NOOP merely
// marks a caption for the translators and leaves the Italian text in place, so the translation has
// to be looked up at run time by whoever shows it.
static_assert(tableIsSound(), "every page needs one row of its own; menu rows need a profile");

}   // namespace

// Gives out the rows in the order they are written, with the exercises in menu order, so moving a
// row changes the order its users see. ProductionProgram passes the table to App when the program
// is built.
ScreenTable screenRegistry()
{
    return kScreens;
}

// Searches the same rows that screenRegistry gives out. Since tableIsSound refuses a repeated
// name, no two rows can both answer to the name asked for.
const ScreenRow* findScreen(const QString& name)
{
    return findRow(kScreens, name);
}

}   // namespace zelmora
