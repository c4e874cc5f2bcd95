// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheets/FormStampa.h"

#include "app/App.h"
#include "app/ScreenRegistry.h"
#include "ui/Button.h"
#include "ui/OptionButton.h"
#include "worksheets/PrintableText.h"
#include "worksheets/SheetTextBox.h"
#include "worksheets/generators/SheetGenerators.h"

#include <QGroupBox>
#include <array>

namespace zelmora {

namespace {

const QString kArial = QStringLiteral("Arial");
// The window's own font, used by the frames and their options.
const FontSpec kWindowFont{kArial, 12, true};
const FontSpec kBoxFont{kArial, 12, false};
// The font the printed sheets ask for.
const QString kPrintFont = QStringLiteral("MS Sans Serif");

constexpr std::array<qint16, 6> kRighe{3, 5, 10, 15, 20, 25};
constexpr std::array<qint16, 3> kDimensioni{10, 12, 14};

// Inside a frame, in twips of the frame: two rows of three options under its caption.
QList<QRect> threeByTwo()
{
    QList<QRect> places;
    for (int i = 0; i < 6; ++i) places.append(QRect(165 + 945 * (i % 3), 330 + 420 * (i / 3), 825, 390));
    return places;
}

// "piccolo" and "medio" side by side, "grande", in its larger type, on a row of its own.
const QList<QRect> kCarattereOptions{{165, 330, 1290, 390}, {1590, 330, 1290, 390}, {165, 720, 2715, 450}};

}   // namespace

FormStampa::FormStampa(App& app, const ScreenRow& row) : Page(app, QString::fromLatin1(row.name), QSize(9600, 6960))
{
    setWindowTitle(QStringLiteral("Stampa scheda"));
    setWindowIcon(QIcon(QStringLiteral(":/pictures/stampante.svg")));
    setBackground(QColor(255, 255, 0));

    txtCD_ = addTextBox(QStringLiteral("txtCD"), {75, 165, 6090, 6630});
    // The correction is never shown: it is only printed.
    textCor_ = addTextBox(QStringLiteral("TextCor"), {120, 3240, 6090, 6630});
    textCor_->hide();

    buildFrames();
    buildButtons();
}

SheetTextBox* FormStampa::addTextBox(const QString& name, const QRect& place)
{
    auto* box = addControl(new SheetTextBox(kMaxCaratteri), name, place);
    twips().setFont(box, kBoxFont);
    return box;
}

QGroupBox* FormStampa::addFrame(const QString& name, const QString& caption, const QRect& place)
{
    auto* frame = addControl(new QGroupBox(caption), name, place);
    twips().setFont(frame, kWindowFont);
    return frame;
}

void FormStampa::addOptions(QGroupBox* frame, const QString& arrayName, const QStringList& captions,
                            const QList<QRect>& places, const QList<double>& points, int selectedAtDesign,
                            const std::function<void(int)>& chosen)
{
    // The frame scales its options as the page scales the frame.
    auto* inner = new TwipsLayout(frame, twips().designRect(frame).size());
    for (int i = 0; i < captions.size(); ++i) {
        auto* option = new OptionButton(captions[i], frame);
        option->setObjectName(indexed(arrayName, i));
        inner->place(option, places[i]);
        inner->setFont(option, {kArial, points[i], true});
        option->setChecked(i == selectedAtDesign);
        option->show();
        // Runs whenever the option becomes selected, also when the program selects it.
        connect(option, &QRadioButton::toggled, this, [chosen, i](bool selected) {
            if (selected) chosen(i);
        });
    }
}

void FormStampa::buildFrames()
{
    QGroupBox* frame1 = addFrame(QStringLiteral("Frame1"), QStringLiteral("Righe"), {6360, 120, 3015, 1215});
    addOptions(frame1, QStringLiteral("OptionRighe"),
               {QStringLiteral("3"), QStringLiteral("5"), QStringLiteral("10"), QStringLiteral("15"),
                QStringLiteral("20"), QStringLiteral("25")},
               threeByTwo(), QList<double>(6, 12), 1, [this](int i) {
                   righe_ = kRighe[static_cast<std::size_t>(i)];
                   NuovaScheda();
               });

    frame2_ = addFrame(QStringLiteral("Frame2"), QStringLiteral("Colonne"), {6360, 1440, 3015, 1215});
    addOptions(frame2_, QStringLiteral("OptionColonne"),
               {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5"),
                QStringLiteral("6")},
               threeByTwo(), QList<double>(6, 12), 1, [this](int i) {
                   colonne_ = static_cast<qint16>(i + 1);
                   NuovaScheda();
               });

    QGroupBox* frame3 = addFrame(QStringLiteral("Frame3"), QStringLiteral("Carattere"), {6360, 2760, 3015, 1215});
    addOptions(frame3, QStringLiteral("OptionCarattere"),
               {QStringLiteral("piccolo"), QStringLiteral("medio"), QStringLiteral("grande")}, kCarattereOptions,
               {9.75, 12, 18}, 1, [this](int i) {
                   // Only the look of the sheet changes; its text stays as it is.
                   setDimensioneCarattere(kDimensioni[static_cast<std::size_t>(i)]);
               });
}

void FormStampa::buildButtons()
{
    const FontSpec small{kArial, 8.25, true};
    Button* stampaScheda =
        addButton(QStringLiteral("btnCD"), QStringLiteral("Stampa scheda"), {6480, 4440, 1335, 855}, small);
    stampaScheda->setPicture(QStringLiteral(":/pictures/stampante.svg"));
    connect(stampaScheda, &QPushButton::clicked, this, [this] { stampa(*txtCD_, kLarghezzaScheda); });

    Button* stampaCorrezione =
        addButton(QStringLiteral("Command1"), QStringLiteral("Stampa correzione"), {7920, 4440, 1335, 855}, small);
    stampaCorrezione->setPicture(QStringLiteral(":/pictures/stampante.svg"));
    connect(stampaCorrezione, &QPushButton::clicked, this, [this] { stampa(*textCor_, kLarghezzaCorrezione); });

    Button* nuova =
        addButton(QStringLiteral("Command2"), QStringLiteral("Nuova scheda"), {6510, 5565, 1335, 855}, small);
    nuova->setPicture(QStringLiteral(":/pictures/foglio.svg"));
    connect(nuova, &QPushButton::clicked, this, [this] { NuovaScheda(); });

    Button* esci =
        addButton(QStringLiteral("BottoneEsci"), QStringLiteral("Esci"), {7980, 5565, 1215, 855}, {kArial, 13.5, true});
    esci->setPicture(QStringLiteral(":/pictures/stop.svg"));
    // The screen underneath comes back and runs its own Activate.
    connect(esci, &QPushButton::clicked, this, [this] { this->app().nav().unload(objectName()); });
}

void FormStampa::Activate()
{
    // The option buttons keep their selection.
    righe_ = 5;
    colonne_ = 2;
    dimensioneCarattere_ = 12;
    frame2_->show();
    NuovaScheda();
}

void FormStampa::NuovaScheda()
{
    txtCD_->clear();
    textCor_->clear();

    const SharedState& state = app().state;
    worksheets::SheetParams params;
    params.righe = righe_;
    params.colonne = colonne_;
    params.quantiNumeri = state.QuantiNumeri;
    params.ordineCrescente = state.OrdineCrescente;
    // The check mark of the descending order on the ordering screen is set exactly while the
    // order is not ascending.
    params.descendingChecked = !state.OrdineCrescente;
    const worksheets::Sheet sheet = worksheets::generateSheet(state.TipoScheda, app().platform.random, params);

    if (sheet.frameColonne == worksheets::ColumnsFrame::Hide) frame2_->hide();
    if (sheet.frameColonne == worksheets::ColumnsFrame::Show) frame2_->show();
    txtCD_->setPlainText(QString::fromStdString(sheet.testo));
    textCor_->setPlainText(QString::fromStdString(sheet.correzione));
}

void FormStampa::setDimensioneCarattere(int points)
{
    dimensioneCarattere_ = static_cast<qint16>(points);
    twips().setFont(txtCD_, {kArial, double(points), false});
}

void FormStampa::stampa(const QPlainTextEdit& box, int width)
{
    // A printer that fails changes nothing and says nothing.
    app().platform.printer.printText(kPrintFont, dimensioneCarattere_, wrapForPrinting(textWithCrLf(box), width));
}

}   // namespace zelmora
