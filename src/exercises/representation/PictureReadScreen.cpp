// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/representation/PictureReadScreen.h"

#include "exercises/SpokenLanguage.h"

#include "base/App.h"
#include "drawings/AbacusDrawing.h"
#include "drawings/TensUnitsDrawing.h"
#include "exercises/FactKeyLogic.h"
#include "exercises/representation/RepresentationLogic.h"

namespace zelmora {

// Poses a picture as the question and takes the number typed by the pupil as the answer.
// NuovoEsercizio draws the number and leaves it in app().state.Numero, where spokenQuestion and
// factKey pick it up again, so both describe the exercise posed last. Whether words or digits are
// asked is not in the layout: it comes from profile().check, and the layout's box and prompt have
// to agree with it. The four layouts at the end supply positions, print sheets and a function that
// makes the picture.
PictureReadScreen::PictureReadScreen(App& app, const ScreenRow& row, const ReadScreenLayout& layout)
    : PictureScreen(app, row, layout.screen)
{
    representation::addFixedLabel(*this, QStringLiteral("Label3"), layout.prompt);
    buildAnswerBox(layout.text1, layout.text1Points);
}

void PictureReadScreen::NuovoEsercizio()
{
    newBackground();
    picture().clear();
    // The range is 1 to 20 cut at the limite: with limite 10, withinLimite keeps 10 numbers from
    // 1, so 1 to 10 are drawn. Zero is left out, so there is always something to read in the
    // picture.
    const int numero =
        representation::drawNumero(app().platform.random, representation::kShownNumberRange, percorso().limite);
    // Stored before poseTyped, so that from there on spokenQuestion and factKey speak of the new
    // number.
    app().state.Numero = static_cast<qint16>(numero);
    picture().showNumber(numero);
    // The words check reads Numero; the number value check reads the expected value.
    poseTyped(QString(), numero);
}

QString PictureReadScreen::spokenQuestion() const
{
    // Every check other than Words counts as digits.
    const auto asked = profile().check == AnswerCheck::Words ? numbers::NumberForm::Words : numbers::NumberForm::Digits;
    return QString::fromStdString(numbers::spokenNumberExercise(app().state.Numero, pictureForm(), asked,
                                                                solutionOnScreen(), spokenPhrases(app().state.lingua)));
}

std::string PictureReadScreen::factKey() const
{
    // The same choice as in spokenQuestion; the two must change together, or the key would name
    // another form than the voice asks for.
    const auto asked = profile().check == AnswerCheck::Words ? numbers::NumberForm::Words : numbers::NumberForm::Digits;
    return fact::representation(pictureForm(), asked, app().state.Numero);
}

// --- the four screens -----------------------------------------------------------------------------

namespace {

// Defined above the layouts because they copy it during static initialization, which follows the
// order of definition within a file.
const FontSpec kPromptFont{QStringLiteral("Arial"), 12, true};
constexpr Qt::Alignment kCentred = Qt::AlignCenter;

// A three-by-three block filled column by column, except that the last square takes the bottom
// place of the middle column.
TensUnitsGeometry blockDrawing(int barLeft, int barTop, QList<int> columns, QList<int> rows, int lastTop)
{
    // The columns and rows are indexed without a check, so both lists need three entries. The
    // second bar lies 630 below the first, its height of 540 plus a gap of 90.
    TensUnitsGeometry geometry;
    geometry.bars = {QRect(barLeft, barTop, 4845, 540), QRect(barLeft, barTop + 630, 4845, 540)};
    const QSize square(540, 540);
    for (int row : rows) geometry.squares.append(QRect(QPoint(columns[0], row), square));
    // Only the two upper places of the middle column are filled here. In Form2 these are squares
    // four and five, at (6510, 1140) and (6510, 1770).
    for (int row : {rows[0], rows[1]}) geometry.squares.append(QRect(QPoint(columns[1], row), square));
    for (int row : rows) geometry.squares.append(QRect(QPoint(columns[2], row), square));
    // The ninth square has its own top because it does not line up exactly with its row: in Form2
    // it is at 2415, where the row's other squares are at 2400.
    geometry.squares.append(QRect(QPoint(columns[1], lastTop), square));
    return geometry;
}

AbacusGeometry readingAbacus()
{
    AbacusGeometry geometry;
    geometry.tensRod = QLine(480, 105, 480, 4020);
    geometry.unitsRod = QLine(2205, 105, 2220, 3960);
    // The beads are centred on their rod: 210 plus half of 540 gives 480, the rod's x. Two tens
    // beads and nine units beads cover all numbers to 20, as 19 takes one and nine and 20 takes
    // two and none.
    geometry.tensBeads = columnUpwards(210, 3570, QSize(540, 435), 2, 420);
    geometry.unitsBeads = columnUpwards(1995, 3570, QSize(435, 435), 9, 420);
    geometry.tensButton = QRect(15, 4080, 975, 735);
    geometry.unitsButton = QRect(1695, 4080, 975, 735);
    return geometry;
}

PictureMaker tensUnits(TensUnitsGeometry geometry)
{
    // The geometry is captured by value, since the maker runs after this function has returned and
    // its parameter is gone.
    return [geometry](Page& page) { return std::make_unique<TensUnitsDrawing>(page, geometry); };
}

PictureMaker abacus()
{
    return [](Page& page) { return std::make_unique<AbacusDrawing>(page, readingAbacus()); };
}

}   // namespace

// The sheets are held by address only, so it does not matter whether their own file is initialized
// before this one.
const ReadScreenLayout kForm2Layout{
    {kTensUnitsCounters, QRect(6120, 3360, 1900, 855),
     tensUnits(blockDrawing(525, 1245, {5775, 6510, 7245}, {1140, 1770, 2400}, 2415)), &kTensUnitsSheets},
    QRect(30, 3360, 5895, 855),
    26.25,
    {QT_TRANSLATE_NOOP("zelmora::representation", "Scrivi il numero in lettere "), QRect(30, 3045, 5895, 315),
     kPromptFont, kCentred},
};

const ReadScreenLayout kForm3Layout{
    {kTensUnitsCounters, QRect(5520, 3720, 1900, 855),
     tensUnits(blockDrawing(315, 1155, {5565, 6300, 7035}, {1050, 1680, 2310}, 2325)), &kTensUnitsSheets},
    QRect(795, 3000, 2250, 1575),
    48,
    {QT_TRANSLATE_NOOP("zelmora::representation", "Scrivi il numero in cifre "), QRect(3120, 3600, 2340, 690),
     kPromptFont, kCentred},
};

// The counters are spelled out here because they stand two by two at the right, not in the row of
// kTensUnitsCounters.
const ReadScreenLayout kForm5Layout{
    {{{7380, 240}, {8280, 120}, {7380, 960}, {8280, 840}, {7875, 1470}},
     QRect(6840, 3840, 1900, 855),
     abacus(),
     &kAbacusSheets},
    QRect(3030, 2760, 5895, 855),
    26.25,
    {QT_TRANSLATE_NOOP("zelmora::representation", "Scrivi il numero in lettere "), QRect(3030, 2445, 5895, 315),
     kPromptFont, kCentred},
};

// The source text is also the key of its translation, so the two blanks in the prompt count: a
// change here needs the same change in the translations.
const ReadScreenLayout kForm6Layout{
    {{{7380, 1320}, {8280, 1200}, {7380, 2040}, {8280, 1920}, {7635, 270}},
     QRect(7080, 3840, 1900, 855),
     abacus(),
     &kAbacusSheets},
    QRect(3765, 3225, 2535, 1530),
    48,
    {QT_TRANSLATE_NOOP("zelmora::representation", "Scrivi il numero  in cifre"), QRect(3120, 2760, 3825, 330),
     kPromptFont, kCentred},
};

}   // namespace zelmora
