// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The picture worksheet windows formStampa1 to formStampa4: a white page of eight cells in two rows
// of four, each a picture above a box to write in, filled with random numbers and printed as the
// image of the page. One class; a layout row says what each window's cells show. Under the page,
// which is what prints, the sheet's code and the field to make a sheet again from its code.
#include "base/Page.h"
#include "ui/PrintJob.h"
#include "worksheets/generators/SheetCode.h"

#include <array>
#include <memory>

class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace zelmora {

class PlaceValuePicture;

class PictureSheetWindow final : public Page {
    Q_OBJECT
public:
    static constexpr int kCells = 8;

    // What stands above each cell's writing box.
    enum class CellPicture {
        EmptyBox,           // the pupil draws the tens and units
        EmptyAbacus,        // the pupil puts the beads on
        AbacusDrawing,      // an abacus with beads, to be read
        TensUnitsDrawing,   // bars and squares, to be read
    };

    struct Layout {
        QRect istruzione;   // Text2, in twips
        const char* testoIstruzione;
        CellPicture picture;
        QSize pictureSize;
        std::array<int, 2> pictureTops;   // top row, bottom row
        std::array<int, 2> text1Tops;
        bool text1Border;
        bool fillsOnActivate;   // a new sheet each time the window comes on top, not once
        int scheda;             // 1 to 4: which picture sheet, in its code
    };

    PictureSheetWindow(App& app, const ScreenRow& row, const Layout& layout);
    ~PictureSheetWindow() override;

    void Load() override;
    void Activate() override;

    // Fills the eight cells with the numbers of a new seed.
    void Genera8Numeri();
    // Makes the sheet of the code in TextCodice again; a code that cannot be read is explained and
    // changes nothing.
    void Ricrea();
    QString codice() const;
    // Prints the page as it stands, without the menu bar, as one sheet of paper.
    void Stampa();

    // The drawing of cell k; null on the sheets where the pupil draws.
    PlaceValuePicture* drawing(int k) const { return drawings_[static_cast<std::size_t>(k)].get(); }
    // The part of the page that is printed: the designed page, in the canvas's pixels.
    QRect printedPart() const;

    // Lefts of the four cells of a row, in twips.
    static constexpr std::array<int, 4> kCellLefts{120, 2520, 4920, 7320};

private:
    void buildCell(int k);
    void buildCodeStrip(int top);
    // The eight cells of the sheet with this seed, for the class's range.
    void fill(std::uint32_t seed, const Percorso& percorso);
    PrintJob printJob();
    // formStampa1 and formStampa2 give each cell a number in words to write in digits.
    bool holdsWords() const;
    void fitWords();
    void buildAbacus(int k, const QRect& box);
    void buildTensUnits(int k, const QRect& box);

    const Layout& layout_;
    QSize sheetSize_;   // the printed page, in twips
    worksheets::SheetRecipe recipe_;
    QLabel* etichettaCodice_ = nullptr;
    QLineEdit* textCodice_ = nullptr;
    QPlainTextEdit* text2_ = nullptr;
    std::array<QLineEdit*, kCells> text1_{};
    std::array<std::unique_ptr<PlaceValuePicture>, kCells> drawings_;
};

// The four windows: formStampa1 to formStampa4.
extern const PictureSheetWindow::Layout kDisegnaTu;
extern const PictureSheetWindow::Layout kMettiLePalline;
extern const PictureSheetWindow::Layout kLeggiLAbaco;
extern const PictureSheetWindow::Layout kLeggiIlDisegno;

}   // namespace zelmora
