// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/representation/WrittenNumberScreen.h"

#include "exercises/SpokenLanguage.h"

#include "base/App.h"
#include "exercises/FactKeyLogic.h"
#include "numbers/SpokenRepresentation.h"

namespace zelmora {

using representation::WrittenForm;

// Shows a number in one written form and has it typed in another. The pair shown_ and asked_,
// copied from the layout, steers the question, the spoken text and the fact key alike, so one
// class serves all three screens. NuovoEsercizio draws the number and keeps it in
// app().state.Numero, from which spokenQuestion and factKey work afterwards.
WrittenNumberScreen::WrittenNumberScreen(App& app, const ScreenRow& row, const WrittenScreenLayout& layout)
    : ExerciseScreen(app, row, representation::kDesignSize),
      shown_(layout.shown),
      asked_(layout.asked)
{
    buildCounters(layout.counters);
    buildTypedAnswer(layout.etichettaNumero, layout.text1);
    // The prompt is optional: Form9 has none and gets no Label3.
    if (layout.prompt) representation::addFixedLabel(*this, QStringLiteral("Label3"), *layout.prompt);
    buildAvanti(layout.avanti);

    addMenuAzzera();
    // Copied to a local so that the lambda keeps the number itself and does not depend on the
    // layout reference after the constructor ends.
    const int kind = layout.sheetKind;
    addTextSheetItem(QStringLiteral("mnustampa"), tr("Stampa scheda        "), [kind] { return kind; });
    addInfoAndExit();
}

void WrittenNumberScreen::NuovoEsercizio()
{
    newBackground();
    // With limite 10 the draw gives 1 to 10, with 20 it gives 1 to 20.
    const int numero =
        representation::drawNumero(app().platform.random, representation::kShownNumberRange, percorso().limite);
    app().state.Numero = static_cast<qint16>(numero);
    // The language is looked up for each exercise, so a change of lingua shows from the next one.
    // On Form8, 17 gives the question " 17" and the solution "17 = DICIASSETTE" in Italian.
    const representation::WrittenExercise exercise =
        representation::writtenExercise(numero, shown_, asked_, numbers::numberLanguage(app().state.lingua));
    // The question goes on with its aligning blanks, and the expected value goes as a number;
    // exercise.answer is used only inside the solution text.
    poseTyped(QString::fromStdString(exercise.question), numero, QString::fromStdString(exercise.solution));
}

namespace {

numbers::NumberForm spokenForm(WrittenForm form)
{
    // There is no default, so a compiler that warns about unhandled enumerators can point here
    // when a form is added; until handled, it would be spoken as TensUnits.
    switch (form) {
    case WrittenForm::Words: return numbers::NumberForm::Words;
    case WrittenForm::Digits: return numbers::NumberForm::Digits;
    case WrittenForm::TensUnits: break;
    }
    return numbers::NumberForm::TensUnits;
}

}   // namespace

QString WrittenNumberScreen::spokenQuestion() const
{
    return QString::fromStdString(numbers::spokenNumberExercise(app().state.Numero, spokenForm(shown_),
                                                                spokenForm(asked_), solutionOnScreen(),
                                                                spokenPhrases(app().state.lingua)));
}

std::string WrittenNumberScreen::factKey() const
{
    // The order is shown, then asked. It is what tells Form7 (words to digits) from Form8 (digits
    // to words) for the same number.
    return fact::representation(spokenForm(shown_), spokenForm(asked_), app().state.Numero);
}

// --- the three screens ----------------------------------------------------------------------------

namespace {

// Has to stay above the layouts, which copy it while the file's statics are initialized in order.
const FontSpec kPromptFont = representation::sansSerif(12);

}   // namespace

// Digits are short, so the answer box is narrow and tall; Form8 takes words and has one 7020 wide.
const WrittenScreenLayout kForm7Layout{
    WrittenForm::Words,
    WrittenForm::Digits,
    7,
    CounterLayout{{675, 360}, {1515, 240}, {3075, 360}, {3915, 240}, {6120, 240}},
    QRect(210, 945, 8940, 1275),
    QRect(1320, 2220, 3135, 2175),
    representation::LabelSpec{QT_TRANSLATE_NOOP("zelmora::representation", "Scrivi il numero in cifre"),
                              QRect(1215, 4530, 3345, 330), kPromptFont, Qt::AlignCenter},
    QPoint(5280, 3600),
};

// The prompt names no alignment and so takes LabelSpec's default, left and vertically centred,
// unlike the centred one of Form7.
const WrittenScreenLayout kForm8Layout{
    WrittenForm::Digits,
    WrittenForm::Words,
    7,
    CounterLayout{{675, 360}, {1515, 240}, {3075, 360}, {3915, 240}, {5985, 105}},
    QRect(210, 945, 8940, 1275),
    QRect(240, 2280, 7020, 1440),
    representation::LabelSpec{QT_TRANSLATE_NOOP("zelmora::representation", "Scrivi il numero in lettere"),
                              QRect(360, 1920, 4500, 330), kPromptFont},
    QPoint(5280, 3840),
};

// The icons stand further left here, so the counters close up to make room.
const WrittenScreenLayout kForm9Layout{
    WrittenForm::TensUnits,
    WrittenForm::Digits,
    8,
    CounterLayout{{435, 360}, {1275, 240}, {2835, 360}, {3675, 240}, {5250, 105}},
    QRect(210, 1155, 8940, 960),
    QRect(1320, 2520, 3135, 2175),
    std::nullopt,
    QPoint(5280, 3840),
};

}   // namespace zelmora
