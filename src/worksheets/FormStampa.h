// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// formStampa, the text worksheet window. It opens over the exercise screen that asked for it,
// shows a sheet of the kind in TipoScheda with its correction kept hidden, redraws the sheet when
// the rows or the columns change, sets the print size, and prints the sheet or the correction:
// straight away, after a preview, into a PDF or on a printer of the teacher's choice. Each sheet is
// made from a seed of its own and shows its code, from which "Ricrea" makes it again.
#include "base/Page.h"
#include "ui/PrintJob.h"
#include "worksheets/generators/SheetCode.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace zelmora {

class OptionButton;
class SheetTextBox;

class FormStampa final : public Page {
    Q_OBJECT
public:
    FormStampa(App& app, const ScreenRow& row);

    void Activate() override;
    // Empties both texts and draws a new sheet of the kind in TipoScheda.
    void NuovaScheda();

    int righe() const { return righe_; }
    int colonne() const { return colonne_; }
    int dimensioneCarattere() const { return dimensioneCarattere_; }
    // The code of the sheet on display; empty when a code cannot hold it.
    QString codice() const;
    // Makes the sheet of the code in TextCodice; a code that cannot be read is explained and
    // changes nothing.
    void Ricrea();

    // Printing widths of the sheet and of the correction, in characters.
    static constexpr int kLarghezzaScheda = 100;
    static constexpr int kLarghezzaCorrezione = 90;
    // Characters the user may type into a box.
    static constexpr int kMaxCaratteri = 64000;

private:
    SheetTextBox* addTextBox(const QString& name, const QRect& place);
    void buildFrames();
    void buildButtons();
    void buildKeepingButtons();
    void buildCodeControls();
    // Shows the sheet of `recipe` and its code.
    void showSheet(const worksheets::SheetRecipe& recipe);
    // Selects the options of `recipe` without drawing a new sheet.
    void selectOptions(const worksheets::SheetRecipe& recipe);
    // The printing of the sheet or of the correction, the same wherever it goes.
    PrintJob printJob(bool correction) const;
    // A frame whose option buttons are laid out in twips of the frame itself.
    QGroupBox* addFrame(const QString& name, const QString& caption, const QRect& place);
    // The option buttons of one frame; `chosen` runs with the index when one becomes selected,
    // by the user or by the program.
    void addOptions(QGroupBox* frame, const QString& arrayName, const QStringList& captions, const QList<QRect>& places,
                    const QList<double>& points, int selectedAtDesign, const std::function<void(int)>& chosen);
    void setDimensioneCarattere(int points);
    void stampa(bool correction);

    qint16 righe_ = 5;
    qint16 colonne_ = 2;
    qint16 dimensioneCarattere_ = 12;

    SheetTextBox* txtCD_ = nullptr;
    SheetTextBox* textCor_ = nullptr;
    QGroupBox* frame2_ = nullptr;
    QLabel* etichettaCodice_ = nullptr;
    QLineEdit* textCodice_ = nullptr;
    // The sheet on display: its kind, settings and seed.
    worksheets::SheetRecipe recipe_;
    bool selectingOptions_ = false;
};

}   // namespace zelmora
