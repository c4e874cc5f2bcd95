// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/arithmetic/ArithmeticDrill.h"

#include "exercises/SpokenLanguage.h"

#include "base/App.h"
#include "exercises/FactKeyLogic.h"

namespace zelmora {

namespace {

constexpr QSize kQuestionSize{8940, 1275};
constexpr int kQuestionTop = 1155;
constexpr QSize kAnswerSize{3135, 2175};

}   // namespace

// The row is kept by reference in row_, so it must outlive the screen, as the namespace-scope rows
// of the drill table do.
ArithmeticDrill::ArithmeticDrill(App& app, const ScreenRow& screen, const DrillRow& row)
    : ExerciseScreen(app, screen, row.family.design),
      row_(row)
{
    const DrillFamily& family = row.family;
    buildCounters(family.counters);
    buildTypedAnswer(QRect(QPoint(family.questionLeft, kQuestionTop), kQuestionSize), QRect(row.text1, kAnswerSize));
    buildAvanti(row.avanti);

    addMenuAzzera(family.captions);
    QMenu* tipo = addOwnMenu(QStringLiteral("mnuTipo"), tr("Scegli il tipo di esercizio        "));
    QList<std::pair<QString, QString>> typeItems;
    // Captions are translated here because the table is built during static initialisation, before
    // a translator can be installed.
    for (const auto& [name, caption] : family.typeItems) typeItems.append({QString::fromLatin1(name), tr(caption)});
    typeItems_ = addChoiceItems(tipo, typeItems, 0, [this](int type) { chooseType(type); });
    // The lambda calls sheetKind() when it is invoked, so it follows the type chosen by then, not
    // the one at construction.
    if (row.printable)
        addTextSheetItem(QStringLiteral("mnustampa"), tr("Stampa scheda        "), [this] { return sheetKind(); });
    addInfoAndExit(family.captions);
}

// Sets type_ and the menu's check mark together so they agree; first() needs a non-empty list of
// type items.
void ArithmeticDrill::impostazioniIniziali()
{
    type_ = 0;
    typeItems_.first()->setChecked(true);
}

void ArithmeticDrill::chooseType(int type)
{
    // Stored first because NuovoEsercizio reads type_ when it makes the exercise.
    type_ = type;
    nuovaDomanda();
}

void ArithmeticDrill::NuovoEsercizio()
{
    newBackground();
    // Kept whole, since spokenQuestion() and factKey() later read from this same exercise.
    exercise_ = row_.exercise(app().platform.random, type_, percorso());
    app().state.Numero = static_cast<qint16>(exercise_.numero);
    poseTyped(QString::fromStdString(exercise_.question), exercise_.risultato,
              QString::fromStdString(exercise_.soluzione));
}

QString ArithmeticDrill::spokenQuestion() const
{
    return QString::fromStdString(numbers::spokenOperation(
        solutionOnScreen() ? exercise_.spokenSolved : exercise_.spoken, spokenPhrases(app().state.lingua)));
}

std::string ArithmeticDrill::factKey() const
{
    return exercise_.fact;
}

}   // namespace zelmora
