// The four picture worksheet windows, one row each.
#include "app/ScreenFactories.h"
#include "worksheets/PictureSheetWindow.h"

namespace zelmora {

namespace {

using Cell = PictureSheetWindow::CellPicture;

const PictureSheetWindow::Layout kDisegnaTu{
    "formStampa1", {240, 120, 9255, 735},
    "Disegna nel riquadro le decine e le unit\u00e0 e scrivi il numero in cifra",
    Cell::EmptyBox, {2175, 1935}, {1080, 4440}, {3120, 6480}, false, false};

const PictureSheetWindow::Layout kMettiLePalline{
    "formStampa2", {0, 0, 9255, 735},
    "Metti le palline sull'abaco e scrivi il numero in cifra\n",
    Cell::EmptyAbacus, {2175, 1935}, {960, 4320}, {3120, 6480}, false, false};

const PictureSheetWindow::Layout kLeggiLAbaco{
    "formStampa3", {240, 120, 9255, 615},
    "Scrivi il numero in parola e in cifre\n",
    Cell::AbacusDrawing, {2175, 2175}, {600, 3840}, {2880, 6120}, true, false};

const PictureSheetWindow::Layout kLeggiIlDisegno{
    "formStampa4", {120, 0, 9255, 615},
    "Scrivi il numero in parola e in cifre\n",
    Cell::TensUnitsDrawing, {2145, 2415}, {360, 3600}, {2880, 6120}, true, true};

} // namespace

Page* makeFormStampa1(App& app)
{
    return new PictureSheetWindow(app, kDisegnaTu);
}

Page* makeFormStampa2(App& app)
{
    return new PictureSheetWindow(app, kMettiLePalline);
}

Page* makeFormStampa3(App& app)
{
    return new PictureSheetWindow(app, kLeggiLAbaco);
}

Page* makeFormStampa4(App& app)
{
    return new PictureSheetWindow(app, kLeggiIlDisegno);
}

} // namespace zelmora
