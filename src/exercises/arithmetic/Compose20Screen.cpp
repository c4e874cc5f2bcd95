// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/arithmetic/Compose20Screen.h"

#include "exercises/SpokenLanguage.h"

#include "base/App.h"
#include "exercises/FactKeyLogic.h"
#include "exercises/arithmetic/Compose20Logic.h"
#include "numbers/SpokenArithmetic.h"
#include "ui/AccessibleNames.h"
#include "ui/Button.h"
#include "ui/WidgetColours.h"

#include <QApplication>
#include <QLabel>

namespace zelmora {

namespace {

constexpr QSize kDesign{9150, 6300};
constexpr int kButtonSide = 645;
constexpr int kButtonStep = 840;
constexpr int kFirstLine = 3210;
constexpr int kSecondLine = 3945;

constexpr AccessibleRow kComposeNames[] = {
    {"Bottone(*)", QT_TRANSLATE_NOOP("zelmora::AccessibleNames", "numero %1"),
     QT_TRANSLATE_NOOP("zelmora::AccessibleNames", "risponde con questo numero")},
    {"EtNumero(0)", "", QT_TRANSLATE_NOOP("zelmora::AccessibleNames", "la domanda")},
};

// Bottone(0) starts the first line; 1 to 10 follow it, 11 to 20 stand below 1 to 10.
QPoint buttonPlace(int k)
{
    if (k == 0) return {105, kFirstLine};
    const int column = (k - 1) % 10 + 1;
    return {column * kButtonStep, k <= 10 ? kFirstLine : kSecondLine};
}

}   // namespace

Compose20Screen::Compose20Screen(App& app, const ScreenRow& row)
    : ExerciseScreen(app, row, kDesign),
      values_(app.nav().formValues<Compose20Values>(objectName()))
{
    // The counters stand closer together here than on the other screens.
    buildCounters({{1680, 450}, {2520, 330}, {3780, 435}, {4620, 315}, {5895, 210}, {1260, 480}});

    // The question stands on the system's window colour, whatever the background, in the system's
    // text colour: the page's own, in high contrast, is chosen for the page's background.
    etichettaNumero_ = addLabel(indexed(QStringLiteral("EtNumero"), 0), QString(), QRect(1065, 1560, 5670, 975),
                                {QStringLiteral("Arial"), 39.75, true});
    etichettaNumero_->setAlignment(Qt::AlignCenter);
    const QPalette system = QApplication::palette();
    setFill(etichettaNumero_, system.color(QPalette::Window), system.color(QPalette::WindowText));

    buildNumberButtons();
    buildAvanti({6480, 4680});

    addMenuAzzera();
    // Its worksheet is always "COMPONI IL 20" ("IL 10" for a class that counts to 10).
    addTextSheetItem(QStringLiteral("mnuStampa"), tr("Stampa scheda        "), [] { return 2; });
    addInfoAndExit();
    nameControls(*this, kComposeNames);
}

void Compose20Screen::buildNumberButtons()
{
    for (int k = 0; k <= 20; ++k) {
        Button* button =
            addButton(indexed(QStringLiteral("Bottone"), k), QString::number(k),
                      QRect(buttonPlace(k), QSize(kButtonSide, kButtonSide)), {QStringLiteral("Arial"), 20.25, true});
        connect(button, &QPushButton::clicked, this, [this, k] { Bottone(k); });
        bottoni_[k] = button;
    }
}

void Compose20Screen::NuovoEsercizio()
{
    newBackground();
    target_ = arithmetic::composeTarget(percorso().limite);
    // Only the numbers up to the one to make are offered.
    offerNumbersUpTo(bottoni_, target_);
    const int n = arithmetic::drawAddendo(app().platform.random, values_.addendoPrecedente, target_);
    values_.addendo = static_cast<qint16>(n);
    poseTyped(QString::fromStdString(arithmetic::compose20Question(n, target_)),
              arithmetic::compose20Answer(n, target_), QString::fromStdString(arithmetic::compose20Solved(n, target_)));
}

QString Compose20Screen::spokenQuestion() const
{
    return QString::fromStdString(
        numbers::spokenCompose20(values_.addendo, solutionOnScreen(), target_, spokenPhrases(app().state.lingua)));
}

std::string Compose20Screen::factKey() const
{
    // "13 + ? = 20" asks the addition of 13 and 7.
    return fact::addition(values_.addendo, target_ - values_.addendo);
}

void Compose20Screen::Bottone(int k)
{
    cliccato_ = k;
    judge(k == arithmetic::compose20Answer(values_.addendo, target_));
}

void Compose20Screen::setAnswerEnabled(bool enabled)
{
    for (Button* button : bottoni_) button->setEnabled(enabled);
}

void Compose20Screen::afterRight()
{
    // In automatic mode the right step has already drawn the next number: that is the one stored,
    // so the exercise after it avoids the number the pupil is about to answer.
    values_.addendoPrecedente = values_.addendo;
}

}   // namespace zelmora
