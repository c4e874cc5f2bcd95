// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/order/OrderingScreen.h"

#include "exercises/SpokenLanguage.h"

#include "base/App.h"
#include "exercises/FactKeyLogic.h"
#include "exercises/order/OrderLogic.h"
#include "exercises/order/OrderScreenParts.h"
#include "numbers/NumberText.h"
#include "numbers/SpokenOrder.h"
#include "ui/AccessibleNames.h"
#include "ui/Button.h"
#include "ui/OptionButton.h"
#include "ui/WidgetColours.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>
#include <functional>
#include <span>

namespace zelmora {

namespace {

// Lets the pupil order drawn numbers by clicking them and judges the sequence when the last one is
// placed. NuovoEsercizio fills numeriEstratti_ and the buttons; comandoNumeroClick copies a number
// into numeriScelti_ and the next box, and the last click leads through ControllaOrdine to Giusto
// or OrdineSbagliato. quantiScelti_ is both the count placed and the index of the next free place.
// The amount and the direction live in the shared app().state, and quanti() clamps the amount
// before it bounds an array. Choosing an amount draws new numbers, while choosing a direction
// keeps those on screen.
const FontSpec kFormFont{QStringLiteral("Arial"), 24, true};
const FontSpec kNumberFont{QStringLiteral("Arial"), 18, true};
constexpr int kRowStep = 720;
// One top for each entry of option3D1_, which stands for the amounts 3 to 8; the two arrays must
// stay equally long.
constexpr int kOptionTops[] = {1680, 2415, 3045, 3675, 4305, 4935};
// Wider and taller than 855x465, so that the caption in the page's large font fits beside the
// round indicator instead of being cut.
constexpr QSize kOptionSize{1800, 600};
constexpr AccessibleRow kOrderingNames[] = {
    {"ComandoNumero(*)", QT_TRANSLATE_NOOP("zelmora::AccessibleNames", "numero {caption}"),
     QT_TRANSLATE_NOOP("zelmora::AccessibleNames", "lo mette nel primo posto libero della colonna ordinata")},
    {"EtNumero(*)", "", QT_TRANSLATE_NOOP("zelmora::AccessibleNames", "un numero gi\u00e0 messo in ordine")},
    {"BottoneRicomincia", QT_TRANSLATE_NOOP("zelmora::AccessibleNames", "ricomincia"),
     QT_TRANSLATE_NOOP("zelmora::AccessibleNames", "rimette i numeri al loro posto")},
    {"Option3D1(*)", QT_TRANSLATE_NOOP("zelmora::AccessibleNames", "{caption} numeri"),
     QT_TRANSLATE_NOOP("zelmora::AccessibleNames", "quanti numeri ordinare")},
    {"EtNumeri", QT_TRANSLATE_NOOP("zelmora::AccessibleNames", "scegli quanti numeri vuoi ordinare"), ""},
};

// Index 7 stands at top 5145, where the regular step would give 120 + 720 * 7 = 5160, and 15 twips
// further left.
QRect comandoNumeroPlace(int i)
{
    // The last button sits a little apart from the regular column.
    return i == 7 ? QRect(105, 5145, 2775, 615) : QRect(120, 120 + kRowStep * i, 2775, 615);
}

// The counters stand at the right of the two columns of numbers.
CounterLayout rightHandCounters()
{
    CounterLayout layout;
    layout.label1 = {7035, 360};
    layout.esatti = {7995, 240};
    layout.label2 = {7035, 1080};
    layout.errati = {7995, 960};
    layout.icons = {7035, 1800};
    return layout;
}

}   // namespace

OrderingScreen::OrderingScreen(App& app, const ScreenRow& row) : ExerciseScreen(app, row, kOrderDesign)
{
    buildCounters(rightHandCounters());
    buildNumberColumns();
    Button* ricomincia = addButton(QStringLiteral("BottoneRicomincia"), tr("Ricomincia"), {7035, 3675, 1905, 750},
                                   {QStringLiteral("Arial"), 14.25, true});
    ricomincia->setPicture(QStringLiteral(":/pictures/cestino.svg"));
    connect(ricomincia, &QPushButton::clicked, this, [this] { ricominciaClick(); });
    buildAvanti({7035, 4680});
    // Made last, so that it lies over everything else when it is shown.
    buildQuantiPanel();
    // Sets menuGiu_, which scegliOrdine uses without a null test, so it must run before
    // impostazioniIniziali.
    buildMenus();
    nameControls(*this, kOrderingNames);
}

void OrderingScreen::buildNumberColumns()
{
    // Button i and box i share a row but not a number. Boxes fill in the order of the clicks, so
    // ComandoNumero(5) clicked first lands in EtNumero(0).
    for (int i = 0; i < kPosti; ++i) {
        comandoNumero_[i] =
            addButton(indexed(QStringLiteral("ComandoNumero"), i), QString(), comandoNumeroPlace(i), kNumberFont);
        connect(comandoNumero_[i], &QPushButton::clicked, this, [this, i] { comandoNumeroClick(i); });
        etNumero_[i] = addNumberBox(*this, indexed(QStringLiteral("EtNumero"), i),
                                    {4440, 120 + kRowStep * i, 1935, 615}, kNumberFont.points);
        etNumero_[i]->hide();
    }
}

void OrderingScreen::buildQuantiPanel()
{
    // The panel covers the whole exercise, in the desktop's colours whatever the background.
    const QRect whole(QPoint(0, 0), kOrderDesign);
    etNumeri_ = addControl(new QGroupBox(tr("Scegli quanti numeri vuoi ordinare")), QStringLiteral("EtNumeri"), whole);
    twips().setFont(etNumeri_, kFormFont);
    const QPalette system = QApplication::palette();
    setFill(etNumeri_, system.color(QPalette::Window), system.color(QPalette::WindowText));

    // The options are laid out in twips of the panel, which scales with the page.
    auto* inner = new TwipsLayout(etNumeri_, whole.size());
    // The caption carries the value: option i reads 3 + i, so index 4 reads 7. sceltaQuanti takes
    // the amount back from this text.
    for (int i = 0; i < int(option3D1_.size()); ++i) {
        auto* option = new OptionButton(QString::number(order::kMinQuanti + i), etNumeri_);
        option->setObjectName(indexed(QStringLiteral("Option3D1"), i));
        inner->place(option, {1470, kOptionTops[i], kOptionSize.width(), kOptionSize.height()});
        inner->setFont(option, kFormFont);
        option->show();
        // Also a click on the option already chosen closes the panel and draws anew.
        connect(option, &QRadioButton::clicked, this, [this, i] { sceltaQuanti(i); });
        option3D1_[i] = option;
    }
    etNumeri_->hide();
}

void OrderingScreen::buildMenus()
{
    addMenuAzzera();
    addMenuCommand(QStringLiteral("MenuQuantiNumeri"), tr("Scegli quanti numeri da ordinare        "),
                   [this] { mostraPannello(); });

    QMenu* ordinamento = addOwnMenu(QStringLiteral("MenuOrdinamento"), tr("Tipo di ordinamento        "));
    QAction* su = addItem(ordinamento, QStringLiteral("MenuSu"), tr("Dal minore al maggiore"));
    connect(su, &QAction::triggered, this, [this] { scegliOrdine(true); });
    menuGiu_ = addItem(ordinamento, QStringLiteral("MenuGiu"), tr("Dal maggiore al minore"), true);
    connect(menuGiu_, &QAction::triggered, this, [this] { scegliOrdine(false); });

    addTextSheetItem(QStringLiteral("mnustampa"), tr("Stampa scheda        "), [] { return 14; });
    MenuCaptions captions;
    captions.informazioni = QT_TRANSLATE_NOOP("zelmora::ExerciseScreen", "Informazioni         ");
    addInfoAndExit(captions);
}

// --- settings --------------------------------------------------------------------------------------

void OrderingScreen::impostazioniIniziali()
{
    // Every opening starts with seven numbers in ascending order.
    option3D1_[4]->setChecked(true);
    // Matches the option checked above, index 4 for 3 + 4 = 7. Checking it from code doesn't emit
    // clicked, so sceltaQuanti doesn't run and no question is drawn here.
    app().state.QuantiNumeri = 7;
    etNumeri_->hide();
    scegliOrdine(true);
}

// --- the record of the visit -------------------------------------------------------------------------

namespace {

QString sequence(std::span<const int> numbers)
{
    QStringList parts;
    for (int n : numbers) parts.append(QString::number(n));
    return parts.join(QStringLiteral(", "));
}

}   // namespace

QString OrderingScreen::shownQuestion() const
{
    const QString question =
        app().state.OrdineCrescente ? tr("ordina dal minore al maggiore: ") : tr("ordina dal maggiore al minore: ");
    // The array has kValori entries, but just the first quanti() belong to the current question.
    return question + sequence(std::span(numeriEstratti_.data(), quanti()));
}

QString OrderingScreen::givenAnswer() const
{
    // The order clicked: a wrong one has already been given back to the buttons, but the clicked
    // numbers stay until the next click.
    return sequence(std::span(numeriScelti_.data(), quanti()));
}

QString OrderingScreen::rightAnswer() const
{
    // A copy is sorted, because numeriEstratti_[i] must stay matched to button i. Drawn 9, 3, 7 in
    // descending order gives "9, 7, 3".
    std::vector<int> sorted(numeriEstratti_.begin(), numeriEstratti_.begin() + quanti());
    if (app().state.OrdineCrescente)
        std::sort(sorted.begin(), sorted.end());
    else
        std::sort(sorted.begin(), sorted.end(), std::greater<>());
    return sequence(sorted);
}

int OrderingScreen::quanti() const
{
    // Keeps the count within 3 to 8 whatever the shared state holds: 0 gives 3 and 12 gives 8. The
    // upper bound equals kPosti, so loops up to quanti() stay inside the button and box arrays.
    return std::clamp<int>(app().state.QuantiNumeri, order::kMinQuanti, order::kMaxQuanti);
}

void OrderingScreen::mostraPannello()
{
    twips().place(etNumeri_, QRect(QPoint(0, 0), kOrderDesign));
    etNumeri_->show();
    etNumeri_->raise();
    for (OptionButton* option : option3D1_)
        if (option->isChecked()) option->setFocus();
}

void OrderingScreen::sceltaQuanti(int index)
{
    // Stored before nuovaDomanda, since the draw takes its size from quanti(). The option's
    // caption must stay plain digits: toInt gives 0 for other text, which quanti() would raise to
    // 3.
    app().state.QuantiNumeri = static_cast<qint16>(option3D1_[index]->text().toInt());
    etNumeri_->hide();
    nuovaDomanda();
}

// Numbers already placed stay where they are. ControllaOrdine reads the direction when the last
// number is placed, so a switch halfway applies to the whole sequence.
void OrderingScreen::scegliOrdine(bool crescente)
{
    // The check mark of MenuGiu shows exactly while the descending order is in force.
    setWindowTitle(crescente ? tr("Ordina i numeri dal minore al maggiore ")
                             : tr("Ordina i numeri dal maggiore al minore"));
    app().state.OrdineCrescente = crescente;
    menuGiu_->setChecked(!crescente);
}

// --- the exercise ----------------------------------------------------------------------------------

void OrderingScreen::NuovoEsercizio()
{
    quantiScelti_ = 0;
    newBackground();
    numeriScelti_.fill(0);
    // All eight boxes and buttons are hidden before the needed buttons are shown again. Going from
    // 8 numbers to 3 would otherwise leave the buttons at 3 to 7 on screen.
    for (QLabel* posto : etNumero_) posto->hide();
    for (Button* comando : comandoNumero_) comando->hide();
    const std::vector<int> numeri = order::drawNumeriDaOrdinare(app().platform.random, quanti(), percorso().limite);
    for (int i = 0; i < quanti(); ++i) {
        numeriEstratti_[i] = numeri[i];
        comandoNumero_[i]->show();
        // Clicks in the previous question disabled the buttons and emptied their captions, so both
        // are set afresh.
        comandoNumero_[i]->setEnabled(true);
        comandoNumero_[i]->setText(QString::fromStdString(numbers::P(numeri[i])));
    }
}

QString OrderingScreen::spokenQuestion() const
{
    const std::vector<int> drawn(numeriEstratti_.begin(), numeriEstratti_.begin() + quanti());
    return QString::fromStdString(numbers::spokenOrdering(drawn, app().state.OrdineCrescente, solutionOnScreen(),
                                                          spokenPhrases(app().state.lingua)));
}

std::string OrderingScreen::factKey() const
{
    return fact::ordering({numeriEstratti_.begin(), numeriEstratti_.begin() + quanti()}, app().state.OrdineCrescente);
}

void OrderingScreen::comandoNumeroClick(int index)
{
    // After a right order quantiScelti_ stays at quanti() until NuovoEsercizio or ridaiNumeri
    // resets it, and until then a click changes nothing.
    if (quantiScelti_ >= quanti()) return;
    // The value is found by the button's index, not read from its caption. With two numbers
    // placed, a click on button 5 writes numeriEstratti_[5] to place 2.
    numeriScelti_[quantiScelti_] = numeriEstratti_[index];
    comandoNumero_[index]->setEnabled(false);
    etNumero_[quantiScelti_]->show();
    // Copied before the button's caption is cleared below; the other way round the box would stay
    // empty.
    etNumero_[quantiScelti_]->setText(comandoNumero_[index]->text());
    comandoNumero_[index]->setText(QString());
    ++quantiScelti_;
    if (quantiScelti_ == quanti()) ControllaOrdine();
}

void OrderingScreen::ControllaOrdine()
{
    // The span ends at the numbers placed. The entries after them are 0 from NuovoEsercizio, and
    // 3, 7, 9, 0 would fail as ascending.
    if (order::ordineGiusto(std::span(numeriScelti_.data(), static_cast<std::size_t>(quantiScelti_)),
                            app().state.OrdineCrescente)) {
        // In wait mode the ordered column stays until "avanti".
        Giusto();
    } else {
        OrdineSbagliato();
    }
}

void OrderingScreen::OrdineSbagliato()
{
    // Resets the buttons but leaves numeriScelti_ as it is, so givenAnswer can still report the
    // wrong order.
    ridaiNumeri();
    Sbagliato();
}

void OrderingScreen::ridaiNumeri()
{
    quantiScelti_ = 0;
    for (QLabel* posto : etNumero_) posto->hide();
    // No new draw: the captions are rebuilt from numeriEstratti_, because each click emptied the
    // one on its button.
    for (int i = 0; i < quanti(); ++i) {
        comandoNumero_[i]->show();
        comandoNumero_[i]->setText(QString::fromStdString(numbers::P(numeriEstratti_[i])));
        comandoNumero_[i]->setEnabled(true);
    }
}

void OrderingScreen::ricominciaClick()
{
    // A fresh attempt at the same numbers; nothing is counted.
    ridaiNumeri();
}

}   // namespace zelmora
