// SPDX-License-Identifier: GPL-3.0-or-later
// The four picture worksheet windows, one row each.
#include "worksheets/PictureSheetWindow.h"

namespace zelmora {

using Cell = PictureSheetWindow::CellPicture;

// The window keeps a reference to its row, so rows must outlive it. Values are positional:
// swapping the two adjacent bools would still compile.
const PictureSheetWindow::Layout kDisegnaTu{
    {240, 120, 9255, 735},
    QT_TRANSLATE_NOOP("zelmora::PictureSheetWindow",
                      "Disegna nel riquadro le decine e le unit\u00e0 e scrivi il numero in cifra"),
    Cell::EmptyBox,
    {2175, 1935},
    {1080, 4440},
    {3120, 6480},
    false,
    false,
    1};

// The last value goes into the sheet's code, and Ricrea refuses a code whose picture number
// differs.
const PictureSheetWindow::Layout kMettiLePalline{
    {0, 0, 9255, 735},
    QT_TRANSLATE_NOOP("zelmora::PictureSheetWindow", "Metti le palline sull'abaco e scrivi il numero in cifra\n"),
    Cell::EmptyAbacus,
    {2175, 1935},
    {960, 4320},
    {3120, 6480},
    false,
    false,
    2};

// The instruction ends at 120 + 615 = 735, below the first pictures' top at 600, so cells must be
// added after it.
const PictureSheetWindow::Layout kLeggiLAbaco{
    {240, 120, 9255, 615},
    QT_TRANSLATE_NOOP("zelmora::PictureSheetWindow", "Scrivi il numero in parola e in cifre\n"),
    Cell::AbacusDrawing,
    {2175, 2175},
    {600, 3840},
    {2880, 6120},
    true,
    false,
    3};

// The ninth place starts at 9 * 240 = 2160 and ends at 2310, inside the height of 2415. Each
// activation replaces the sheet with a new seed.
const PictureSheetWindow::Layout kLeggiIlDisegno{
    {120, 0, 9255, 615},
    QT_TRANSLATE_NOOP("zelmora::PictureSheetWindow", "Scrivi il numero in parola e in cifre\n"),
    Cell::TensUnitsDrawing,
    {2145, 2415},
    {360, 3600},
    {2880, 6120},
    true,
    true,
    4};

}   // namespace zelmora
