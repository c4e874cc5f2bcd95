// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/order/ComparisonScreen.h"

#include "exercises/SpokenLanguage.h"

#include "base/App.h"
#include "exercises/FactKeyLogic.h"
#include "exercises/order/OrderScreenParts.h"
#include "numbers/NumberText.h"
#include "numbers/SpokenOrder.h"
#include "ui/AccessibleNames.h"
#include "ui/Button.h"

#include <QLabel>

namespace zelmora {

namespace {

// Shows two drawn numbers with three sign buttons and judges the sign clicked. NuovoEsercizio
// fills confronto_, which holds both numbers and the index of the right sign; comandoClick stores
// the clicked index and judges it by one integer comparison. The question, answer and speech
// methods read the same confronto_, so they describe the current question until the next draw. One
// index ties the parts together: comando_, kSegni, kSignWords and segnoGiusto must keep the same
// order.
const QRect kEtNumero[] = {{600, 2400, 2055, 1095}, {4440, 2400, 2175, 1095}};
constexpr int kComandoLeft[] = {585, 2790, 4995};
constexpr int kComandoTop = 4320;
constexpr QSize kComandoSize{1695, 1170};

// The signs by their meaning, in the order of Comando.
const char* const kSignWords[] = {QT_TRANSLATE_NOOP("zelmora::AccessibleNames", "maggiore"),
                                  QT_TRANSLATE_NOOP("zelmora::AccessibleNames", "minore"),
                                  QT_TRANSLATE_NOOP("zelmora::AccessibleNames", "uguale")};
constexpr AccessibleRow kComparisonNames[] = {
    {"Comando(0)", QT_TRANSLATE_NOOP("zelmora::AccessibleNames", "maggiore"),
     QT_TRANSLATE_NOOP("zelmora::AccessibleNames", "il numero a sinistra \u00e8 maggiore di quello a destra")},
    {"Comando(1)", QT_TRANSLATE_NOOP("zelmora::AccessibleNames", "minore"),
     QT_TRANSLATE_NOOP("zelmora::AccessibleNames", "il numero a sinistra \u00e8 minore di quello a destra")},
    {"Comando(2)", QT_TRANSLATE_NOOP("zelmora::AccessibleNames", "uguale"),
     QT_TRANSLATE_NOOP("zelmora::AccessibleNames", "i due numeri sono uguali")},
    {"EtNumero(0)", "", QT_TRANSLATE_NOOP("zelmora::AccessibleNames", "il numero a sinistra")},
    {"EtNumero(1)", "", QT_TRANSLATE_NOOP("zelmora::AccessibleNames", "il numero a destra")},
};

}   // namespace

ComparisonScreen::ComparisonScreen(App& app, const ScreenRow& row) : ExerciseScreen(app, row, kOrderDesign)
{
    buildCounters();
    for (int i = 0; i < 2; ++i)
        etNumero_[i] = addNumberBox(*this, indexed(QStringLiteral("EtNumero"), i), kEtNumero[i], 36);

    label3_ = addLabel(QStringLiteral("Label3"), QStringLiteral("Label3"), {2880, 2040, 1455, 1815},
                       {QStringLiteral("Arial"), 72, true});
    label3_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Hidden until mostraSoluzione, which replaces this placeholder caption with a sign before
    // showing the label.
    label3_->hide();

    for (int i = 0; i < 3; ++i) {
        comando_[i] =
            addButton(indexed(QStringLiteral("Comando"), i), QString::fromLatin1(order::kSegni[i]),
                      QRect(QPoint(kComandoLeft[i], kComandoTop), kComandoSize), {QStringLiteral("Arial"), 72, true});
        // i is captured by value, so each button keeps its own index after the loop has ended.
        connect(comando_[i], &QPushButton::clicked, this, [this, i] { comandoClick(i); });
    }
    buildAvanti({7200, 4478});

    addMenuAzzera();
    addTextSheetItem(QStringLiteral("mnuStampa"), tr("Stampa scheda        "), [] { return 9; });
    addInfoAndExit();
    nameControls(*this, kComparisonNames);
}

void ComparisonScreen::NuovoEsercizio()
{
    // The draw must come before the two setText calls that read it. For 7 and 12 segnoGiusto is 1
    // (kMinore), so Comando(1) is the right button.
    confronto_ = order::drawConfronto(app().platform.random, percorso().limite);
    newBackground();
    etNumero_[0]->setText(QString::fromStdString(numbers::P(confronto_.primoNumero)));
    etNumero_[1]->setText(QString::fromStdString(numbers::P(confronto_.secondoNumero)));
}

QString ComparisonScreen::spokenQuestion() const
{
    return QString::fromStdString(numbers::spokenComparison(confronto_.primoNumero, confronto_.secondoNumero,
                                                            solutionOnScreen(), spokenPhrases(app().state.lingua)));
}

std::string ComparisonScreen::factKey() const
{
    return fact::comparison(confronto_.primoNumero, confronto_.secondoNumero);
}

void ComparisonScreen::comandoClick(int index)
{
    // Stored before judging: givenAnswer and mostraSoluzione look the sign up by this index and
    // would otherwise still use the previous click.
    segnoCliccato_ = index;
    judge(index == confronto_.segnoGiusto);
}

QString ComparisonScreen::shownQuestion() const
{
    return QStringLiteral("%1 ? %2").arg(confronto_.primoNumero).arg(confronto_.secondoNumero);
}

QString ComparisonScreen::givenAnswer() const
{
    return QString::fromLatin1(order::kSegni[segnoCliccato_]);
}

QString ComparisonScreen::rightAnswer() const
{
    return QString::fromLatin1(order::kSegni[confronto_.segnoGiusto]);
}

void ComparisonScreen::mostraSoluzione()
{
    // The solved relation reads left to right, for example 7 < 12.
    label3_->setText(comando_[segnoCliccato_]->text());
    // The accessible name gives the sign as a word: index 1 shows "<" and is named "minore". The
    // table only marks its words for translation, so the lookup happens here.
    label3_->setAccessibleName(QCoreApplication::translate("zelmora::AccessibleNames", kSignWords[segnoCliccato_]));
    label3_->show();
}

// Turning the answers on also clears the sign for the next question. Turning them off leaves
// label3_ alone, so a sign shown by mostraSoluzione stays whichever of the two calls comes first.
void ComparisonScreen::setAnswerEnabled(bool enabled)
{
    for (Button* comando : comando_) comando->setEnabled(enabled);
    // The sign belongs to the solved state only.
    if (enabled) label3_->hide();
}

}   // namespace zelmora
