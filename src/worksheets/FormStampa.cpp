// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheets/FormStampa.h"

#include "base/App.h"
#include "base/ScreenRow.h"
#include "ui/AccessibleNames.h"
#include "ui/Button.h"
#include "ui/OptionButton.h"
#include "worksheets/PrintableText.h"
#include "worksheets/SheetOutput.h"
#include "worksheets/SheetTextBox.h"
#include "worksheets/generators/SheetGenerators.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <algorithm>
#include <array>

namespace zelmora {

namespace {

// The first field of each row is the object name a control gets in the build methods below, with
// "(*)" for the option arrays, whose members carry an index. Renaming a control there means
// changing its row here too; the three "...Correzione" names of the keeping buttons are put
// together at run time, so a search for the whole name finds them just in this table.
constexpr AccessibleRow kStampaNames[] = {
    {"txtCD", QT_TRANSLATE_NOOP("zelmora::AccessibleNames", "scheda"),
     QT_TRANSLATE_NOOP("zelmora::AccessibleNames", "il testo della scheda da stampare")},
    {"TextCor", QT_TRANSLATE_NOOP("zelmora::AccessibleNames", "correzione"),
     QT_TRANSLATE_NOOP("zelmora::AccessibleNames", "il testo della correzione")},
    {"OptionRighe(*)", QT_TRANSLATE_NOOP("zelmora::AccessibleNames", "{caption} righe"),
     QT_TRANSLATE_NOOP("zelmora::AccessibleNames", "quante righe ha la scheda")},
    {"OptionColonne(*)", QT_TRANSLATE_NOOP("zelmora::AccessibleNames", "{caption} colonne"),
     QT_TRANSLATE_NOOP("zelmora::AccessibleNames", "quante colonne ha la scheda")},
    {"OptionCarattere(*)", QT_TRANSLATE_NOOP("zelmora::AccessibleNames", "carattere {caption}"),
     QT_TRANSLATE_NOOP("zelmora::AccessibleNames", "la grandezza del carattere stampato")},
    {"btnCD", QT_TRANSLATE_NOOP("zelmora::AccessibleNames", "stampa la scheda"), ""},
    {"Command1", QT_TRANSLATE_NOOP("zelmora::AccessibleNames", "stampa la correzione"), ""},
    {"Command2", QT_TRANSLATE_NOOP("zelmora::AccessibleNames", "nuova scheda"), ""},
    {"BottoneEsci", QT_TRANSLATE_NOOP("zelmora::AccessibleNames", "esci"),
     QT_TRANSLATE_NOOP("zelmora::AccessibleNames", "chiude la finestra della scheda")},
    {"BottoneAnteprima", QT_TRANSLATE_NOOP("zelmora::AccessibleNames", "anteprima della scheda"), ""},
    {"BottoneSalvaPdf", QT_TRANSLATE_NOOP("zelmora::AccessibleNames", "salva la scheda in PDF"), ""},
    {"BottoneStampaSu", QT_TRANSLATE_NOOP("zelmora::AccessibleNames", "stampa la scheda su una stampante a scelta"),
     ""},
    {"BottoneAnteprimaCorrezione", QT_TRANSLATE_NOOP("zelmora::AccessibleNames", "anteprima della correzione"), ""},
    {"BottoneSalvaPdfCorrezione", QT_TRANSLATE_NOOP("zelmora::AccessibleNames", "salva la correzione in PDF"), ""},
    {"BottoneStampaSuCorrezione",
     QT_TRANSLATE_NOOP("zelmora::AccessibleNames", "stampa la correzione su una stampante a scelta"), ""},
    {"TextCodice", QT_TRANSLATE_NOOP("zelmora::AccessibleNames", "codice della scheda da ricreare"),
     QT_TRANSLATE_NOOP("zelmora::AccessibleNames", "scrivi il codice e premi Ricrea")},
    {"BottoneRicrea", QT_TRANSLATE_NOOP("zelmora::AccessibleNames", "ricrea"),
     QT_TRANSLATE_NOOP("zelmora::AccessibleNames", "rif\u00e0 la scheda del codice scritto")},
};

}   // namespace

namespace {

// Stays above the two fonts below: they copy it while the program's statics are initialized, which
// goes in order of definition within a file.
const QString kArial = QStringLiteral("Arial");
// The window's own font, used by the frames and their options.
const FontSpec kWindowFont{kArial, 12, true};
const FontSpec kBoxFont{kArial, 12, false};
// The font the printed sheets ask for.
const QString kPrintFont = QStringLiteral("MS Sans Serif");

// Indexed by the option's place in its frame, so the order must match the captions given in
// buildFrames(): option 3 is captioned "15" and stands for 15 rows. selectOptions() searches the
// same array to go back from a value to its option.
constexpr std::array<qint16, 6> kRighe{3, 5, 10, 15, 20, 25};
// The point sizes of the sheet for "piccolo", "medio" and "grande". They are not the sizes the
// three captions are drawn in, which are 9.75, 12 and 18.
constexpr std::array<qint16, 3> kDimensioni{10, 12, 14};

// Inside a frame, in twips of the frame: two rows of three options under its caption.
QList<QRect> threeByTwo()
{
    QList<QRect> places;
    // The remainder gives the column and the quotient the row: option 4 is in column 1 of row 1,
    // at 165 + 945 = 1110 and 330 + 420 = 750. A width of 825 in steps of 945 leaves 120 between
    // neighbours.
    for (int i = 0; i < 6; ++i) places.append(QRect(165 + 945 * (i % 3), 330 + 420 * (i / 3), 825, 390));
    return places;
}

// The column of the ways to keep a sheet, right of the design's own controls: the sheet's buttons
// under "Scheda", the correction's under "Correzione", then the code.
constexpr int kKeepLeft = 9480;
// The step from the sheet's column to the correction's. With buttons 1275 wide it leaves a gap of
// 90, and the second column ends at 9480 + 1365 + 1275 = 12120, just inside the page's 12240.
constexpr int kKeepColumn = 1365;
constexpr int kKeepWidth = 1275;
// One top for each entry of kWays in buildKeepingButtons(). The steps of 750 leave 90 between
// buttons 660 high, and the last one ends at 2640, above the code's title at 2880.
constexpr std::array<int, 3> kKeepTops{480, 1230, 1980};
constexpr int kKeepHeight = 660;

// "piccolo" and "medio" side by side, "grande", in its larger type, on a row of its own.
const QList<QRect> kCarattereOptions{{165, 330, 1290, 390}, {1590, 330, 1290, 390}, {165, 720, 2715, 450}};

}   // namespace

// Builds the controls but draws no sheet: the first one comes with Activate(), which has the kind
// of sheet to make. Naming comes last, when the controls named in the table all exist.
FormStampa::FormStampa(App& app, const ScreenRow& row) : Page(app, QString::fromLatin1(row.name), QSize(12240, 6960))
{
    setWindowTitle(tr("Stampa scheda"));
    setWindowIcon(QIcon(QStringLiteral(":/pictures/stampante.svg")));
    setBackground(QColor(255, 255, 0));

    txtCD_ = addTextBox(QStringLiteral("txtCD"), {75, 165, 6090, 6630});
    // The correction is never shown: it is only printed.
    textCor_ = addTextBox(QStringLiteral("TextCor"), {120, 3240, 6090, 6630});
    textCor_->hide();

    buildFrames();
    buildButtons();
    buildKeepingButtons();
    buildCodeControls();
    nameControls(*this, kStampaNames);
}

SheetTextBox* FormStampa::addTextBox(const QString& name, const QRect& place)
{
    auto* box = addControl(new SheetTextBox(kMaxCaratteri), name, place);
    twips().setFont(box, kBoxFont);
    box->verticalScrollBar()->setAccessibleName(tr("scorri in alto e in basso"));
    box->horizontalScrollBar()->setAccessibleName(tr("scorri a destra e a sinistra"));
    return box;
}

// The frame comes back empty but already placed, as addOptions() needs it: the options' layout is
// made from the frame's design size.
QGroupBox* FormStampa::addFrame(const QString& name, const QString& caption, const QRect& place)
{
    auto* frame = addControl(new QGroupBox(caption), name, place);
    twips().setFont(frame, kWindowFont);
    return frame;
}

// The three lists run in parallel: entry i of each describes option i, and `chosen` receives that
// same i. The captions set the count, so `places` and `points` must be at least as long. The
// options are children of the frame, which makes each frame a separate group of radio buttons with
// one selected at a time.
void FormStampa::addOptions(QGroupBox* frame, const QString& arrayName, const QStringList& captions,
                            const QList<QRect>& places, const QList<double>& points, int selectedAtDesign,
                            const std::function<void(int)>& chosen)
{
    // The frame scales its options as the page scales the frame.
    auto* inner = new TwipsLayout(frame, twips().designRect(frame).size());
    for (int i = 0; i < captions.size(); ++i) {
        auto* option = new OptionButton(captions[i], frame);
        // selectOptions() finds the option again by this indexed name.
        option->setObjectName(indexed(arrayName, i));
        inner->place(option, places[i]);
        inner->setFont(option, {kArial, points[i], true});
        // Done before the signal is connected, so the selection at design does not run `chosen`
        // and no sheet is drawn while the window is still being built.
        option->setChecked(i == selectedAtDesign);
        option->show();
        // Runs whenever the option becomes selected, also when the program selects it.
        connect(option, &QRadioButton::toggled, this, [chosen, i](bool selected) {
            // A change of selection toggles two options, the one left and the one taken. Reacting
            // to the second alone gives one call, and so one new sheet, for each change.
            if (selected) chosen(i);
        });
    }
}

void FormStampa::buildFrames()
{
    QGroupBox* frame1 = addFrame(QStringLiteral("Frame1"), tr("Righe"), {6360, 120, 3015, 1215});
    addOptions(frame1, QStringLiteral("OptionRighe"),
               {QStringLiteral("3"), QStringLiteral("5"), QStringLiteral("10"), QStringLiteral("15"),
                QStringLiteral("20"), QStringLiteral("25")},
               threeByTwo(), QList<double>(6, 12), 1, [this](int i) {
                   // Stored even while selectOptions() is at work; just the new draw is held back
                   // then, because Ricrea() shows the sheet of the code itself. Without the check
                   // a random sheet would be drawn in between for nothing, using up a value of the
                   // random source.
                   righe_ = kRighe[static_cast<std::size_t>(i)];
                   if (!selectingOptions_) NuovaScheda();
               });

    // Kept in a member, unlike the other two frames, because showSheet() hides or shows it
    // according to the sheet.
    frame2_ = addFrame(QStringLiteral("Frame2"), tr("Colonne"), {6360, 1440, 3015, 1215});
    addOptions(frame2_, QStringLiteral("OptionColonne"),
               {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5"),
                QStringLiteral("6")},
               threeByTwo(), QList<double>(6, 12), 1, [this](int i) {
                   // The columns run from 1 to 6 without gaps, so they need no table: option 0 is
                   // one column, option 5 is six.
                   colonne_ = static_cast<qint16>(i + 1);
                   if (!selectingOptions_) NuovaScheda();
               });

    QGroupBox* frame3 = addFrame(QStringLiteral("Frame3"), tr("Carattere"), {6360, 2760, 3015, 1215});
    addOptions(frame3, QStringLiteral("OptionCarattere"), {tr("piccolo"), tr("medio"), tr("grande")}, kCarattereOptions,
               {9.75, 12, 18}, 1, [this](int i) {
                   // Only the look of the sheet changes; its text stays as it is.
                   setDimensioneCarattere(kDimensioni[static_cast<std::size_t>(i)]);
               });
}

void FormStampa::buildButtons()
{
    const FontSpec small{kArial, 8.25, true};
    Button* stampaScheda = addButton(QStringLiteral("btnCD"), tr("Stampa scheda"), {6480, 4440, 1335, 855}, small);
    stampaScheda->setPicture(QStringLiteral(":/pictures/stampante.svg"));
    connect(stampaScheda, &QPushButton::clicked, this, [this] { stampa(false); });

    Button* stampaCorrezione =
        addButton(QStringLiteral("Command1"), tr("Stampa correzione"), {7920, 4440, 1335, 855}, small);
    stampaCorrezione->setPicture(QStringLiteral(":/pictures/stampante.svg"));
    connect(stampaCorrezione, &QPushButton::clicked, this, [this] { stampa(true); });

    Button* nuova = addButton(QStringLiteral("Command2"), tr("Nuova scheda"), {6510, 5565, 1335, 855}, small);
    nuova->setPicture(QStringLiteral(":/pictures/foglio.svg"));
    connect(nuova, &QPushButton::clicked, this, [this] { NuovaScheda(); });

    Button* esci = addButton(QStringLiteral("BottoneEsci"), tr("Esci"), {7980, 5565, 1215, 855}, {kArial, 13.5, true});
    esci->setPicture(QStringLiteral(":/pictures/stop.svg"));
    // The screen underneath comes back and runs its own Activate.
    connect(esci, &QPushButton::clicked, this, [this] { this->app().nav().unload(objectName()); });
}

void FormStampa::buildKeepingButtons()
{
    const FontSpec small{kArial, 8.25, true};
    addLabel(QStringLiteral("EtichettaScheda"), tr("Scheda"), {kKeepLeft, 120, kKeepWidth, 300}, small)
        ->setAlignment(Qt::AlignCenter);
    addLabel(QStringLiteral("EtichettaCorrezione"), tr("Correzione"), {kKeepLeft + kKeepColumn, 120, kKeepWidth, 300},
             small)
        ->setAlignment(Qt::AlignCenter);
    // The lambdas capture nothing, so they convert to plain function pointers and the table can be
    // constexpr; the window comes in as an argument instead. Captions are only marked for
    // translation here and translated when the button is made.
    struct Way {
        const char* name;
        const char* caption;
        void (*run)(FormStampa&, bool correction);
    };
    static constexpr std::array<Way, 3> kWays{{
        {"BottoneAnteprima", QT_TR_NOOP("Anteprima"), [](FormStampa& w, bool c) { showPreview(w, w.printJob(c)); }},
        {"BottoneSalvaPdf", QT_TR_NOOP("Salva PDF\u2026"),
         [](FormStampa& w, bool c) { savePdf(w, w.printJob(c), pdfFileName(w.recipe_, c)); }},
        {"BottoneStampaSu", QT_TR_NOOP("Stampa su\u2026"), [](FormStampa& w, bool c) { printTo(w, w.printJob(c)); }},
    }};
    // The outer loop picks the column and the inner one the row: the correction's "Salva PDF"
    // button, with i = 1, goes at 9480 + 1365 = 10845 across and 1230 down.
    for (const bool correction : {false, true})
        for (std::size_t i = 0; i < kWays.size(); ++i) {
            const Way& way = kWays[i];
            const QString name =
                QString::fromLatin1(way.name) + (correction ? QStringLiteral("Correzione") : QString());
            Button* button =
                addButton(name, tr(way.caption),
                          {kKeepLeft + (correction ? kKeepColumn : 0), kKeepTops[i], kKeepWidth, kKeepHeight}, small);
            // The function pointer and the flag are copied into the handler, which outlives the
            // loop. The print job is made at the click, so it holds the sheet, size and code of
            // that moment rather than those at construction.
            connect(button, &QPushButton::clicked, this, [this, run = way.run, correction] { run(*this, correction); });
        }
}

void FormStampa::buildCodeControls()
{
    const FontSpec small{kArial, 8.25, true};
    // Both columns and the gap between them: 1365 + 1275 = 2640.
    const int width = kKeepColumn + kKeepWidth;
    addLabel(QStringLiteral("EtichettaTitoloCodice"), tr("Codice della scheda"), {kKeepLeft, 2880, width, 300}, small);
    etichettaCodice_ =
        addLabel(QStringLiteral("EtichettaCodice"), QString(), {kKeepLeft, 3210, width, 480}, {kArial, 16, true});
    etichettaCodice_->setAlignment(Qt::AlignCenter);
    etichettaCodice_->setFrameShape(QFrame::Box);
    // Lets the code be selected and copied, for instance to paste it into the field below.
    etichettaCodice_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    addLabel(QStringLiteral("EtichettaRicrea"), tr("Ricrea dal codice"), {kKeepLeft, 4020, width, 300}, small);
    textCodice_ = addControl(new QLineEdit, QStringLiteral("TextCodice"), {kKeepLeft, 4350, width, 480});
    twips().setFont(textCodice_, {kArial, 14, true});
    textCodice_->setAlignment(Qt::AlignCenter);
    // A code has eight characters; room for blanks or dashes typed between them.
    textCodice_->setMaxLength(16);
    connect(textCodice_, &QLineEdit::returnPressed, this, [this] { Ricrea(); });
    Button* ricrea =
        addButton(QStringLiteral("BottoneRicrea"), tr("Ricrea"), {kKeepLeft, 4980, kKeepWidth, kKeepHeight}, small);
    ricrea->setPicture(QStringLiteral(":/pictures/foglio.svg"));
    connect(ricrea, &QPushButton::clicked, this, [this] { Ricrea(); });
}

void FormStampa::Activate()
{
    // The sheet's kind and the ordering settings come from the screen underneath.
    const SharedState& state = app().state;
    // Starts from an empty recipe, so that nothing of an earlier sheet, such as its seed or
    // ordering settings, passes to the new kind.
    recipe_ = {};
    recipe_.tipoScheda = state.TipoScheda;
    // The ordering settings are filled in for this kind alone; for the others they keep the
    // recipe's defaults.
    if (recipe_.tipoScheda == 14) {
        recipe_.quantiNumeri = state.QuantiNumeri;
        recipe_.ordineCrescente = state.OrdineCrescente;
    }
    // A new sheet follows the class's range and facts; one made again from its code, the code's.
    recipe_.percorso = worksheets::percorsoOfSheet(0, recipe_.tipoScheda, state.percorso);
    // The option buttons keep their selection.
    righe_ = 5;
    colonne_ = 2;
    dimensioneCarattere_ = 12;
    // Shown again before the sheet is made, since an earlier sheet may have hidden it and the new
    // one may ask for no change.
    frame2_->show();
    NuovaScheda();
}

void FormStampa::NuovaScheda()
{
    // Works on a copy that keeps the kind and the ordering settings; showSheet() then stores the
    // finished recipe as the current one.
    worksheets::SheetRecipe recipe = recipe_;
    recipe.righe = righe_;
    recipe.colonne = colonne_;
    recipe.dimensione = dimensioneCarattere_;
    // Taken again from the shared state, because after Ricrea() the current recipe holds the value
    // that came with the code.
    recipe.percorso = worksheets::percorsoOfSheet(0, recipe.tipoScheda, app().state.percorso);
    // One draw gives the sheet its seed; its numbers come from that seed alone. A kind without a
    // generator draws nothing.
    const auto kinds = worksheets::sheetKinds();
    // The seed is a whole number from 0 to kSeedCount - 1. A kind that is not in the list gets
    // seed 0.
    recipe.seed =
        std::find(kinds.begin(), kinds.end(), recipe.tipoScheda) != kinds.end()
            ? static_cast<std::uint32_t>(draw(app().platform.random, static_cast<int>(worksheets::kSeedCount)))
            : 0;
    showSheet(recipe);
}

// The common last step of NuovaScheda() and Ricrea(). The recipe is stored first, because the code
// shown at the end and later print jobs are worked out from recipe_.
void FormStampa::showSheet(const worksheets::SheetRecipe& recipe)
{
    recipe_ = recipe;
    txtCD_->clear();
    textCor_->clear();
    const worksheets::Sheet sheet = worksheets::generateSheet(recipe, app().state.lingua, sheetWords());
    // Two separate tests, not an either-or: a sheet that asks for neither leaves the frame as it
    // is.
    if (sheet.frameColonne == worksheets::ColumnsFrame::Hide) frame2_->hide();
    if (sheet.frameColonne == worksheets::ColumnsFrame::Show) frame2_->show();
    txtCD_->setPlainText(QString::fromStdString(sheet.testo));
    textCor_->setPlainText(QString::fromStdString(sheet.correzione));
    showCode(*etichettaCodice_, codice());
}

// Worked out from recipe_ at each call, so the foot of a print always matches the current recipe.
// The label on screen does not follow by itself: whoever changes recipe_ has to call showCode()
// again.
QString FormStampa::codice() const
{
    return codeOf(recipe_);
}

void FormStampa::Ricrea()
{
    const std::optional<worksheets::SheetRecipe> recipe = recipeFromTyped(*this, textCodice_->text(), 0);
    // With no recipe from the typed text, the current sheet and settings stay, and the field is
    // not cleared, so the text can be corrected.
    if (!recipe) return;
    // Set here and not left to the option handlers: an option that is already selected sends no
    // signal when it is selected again, so its handler would not run.
    righe_ = static_cast<qint16>(recipe->righe);
    colonne_ = static_cast<qint16>(recipe->colonne);
    selectOptions(*recipe);
    // Comes before showSheet(), which then replaces the whole recipe and shows the code anew.
    setDimensioneCarattere(recipe->dimensione);
    frame2_->show();
    showSheet(*recipe);
    textCodice_->clear();
}

// Turns the recipe's values back into option indexes: 15 rows is index 3, 2 columns index 1, 14
// points index 2. A value missing from its table gives the table's length, for which no option was
// made, and the selection then stays as it was.
void FormStampa::selectOptions(const worksheets::SheetRecipe& recipe)
{
    const auto select = [this](const QString& array, int index) {
        if (auto* option = findChild<OptionButton*>(indexed(array, index))) option->setChecked(true);
    };
    // The handlers run inside setChecked(), before it returns, so a plain flag around the calls is
    // enough to keep them from drawing sheets.
    selectingOptions_ = true;
    select(QStringLiteral("OptionRighe"),
           static_cast<int>(std::find(kRighe.begin(), kRighe.end(), recipe.righe) - kRighe.begin()));
    select(QStringLiteral("OptionColonne"), recipe.colonne - 1);
    select(
        QStringLiteral("OptionCarattere"),
        static_cast<int>(std::find(kDimensioni.begin(), kDimensioni.end(), recipe.dimensione) - kDimensioni.begin()));
    selectingOptions_ = false;
}

// The size is kept twice: the member serves the next new sheet and the printing, the recipe serves
// the code. Changing it therefore gives the same sheet another code, with the seed and text
// untouched.
void FormStampa::setDimensioneCarattere(int points)
{
    dimensioneCarattere_ = static_cast<qint16>(points);
    twips().setFont(txtCD_, {kArial, double(points), false});
    // The code holds the size the sheet prints in.
    recipe_.dimensione = points;
    // The label is made by buildCodeControls(), after the size options, hence the test.
    if (etichettaCodice_) showCode(*etichettaCodice_, codice());
}

PrintJob FormStampa::printJob(bool correction) const
{
    // The text is read from the box, also for the correction, whose hidden box serves as its
    // store.
    const QPlainTextEdit& box = correction ? *textCor_ : *txtCD_;
    const int width = correction ? kLarghezzaCorrezione : kLarghezzaScheda;
    // The correction says what it is beside its heading and at the foot of every page.
    const QString text = correction ? markedHeading(textWithCrLf(box), correctionMark()) : textWithCrLf(box);
    return PrintJob::ofText(kPrintFont, dimensioneCarattere_, wrapForPrinting(text, width))
        .withFoot(sheetFoot(codice(), correction));
}

void FormStampa::stampa(bool correction)
{
    // A printer that fails changes nothing and says nothing; one that does not answer is reported.
    printNow(*this, printJob(correction));
}

}   // namespace zelmora
