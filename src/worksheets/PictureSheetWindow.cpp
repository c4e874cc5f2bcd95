// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheets/PictureSheetWindow.h"

#include "base/App.h"
#include "base/ScreenRow.h"
#include "drawings/AbacusDrawing.h"
#include "drawings/TensUnitsDrawing.h"
#include "random/SheetRandom.h"
#include "ui/AccessibleNames.h"
#include "ui/Button.h"
#include "ui/SvgPicture.h"
#include "ui/WidgetColours.h"
#include "worksheets/SheetOutput.h"
#include "worksheets/generators/PictureSheetNumbers.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScopeGuard>

namespace zelmora {

namespace {

const QString kArial = QStringLiteral("Arial");
// Blanks after a command of the menu bar, keeping the commands apart.
const QString kMenuGap = QStringLiteral("   ");
const FontSpec kIstruzioneFont{kArial, 15.75, true};
const FontSpec kCellFont{kArial, 12, true};
constexpr QSize kText1Size{2175, 495};
// Room to the right of the last cell and under the last row.
constexpr int kMargin = 120;
// The strip under the page with the code: its height and the room above it.
constexpr int kStripHeight = 600;
constexpr int kStripGap = 60;

QSize sheetSizeOf(const PictureSheetWindow::Layout& layout)
{
    return {PictureSheetWindow::kCellLefts.back() + kText1Size.width() + kMargin,
            layout.text1Tops[1] + kText1Size.height() + kMargin};
}

// The abacus drawn in each cell of the abacus sheet, in twips of its box: beads 9 high on two rods
// above a label that names them.
constexpr int kBeadTop = 1680;   // the bottom bead
constexpr int kBeadStep = 120;
constexpr QSize kBeadBox{255, 135};
constexpr int kAbacusRodWidth = 30;

// The tens-and-units drawing: nine places of each kind, 240 twips apart.
constexpr int kPlaceStep = 240;
constexpr int kPlaces = 9;
constexpr QSize kBar{1500, 150};
constexpr QSize kSquare{150, 150};

// Cells 1 to 4 fill their places from the bottom up, the others from the top down.
bool fillsUpwards(int cell)
{
    return cell >= 1 && cell <= 4;
}

QList<QRect> places(int left, QSize size, bool upwards)
{
    QList<QRect> boxes;
    for (int j = 0; j < kPlaces; ++j) {
        const int top = upwards ? kPlaceStep * (kPlaces - j) : kPlaceStep * (j + 1);
        boxes.append(QRect(QPoint(left, top), size));
    }
    return boxes;
}

QColor systemWindowColour()
{
    return QApplication::palette().color(QPalette::Base);
}

}   // namespace

PictureSheetWindow::PictureSheetWindow(App& app, const ScreenRow& row, const Layout& layout)
    : Page(app, QString::fromLatin1(row.name), sheetSizeOf(layout) + QSize(0, kStripGap + kStripHeight + kMargin)),
      layout_(layout),
      sheetSize_(sheetSizeOf(layout))
{
    setWindowTitle(tr("Scheda da stampare"));
    setWindowIcon(QIcon(QStringLiteral(":/pictures/stampante.svg")));
    setBackground(Qt::white);

    // The instruction first: where it runs down into the first row, the cells stand over it.
    text2_ = addControl(new QPlainTextEdit(tr(layout.testoIstruzione)), QStringLiteral("Text2"), layout.istruzione);
    text2_->setFrameShape(QFrame::NoFrame);
    text2_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text2_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text2_->document()->setDocumentMargin(0);
    text2_->setFocusPolicy(Qt::ClickFocus);
    twips().setFont(text2_, kIstruzioneFont);

    for (int k = 0; k < kCells; ++k) buildCell(k);
    if (holdsWords()) {
        connect(&twips(), &TwipsLayout::scaled, this, [this] { fitWords(); });
        fitWords();
    }

    buildCodeStrip(sheetSize_.height() + kStripGap);

    addMenuCommand(QStringLiteral("mnustampa"), tr("Stampa") + kMenuGap, [this] { Stampa(); });
    addMenuCommand(QStringLiteral("BottoneAnteprima"), tr("Anteprima") + kMenuGap,
                   [this] { showPreview(*this, printJob()); });
    addMenuCommand(QStringLiteral("BottoneSalvaPdf"), tr("Salva PDF\u2026") + kMenuGap,
                   [this] { savePdf(*this, printJob(), pdfFileName(recipe_, false)); });
    addMenuCommand(QStringLiteral("BottoneStampaSu"), tr("Stampa su\u2026") + kMenuGap,
                   [this] { printTo(*this, printJob()); });
    addMenuCommand(QStringLiteral("mnuesci"), tr("Esci"), [this] { this->app().nav().unload(objectName()); });
    static constexpr AccessibleRow kSheetNames[] = {
        {"Text2", QT_TRANSLATE_NOOP("zelmora::AccessibleNames", "istruzione"),
         QT_TRANSLATE_NOOP("zelmora::AccessibleNames", "la consegna stampata sulla scheda")},
        {"Text1(*)", QT_TRANSLATE_NOOP("zelmora::AccessibleNames", "casella %2"),
         QT_TRANSLATE_NOOP("zelmora::AccessibleNames", "dove si scrive il numero")},
        {"TextCodice", QT_TRANSLATE_NOOP("zelmora::AccessibleNames", "codice della scheda da ricreare"),
         QT_TRANSLATE_NOOP("zelmora::AccessibleNames", "scrivi il codice e premi Ricrea")},
        {"BottoneRicrea", QT_TRANSLATE_NOOP("zelmora::AccessibleNames", "ricrea"),
         QT_TRANSLATE_NOOP("zelmora::AccessibleNames", "rif\u00e0 la scheda del codice scritto")},
    };
    nameControls(*this, kSheetNames);
}

PictureSheetWindow::~PictureSheetWindow() = default;

void PictureSheetWindow::buildCell(int k)
{
    const int row = k / 4;
    const int left = kCellLefts[static_cast<std::size_t>(k % 4)];
    const QRect box(QPoint(left, layout_.pictureTops[static_cast<std::size_t>(row)]), layout_.pictureSize);

    switch (layout_.picture) {
    case CellPicture::EmptyAbacus:
        addControl(new SvgPicture(QStringLiteral(":/pictures/abaco_vuoto.svg")), indexed(QStringLiteral("Image1"), k),
                   box);
        break;
    case CellPicture::EmptyBox:
    case CellPicture::AbacusDrawing:
    case CellPicture::TensUnitsDrawing: {
        auto* frame = addControl(new QFrame, indexed(QStringLiteral("Frame1"), k), box);
        frame->setFrameShape(QFrame::Box);
        setFill(frame, layout_.picture == CellPicture::AbacusDrawing ? QColor(Qt::white) : systemWindowColour(),
                QColor(Qt::black));
        if (layout_.picture == CellPicture::AbacusDrawing) buildAbacus(k, box);
        if (layout_.picture == CellPicture::TensUnitsDrawing) buildTensUnits(k, box);
        break;
    }
    }

    auto* text1 = addControl(new QLineEdit, indexed(QStringLiteral("Text1"), k),
                             QRect(QPoint(left, layout_.text1Tops[static_cast<std::size_t>(row)]), kText1Size));
    text1->setFrame(layout_.text1Border);
    // A plain black line round the box, as dark on paper as the cells' own boxes.
    if (layout_.text1Border)
        text1->setStyleSheet(QStringLiteral("QLineEdit { border: 1px solid black; background: white; }"));
    text1->setAlignment(Qt::AlignCenter);
    text1->setFocusPolicy(Qt::ClickFocus);
    twips().setFont(text1, kCellFont);
    text1_[static_cast<std::size_t>(k)] = text1;
}

void PictureSheetWindow::buildCodeStrip(int top)
{
    auto* title = addLabel(QStringLiteral("EtichettaTitoloCodice"), tr("Codice:"),
                           {kCellLefts[0], top, kText1Size.width(), kText1Size.height()}, kCellFont);
    title->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    etichettaCodice_ = addLabel(QStringLiteral("EtichettaCodice"), QString(),
                                {kCellLefts[1], top, kText1Size.width(), kText1Size.height()}, kCellFont);
    etichettaCodice_->setAlignment(Qt::AlignCenter);
    etichettaCodice_->setFrameShape(QFrame::Box);
    etichettaCodice_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    textCodice_ = addControl(new QLineEdit, QStringLiteral("TextCodice"),
                             {kCellLefts[2], top, kText1Size.width(), kText1Size.height()});
    twips().setFont(textCodice_, kCellFont);
    textCodice_->setAlignment(Qt::AlignCenter);
    textCodice_->setPlaceholderText(tr("codice"));
    textCodice_->setMaxLength(16);
    connect(textCodice_, &QLineEdit::returnPressed, this, [this] { Ricrea(); });
    Button* ricrea = addButton(QStringLiteral("BottoneRicrea"), tr("Ricrea"),
                               {kCellLefts[3], top - kStripGap / 2, kText1Size.width(), kStripHeight}, kCellFont);
    connect(ricrea, &QPushButton::clicked, this, [this] { Ricrea(); });
}

bool PictureSheetWindow::holdsWords() const
{
    return layout_.picture == CellPicture::EmptyBox || layout_.picture == CellPicture::EmptyAbacus;
}

void PictureSheetWindow::fitWords()
{
    // Every number that can come up fits whole in its box, centred, in one size for all eight: the
    // cell's type, or smaller where the longest word would not fit (widths do not grow exactly with
    // the size of the type, so each size is measured).
    QStringList words;
    const numbers::NumberLanguage& language = numbers::numberLanguage(app().state.lingua);
    for (int n = 0; n <= 20; ++n) words.append(QString::fromStdString(worksheets::numeroDaScrivere(n, language)));
    QLineEdit* box = text1_.front();
    // QLineEdit keeps a few pixels on each side of its text.
    constexpr int kLineEditSideRoom = 2;
    const int room = box->contentsRect().width() - box->textMargins().left() - box->textMargins().right()
                     - 2 * kLineEditSideRoom - 2;
    QFont font = twips().fontFor(kCellFont);
    const auto fits = [&](int pixels) {
        font.setPixelSize(pixels);
        const QFontMetrics metrics(font);
        for (const QString& word : words)
            if (metrics.horizontalAdvance(word) > room) return false;
        return true;
    };
    int pixels = font.pixelSize();
    while (pixels > 1 && !fits(pixels)) --pixels;
    font.setPixelSize(pixels);
    for (QLineEdit* cell : text1_) cell->setFont(font);
}

void PictureSheetWindow::buildAbacus(int k, const QRect& box)
{
    AbacusGeometry geometry;
    geometry.tensRod = QLine(720, 1800, 720, 360);
    geometry.unitsRod = QLine(1440, 1800, 1440, 360);
    geometry.rodWidth = kAbacusRodWidth;
    geometry.tensBeads = columnUpwards(600, kBeadTop, kBeadBox, kPlaces, kBeadStep);
    geometry.unitsBeads = columnUpwards(1320, kBeadTop, kBeadBox, kPlaces, kBeadStep);
    geometry.rodName = QStringLiteral("Line1");
    geometry.firstRodIndex = 2 * k;
    geometry.tensName = QStringLiteral("Shape1");
    geometry.unitsName = QStringLiteral("Shape2");
    geometry.firstIndex = kPlaces * k;
    const TwipsFrame frame{box.topLeft(), 1.0};
    drawings_[static_cast<std::size_t>(k)] = std::make_unique<AbacusDrawing>(*this, geometry, frame);

    // The marks of the two rods under them, tens and units: "   da         u".
    const numbers::NumberLanguage& language = numbers::numberLanguage(app().state.lingua);
    const QString marks = QStringLiteral("   ") + QString::fromUtf8(language.tensMark)
                          + QString(11 - int(language.tensMark.size()), QLatin1Char(' '))
                          + QString::fromUtf8(language.unitsMark);
    auto* label =
        addLabel(indexed(QStringLiteral("Label1"), k), marks, frame.map(QRect(360, 1800, 1575, 255)), kCellFont);
    label->setFrameShape(QFrame::Box);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void PictureSheetWindow::buildTensUnits(int k, const QRect& box)
{
    TensUnitsGeometry geometry;
    const bool upwards = fillsUpwards(k);
    geometry.bars = places(120, kBar, upwards);
    geometry.squares = places(1680, kSquare, upwards);
    // The first cell has its first two unit places the other way round.
    if (k == 0) geometry.squares.swapItemsAt(0, 1);
    geometry.barName = QStringLiteral("Shape2");
    geometry.squareName = QStringLiteral("Shape1");
    geometry.firstIndex = kPlaces * k;
    drawings_[static_cast<std::size_t>(k)] =
        std::make_unique<TensUnitsDrawing>(*this, geometry, TwipsFrame{box.topLeft(), 1.0});
}

void PictureSheetWindow::Load()
{
    if (!layout_.fillsOnActivate) Genera8Numeri();
}

void PictureSheetWindow::Activate()
{
    if (layout_.fillsOnActivate) Genera8Numeri();
}

void PictureSheetWindow::Genera8Numeri()
{
    // One draw gives the sheet its seed; its numbers come from that seed alone.
    fill(static_cast<std::uint32_t>(draw(app().platform.random, static_cast<int>(worksheets::kSeedCount))),
         worksheets::percorsoOfSheet(layout_.scheda, 0, app().state.percorso));
}

void PictureSheetWindow::fill(std::uint32_t seed, const Percorso& percorso)
{
    recipe_ = {.picture = layout_.scheda, .seed = seed, .percorso = percorso};
    const int limite = percorso.limite;
    // Each cell's box tells what its picture shows, once the cells are filled.
    const auto describeCells = qScopeGuard([this] {
        for (std::size_t k = 0; k < drawings_.size(); ++k)
            if (drawings_[k]) text1_[k]->setAccessibleDescription(drawings_[k]->description());
    });
    showCode(*etichettaCodice_, codice());
    SheetRandom random(seed);
    switch (layout_.picture) {
    case CellPicture::EmptyBox:
    case CellPicture::EmptyAbacus: {
        const auto numeri = worksheets::ottoNumeriDiversi(random, limite);
        for (std::size_t k = 0; k < numeri.size(); ++k)
            text1_[k]->setText(QString::fromStdString(
                worksheets::numeroDaScrivere(numeri[k], numbers::numberLanguage(app().state.lingua))));
        break;
    }
    case CellPicture::AbacusDrawing: {
        for (std::size_t k = 0; k < drawings_.size(); ++k) {
            text1_[k]->clear();
            drawings_[k]->clear();
        }
        const auto abachi = worksheets::ottoAbachi(random, limite);
        for (std::size_t k = 0; k < abachi.size(); ++k) {
            drawings_[k]->tens().setShown(abachi[k].decine);
            drawings_[k]->units().setShown(abachi[k].unita);
        }
        break;
    }
    case CellPicture::TensUnitsDrawing: {
        for (const auto& drawing : drawings_) drawing->clear();
        const auto numeri = worksheets::ottoNumeriDaDisegnare(random, limite);
        for (std::size_t k = 0; k < numeri.size(); ++k) drawings_[k]->showNumber(numeri[k]);
        break;
    }
    }
}

void PictureSheetWindow::Ricrea()
{
    if (const auto recipe = recipeFromTyped(*this, textCodice_->text(), layout_.scheda)) {
        fill(recipe->seed, recipe->percorso);
        textCodice_->clear();
    }
}

QString PictureSheetWindow::codice() const
{
    return codeOf(recipe_);
}

QRect PictureSheetWindow::printedPart() const
{
    return twips().toPixels(QRect(QPoint(0, 0), sheetSize_)).intersected(canvas()->rect());
}

void PictureSheetWindow::Stampa()
{
    // A printer that fails leaves the sheet as it is, to be printed again.
    printNow(*this, printJob());
}

PrintJob PictureSheetWindow::printJob()
{
    // A box being written in would print its text cursor.
    if (QWidget* focus = QApplication::focusWidget(); focus && isAncestorOf(focus)) focus->clearFocus();
    return PrintJob::ofWidget(*canvas(), printedPart()).withFoot(sheetFoot(codice()));
}

}   // namespace zelmora
