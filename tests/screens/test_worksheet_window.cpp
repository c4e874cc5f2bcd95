// SPDX-License-Identifier: GPL-3.0-or-later
// The text worksheet window: the sheet of the kind asked for, the options that redraw it or change
// its size, the hidden correction, printing through the printer seam, and "Esci".
#include "app/ScreenRegistry.h"
#include "random/SheetRandom.h"
#include "support/AppFixture.h"
#include "support/ScriptedRandom.h"
#include "ui/Button.h"
#include "worksheets/FormStampa.h"
#include "worksheets/PrintableText.h"
#include "worksheets/SheetTextBox.h"
#include "worksheets/generators/LineWrap.h"
#include "worksheets/generators/SheetCode.h"
#include "worksheets/generators/SheetGenerators.h"

#include <QGroupBox>
#include <QMenuBar>
#include <QRadioButton>
#include <optional>
#include <ostream>
#include <vector>

using namespace zelmora;
using zelmora::testing::AppFixture;

namespace {

// The name serves three ways below: to open the window, to look up the loaded page, and as the
// entry expected in the navigation stack.
const QString kWindow = QStringLiteral("formStampa");

// The seed a test gives a sheet; each `n` and `variant` a different one.
using Seed = std::uint32_t;
Seed sheetSeed(int n, int variant = 0)
{
    // The remainder keeps the seed below kSeedCount, the bound queue() hands to pushDraw. For n =
    // 10 the value before the remainder is 7919 * 10 + 17 = 79207; variant 1 adds 104729, so two
    // sheets with the same number of items can still get different seeds.
    return static_cast<Seed>((7919 * n + 104'729 * variant + 17) % static_cast<int>(worksheets::kSeedCount));
}

// A text as the box keeps it: one LF for each CR LF.
QString inBox(const std::string& text)
{
    // The generators end lines with CR LF while toPlainText() gives a bare LF, so the expected
    // text is converted before the comparison.
    return QString::fromStdString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// Shared helpers for the tests below. The pattern is to queue a seed, do the action that draws a
// sheet, then compare both boxes with sheetFrom() for the same seed and parameters. Queueing has
// to come first because the action takes its draw at once.
class WorksheetWindowTest : public AppFixture {
protected:
    // The one draw a new sheet takes: its seed.
    void queue(Seed seed) { random.pushDraw(static_cast<int>(seed), static_cast<int>(worksheets::kSeedCount)); }

    // The sheet the generator writes from the same seed, as the oracle of what the window shows.
    static worksheets::Sheet sheetFrom(int kind, Seed seed, worksheets::SheetParams params)
    {
        // A second random source started from the same seed gives the same run of draws, so the
        // expected sheet is independent of what the window has already consumed.
        SheetRandom same(seed);
        return worksheets::generateSheet(kind, same, params);
    }

    // Shows the window over whatever is loaded, for a sheet of `kind` made from `seed` (none: a
    // kind without a generator, which draws nothing).
    FormStampa* openWindow(int kind, std::optional<Seed> seed)
    {
        // Both the kind and the seed must be in place before open(), since opening the window
        // writes the first sheet.
        app->state.TipoScheda = static_cast<qint16>(kind);
        if (seed) queue(*seed);
        // The check is an EXPECT because the ASSERT macros need a function returning void. A test
        // that uses the returned pointer has to ASSERT on it itself.
        auto* page = qobject_cast<FormStampa*>(open(kWindow));
        EXPECT_NE(page, nullptr);
        return page;
    }

    SheetTextBox* sheetBox() { return find<SheetTextBox>(QStringLiteral("txtCD")); }
    SheetTextBox* correctionBox() { return find<SheetTextBox>(QStringLiteral("TextCor")); }
    // Looked up afresh on each call, so it follows the window through an unload and a new visit.
    // It hides the fixture's own window(), which is why the main window is written
    // AppFixture::window() in these tests.
    FormStampa* window() { return qobject_cast<FormStampa*>(app->nav().loaded(kWindow)); }
    // isHidden() reports the frame's own hidden flag, so the answer doesn't depend on whether the
    // windows around it are on screen.
    bool columnsShown() { return !find<QGroupBox>(QStringLiteral("Frame2"))->isHidden(); }

    void expectShows(const worksheets::Sheet& sheet)
    {
        EXPECT_EQ(sheetBox()->toPlainText(), inBox(sheet.testo));
        EXPECT_EQ(correctionBox()->toPlainText(), inBox(sheet.correzione));
    }

    // Clears txtCD and types `text` into it as a user would, "\n" standing for the Enter key.
    void typeIntoSheet(const QString& text)
    {
        // Real key events are used rather than setPlainText(), so the text passes through the
        // box's own key handling.
        SheetTextBox* box = sheetBox();
        box->setFocus();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_Delete);
        // split() keeps empty pieces: "a\n\nb" becomes "a", "" and "b", and Enter is pressed
        // before the second and the third, which leaves the blank line in place.
        const QStringList lines = text.split(QLatin1Char('\n'));
        for (int i = 0; i < lines.size(); ++i) {
            if (i > 0) QTest::keyClick(box, Qt::Key_Return);
            QTest::keyClicks(box, lines[i]);
        }
    }

    // Sizes are compared in pixels: the expected value goes through the window's own scale in
    // pixelsFor(), so the checks hold at whatever size the window is laid out.
    int fontPixels(QWidget* widget) { return widget->font().pixelSize(); }
    int pixelsFor(double points) { return window()->twips().pixelSizeFor(points); }
};

TEST_F(WorksheetWindowTest, IsAYellowWindowWithTheDocumentedControls)
{
    const auto draws = sheetSeed(10);
    FormStampa* page = openWindow(2, draws);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->background(), QColor(255, 255, 0));
    EXPECT_EQ(window()->windowTitle(), QStringLiteral("Stampa scheda"));
    // The main window takes over the title of the page it shows, so both are checked.
    EXPECT_EQ(AppFixture::window().windowTitle(), QStringLiteral("Stampa scheda"));

    struct Control {
        const char* name;
        const char* caption;
        const char* picture;
        // Left, top, width and height in design units. designRect() turns the widget's geometry
        // back into these units, so the comparison doesn't depend on the current scale.
        QRect design;
    };
    const std::vector<Control> buttons{
        {"btnCD", "Stampa scheda", ":/pictures/stampante.svg", {6480, 4440, 1335, 855}},
        {"Command1", "Stampa correzione", ":/pictures/stampante.svg", {7920, 4440, 1335, 855}},
        {"Command2", "Nuova scheda", ":/pictures/foglio.svg", {6510, 5565, 1335, 855}},
        {"BottoneEsci", "Esci", ":/pictures/stop.svg", {7980, 5565, 1215, 855}},
    };
    for (const Control& c : buttons) {
        auto* button = find<Button>(QString::fromLatin1(c.name));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text(), QString::fromLatin1(c.caption));
        EXPECT_EQ(button->picture(), QString::fromLatin1(c.picture));
        EXPECT_EQ(page->twips().designRect(button), c.design) << c.name;
    }

    // Frames have no picture; the null is not read by the loop below, which checks only title and
    // place.
    const std::vector<Control> frames{
        {"Frame1", "Righe", nullptr, {6360, 120, 3015, 1215}},
        {"Frame2", "Colonne", nullptr, {6360, 1440, 3015, 1215}},
        {"Frame3", "Carattere", nullptr, {6360, 2760, 3015, 1215}},
    };
    for (const Control& c : frames) {
        auto* frame = find<QGroupBox>(QString::fromLatin1(c.name));
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->title(), QString::fromLatin1(c.caption));
        EXPECT_EQ(page->twips().designRect(frame), c.design) << c.name;
    }

    struct Options {
        const char* array;
        const char* frame;
        QStringList captions;
    };
    const std::vector<Options> options{
        {"OptionRighe", "Frame1", {"3", "5", "10", "15", "20", "25"}},
        {"OptionColonne", "Frame2", {"1", "2", "3", "4", "5", "6"}},
        {"OptionCarattere", "Frame3", {"piccolo", "medio", "grande"}},
    };
    for (const Options& o : options)
        for (int i = 0; i < o.captions.size(); ++i) {
            auto* option = find<QRadioButton>(Page::indexed(QString::fromLatin1(o.array), i));
            ASSERT_NE(option, nullptr);
            EXPECT_EQ(option->text(), o.captions[i]);
            // Radio buttons with the same parent exclude one another, so each array needs its own
            // frame. With a common parent, choosing a number of rows would clear the choice of
            // columns.
            EXPECT_EQ(option->parentWidget()->objectName(), QString::fromLatin1(o.frame));
            // The design selection: 5 rows, 2 columns, "medio".
            EXPECT_EQ(option->isChecked(), i == 1) << option->objectName().toStdString();
        }

    SheetTextBox* sheet = sheetBox();
    EXPECT_EQ(page->twips().designRect(sheet), QRect(75, 165, 6090, 6630));
    EXPECT_FALSE(sheet->isReadOnly());
    EXPECT_EQ(sheet->lineWrapMode(), QPlainTextEdit::NoWrap);
    EXPECT_EQ(sheet->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(sheet->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(sheet->maxLength(), 64000);
    EXPECT_EQ(fontPixels(sheet), pixelsFor(12));
    EXPECT_TRUE(correctionBox()->isHidden());
}

TEST_F(WorksheetWindowTest, OpeningWithKind2ShowsTheHeadingAndFiveRowsOfTwoItems)
{
    const auto draws = sheetSeed(10);
    FormStampa* page = openWindow(2, draws);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(app->nav().stack(), QStringList{kWindow});
    // Nothing left in the queue shows that opening took the one seed it was given.
    EXPECT_EQ(random.remaining(), 0u);

    const QStringList lines = sheetBox()->toPlainText().split(QLatin1Char('\n'));
    ASSERT_GE(lines.size(), 4);
    EXPECT_EQ(lines[0], QString());
    EXPECT_EQ(lines[1], QStringLiteral("           COMPONI IL 20"));
    // The first row: the first two draws of the sheet's seed, each item padded to 27 characters.
    SheetRandom same(draws);
    // The two draws are separate statements because their order matters: the first number drawn
    // belongs to the left item, and C++ doesn't fix the order of calls inside one long expression.
    const int first = draw(same, 21);
    const int second = draw(same, 21);
    // The full row is 4 spaces, two fields of 27 and 5 closing spaces, 63 characters in all. An
    // item such as " 7 +  ___  =  20" has 16 characters and gets 11 spaces of padding.
    EXPECT_EQ(lines[3], QStringLiteral("    ") + QStringLiteral(" %1 +  ___  =  20").arg(first).leftJustified(27)
                            + QStringLiteral(" %1 +  ___  =  20").arg(second).leftJustified(27)
                            + QStringLiteral("     "));
    // The plus sign marks an item row, as the heading has none; two gaps in each row confirm the
    // two columns.
    int rows = 0;
    for (const QString& line : lines)
        if (line.contains(QLatin1Char('+'))) {
            ++rows;
            EXPECT_EQ(line.count(QStringLiteral("___")), 2) << line.toStdString();
        }
    EXPECT_EQ(rows, 5);
    expectShows(sheetFrom(2, draws, {}));

    EXPECT_EQ(page->righe(), 5);
    EXPECT_EQ(page->colonne(), 2);
    EXPECT_EQ(page->dimensioneCarattere(), 12);
    EXPECT_TRUE(columnsShown());
}

TEST_F(WorksheetWindowTest, RowsAndColumnsOptionsDrawACompletelyNewSheet)
{
    openWindow(2, sheetSeed(10));
    struct Step {
        const char* option;
        int righe;
        int colonne;
    };
    // The steps build on one another, since a click changes one dimension and keeps the other.
    // From the opening 5 by 2, "OptionRighe(2)" gives 10 by 2, then "OptionColonne(3)" gives 10 by
    // 4. Reordering the steps means working out the expected pairs again.
    for (const Step& step :
         {Step{"OptionRighe(2)", 10, 2}, Step{"OptionColonne(3)", 10, 4}, Step{"OptionRighe(0)", 3, 4},
          Step{"OptionRighe(5)", 25, 4}, Step{"OptionColonne(0)", 25, 1}}) {
        SCOPED_TRACE(step.option);
        // The item count picks the seed: 20, 40, 12, 100 and 25 for the five steps.
        const auto draws = sheetSeed(step.righe * step.colonne);
        queue(draws);
        click(QString::fromLatin1(step.option));
        EXPECT_EQ(random.remaining(), 0u);
        EXPECT_EQ(window()->righe(), step.righe);
        EXPECT_EQ(window()->colonne(), step.colonne);
        expectShows(sheetFrom(2, draws, {.righe = step.righe, .colonne = step.colonne}));
    }
}

TEST_F(WorksheetWindowTest, NuovaSchedaDrawsNewItemsOfTheSameKindAndSize)
{
    openWindow(5, sheetSeed(10));
    // Moving to 3 rows first makes the test tell a kept size from a reset one, because 5 by 2 is
    // what a fresh window would show anyway. The 6 is 3 rows of 2 items.
    queue(sheetSeed(6));
    click(QStringLiteral("OptionRighe(0)"));
    const QString before = sheetBox()->toPlainText();

    // Still 6 items, but variant 1, so that the new sheet starts from another seed and can be told
    // from the one before.
    const auto draws = sheetSeed(6, 1);
    queue(draws);
    click(QStringLiteral("Command2"));
    EXPECT_EQ(random.remaining(), 0u);
    expectShows(sheetFrom(5, draws, {.righe = 3, .colonne = 2}));
    EXPECT_NE(sheetBox()->toPlainText(), before);
    // The heading pins the kind independently of the generator used as the oracle.
    EXPECT_EQ(sheetBox()->toPlainText().split(QLatin1Char('\n')).value(1),
              QStringLiteral("           ESEGUI LE ADDIZIONI"));
}

TEST_F(WorksheetWindowTest, CharacterSizeKeepsTheTextAndChangesOnlyTheSheetBox)
{
    openWindow(2, sheetSeed(10));
    const QString sheet = sheetBox()->toPlainText();
    const QString correction = correctionBox()->toPlainText();
    struct Size {
        const char* option;
        int points;
    };
    // The medium size is already selected at the start, so the first click goes to another option
    // and each later click is again a real change. The list ends on 14 points because the printing
    // check that follows relies on it. No seed is queued: a change of size must not draw a sheet.
    for (const Size& size : {Size{"OptionCarattere(2)", 14}, Size{"OptionCarattere(0)", 10},
                             Size{"OptionCarattere(1)", 12}, Size{"OptionCarattere(2)", 14}}) {
        SCOPED_TRACE(size.option);
        click(QString::fromLatin1(size.option));
        EXPECT_EQ(window()->dimensioneCarattere(), size.points);
        EXPECT_EQ(fontPixels(sheetBox()), pixelsFor(size.points));
        // The hidden correction box stays at 12 points on screen, although the correction is
        // printed in the chosen size, as the jobs below show.
        EXPECT_EQ(fontPixels(correctionBox()), pixelsFor(12));
        EXPECT_EQ(sheetBox()->toPlainText(), sheet);
        EXPECT_EQ(correctionBox()->toPlainText(), correction);
    }
    // "grande" prints in 14 points.
    click(QStringLiteral("btnCD"));
    click(QStringLiteral("Command1"));
    ASSERT_EQ(printer.textJobs.size(), 2);
    EXPECT_EQ(printer.textJobs[0].pointSize, 14);
    EXPECT_EQ(printer.textJobs[1].pointSize, 14);
}

// One kind of sheet and whether the "Colonne" frame should be hidden once a sheet of that kind is
// drawn.
struct FrameCase {
    int kind;
    bool columnsHidden;
};

// GoogleTest uses this operator to print the parameter, so a failure names the kind instead of
// dumping bytes.
std::ostream& operator<<(std::ostream& out, const FrameCase& c)
{
    return out << "kind " << c.kind << (c.columnsHidden ? ", Colonne hidden" : ", Colonne shown");
}

class ColumnsFrameTest : public WorksheetWindowTest, public ::testing::WithParamInterface<FrameCase> {};

TEST_P(ColumnsFrameTest, FollowsTheKindStaysAfterNuovaSchedaAndComesBackOnActivation)
{
    const FrameCase c = GetParam();
    // The ordering kinds read these settings; they are set for every case so that one test body
    // serves all kinds.
    app->state.QuantiNumeri = 3;
    app->state.OrdineCrescente = true;
    // Any seed serves: one draw a sheet.
    const auto anyDraws = [this] {
        // Three values cover the three sheets drawn before the queue is cleared: on opening, on
        // "Command2" and on the second open().
        for (int i = 0; i < 3; ++i) random.push(0.5);
    };
    app->state.TipoScheda = static_cast<qint16>(c.kind);
    anyDraws();
    open(kWindow);
    EXPECT_EQ(columnsShown(), !c.columnsHidden);
    click(QStringLiteral("Command2"));
    EXPECT_EQ(columnsShown(), !c.columnsHidden);

    // Shown again over the same screen: Activate makes the frame visible before the new sheet.
    app->state.TipoScheda = 2;
    // The kind is now 2, which doesn't hide the frame. For kinds 7 and 14 this check therefore
    // proves that the frame came back; for the others it proves that it stayed.
    open(kWindow);
    EXPECT_TRUE(columnsShown());
    // Whatever is left must go, or the next visit would take an old value in place of the seed
    // queued for it.
    random.clear();

    // A new visit, after "Esci", starts from the design: the frame is there.
    click(QStringLiteral("BottoneEsci"));
    // The unload has to finish before open(), otherwise the test would reactivate the old window
    // instead of building a new one.
    settle();
    queue(sheetSeed(10));
    open(kWindow);
    EXPECT_TRUE(columnsShown());
}

// Kinds 7 and 14 are the two cases that hide the frame; the others guard against hiding it too
// widely.
INSTANTIATE_TEST_SUITE_P(Kinds, ColumnsFrameTest,
                         ::testing::Values(FrameCase{2, false}, FrameCase{5, false}, FrameCase{26, false},
                                           FrameCase{7, true}, FrameCase{14, true}, FrameCase{8, false},
                                           FrameCase{9, false}, FrameCase{23, false}));

TEST_F(WorksheetWindowTest, ActivationResetsRowsColumnsAndSizeButNotTheOptions)
{
    openWindow(2, sheetSeed(10));
    // Ten rows of two items, hence 20. The click draws a sheet at once and uses this seed up
    // before the real check begins.
    queue(sheetSeed(20));
    click(QStringLiteral("OptionRighe(2)"));
    random.clear();
    click(QStringLiteral("OptionCarattere(0)"));
    ASSERT_EQ(window()->righe(), 10);

    const auto draws = sheetSeed(10);
    queue(draws);
    open(kWindow);   // shown again while loaded: only Activate runs
    EXPECT_EQ(window()->righe(), 5);
    EXPECT_EQ(window()->colonne(), 2);
    EXPECT_EQ(window()->dimensioneCarattere(), 12);
    // The radio buttons keep the user's choice while the values go back to 5, 2 and 12. After a
    // reactivation the checked option is therefore no guide to the size in use; righe(), colonne()
    // and dimensioneCarattere() are.
    EXPECT_TRUE(find<QRadioButton>(QStringLiteral("OptionRighe(2)"))->isChecked());
    EXPECT_TRUE(find<QRadioButton>(QStringLiteral("OptionCarattere(0)"))->isChecked());
    expectShows(sheetFrom(2, draws, {}));
}

TEST_F(WorksheetWindowTest, OrderingSheetReadsTheSharedSettings)
{
    app->state.QuantiNumeri = 4;
    for (const bool ascending : {true, false}) {
        SCOPED_TRACE(ascending ? "ascending" : "descending");
        app->state.OrdineCrescente = ascending;
        // The flag doubles as the variant, 1 for ascending and 0 for descending, so the two passes
        // start from different seeds.
        const Seed draws = sheetSeed(20, static_cast<int>(ascending));
        openWindow(14, draws);
        // descendingChecked is the opposite of ordineCrescente; the two have to agree for the
        // expected sheet to match the window's.
        const worksheets::Sheet expected =
            sheetFrom(14, draws, {.quantiNumeri = 4, .ordineCrescente = ascending, .descendingChecked = !ascending});
        expectShows(expected);
        EXPECT_EQ(sheetBox()->toPlainText().split(QLatin1Char('\n')).value(1),
                  ascending ? QStringLiteral("Ordina i numeri dal minore al maggiore")
                            : QStringLiteral("Ordina i numeri dal maggiore al minore"));
        // Leaving the window makes the second pass a new visit, which reads the changed order from
        // the shared state.
        click(QStringLiteral("BottoneEsci"));
        settle();
    }
}

// A print button, the line width its text is wrapped to, and whether it prints the correction or
// the sheet. The two buttons use different widths, 100 and 90.
struct PrintCase {
    const char* button;
    int width;
    bool correction;
};

std::ostream& operator<<(std::ostream& out, const PrintCase& c)
{
    return out << c.button << " at width " << c.width;
}

class PrintingTest : public WorksheetWindowTest, public ::testing::WithParamInterface<PrintCase> {};

TEST_P(PrintingTest, PrintsTheTextWithCrLfWrappedInTheSheetFontAndSize)
{
    const PrintCase c = GetParam();
    openWindow(5, sheetSeed(10));
    // Six columns: rows longer than a printed line.
    const auto draws = sheetSeed(30);
    queue(draws);
    click(QStringLiteral("OptionColonne(5)"));
    const worksheets::Sheet sheet = sheetFrom(5, draws, {.righe = 5, .colonne = 6});
    // A reference into the local sheet, which must stay alive until the last comparison.
    const std::string& text = c.correction ? sheet.correzione : sheet.testo;

    click(QString::fromLatin1(c.button));
    ASSERT_EQ(printer.textJobs.size(), 1);
    const auto& job = printer.textJobs[0];
    EXPECT_EQ(job.fontName, QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(job.pointSize, 12);
    // The correction says what it is beside its heading; the sheet does not.
    const std::string marked =
        c.correction ? markedHeading(QString::fromStdString(text), QStringLiteral("CORREZIONE")).toStdString() : text;
    // The mark is added before the wrapping, so the longer heading counts towards the line width.
    // Doing it the other way round could give a first line over the limit.
    EXPECT_EQ(job.text, QString::fromStdString(worksheets::SpezzaRighe(marked, c.width)));
    EXPECT_EQ(job.text.count(QStringLiteral("CORREZIONE")), c.correction ? 1 : 0);
    // The text begins with a blank line; skipping empty parts makes element 0 the heading, where
    // the mark belongs.
    const QStringList lines = job.text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines[0].endsWith(QStringLiteral("   CORREZIONE")), c.correction) << lines[0].toStdString();
    // Every line end is CR LF, and the long rows were broken.
    EXPECT_EQ(job.text.count(QLatin1Char('\n')), job.text.count(QStringLiteral("\r\n")));
    // More line ends than the source text had means that rows were really broken, so the width
    // check below isn't passed by short lines alone.
    EXPECT_GT(job.text.count(QStringLiteral("\r\n")), QString::fromStdString(text).count(QStringLiteral("\r\n")));
    // One character over the width is accepted: up to 101 for the sheet and 91 for the correction.
    for (const QString& line : job.text.split(QStringLiteral("\r\n")))
        EXPECT_LE(line.size(), c.width + 1) << line.toStdString();
    // Printing leaves the window as it was.
    expectShows(sheet);
}

INSTANTIATE_TEST_SUITE_P(SheetAndCorrection, PrintingTest,
                         ::testing::Values(PrintCase{"btnCD", 100, false}, PrintCase{"Command1", 90, true}));

TEST_F(WorksheetWindowTest, TextTypedIntoTheSheetPrintsAsTypedWithCrLf)
{
    openWindow(2, sheetSeed(10));
    struct Typed {
        QString keys;      // "\n" is the Enter key
        QString printed;   // empty: as SpezzaRighe breaks the keys with CR LF line ends
    };
    const QString words = QStringLiteral("parola ").repeated(20);
    // The second case shows that spaces at the ends of a line are dropped while a blank line is
    // kept. In the third, each line is 20 times 7 = 140 characters, over the width of 100, so it
    // has to be wrapped and the expected text is computed. In the first two, the last line gets a
    // closing CR LF that was not typed.
    const std::vector<Typed> cases{
        {QStringLiteral("prima riga\nseconda riga"), QStringLiteral("prima riga\r\nseconda riga\r\n")},
        {QStringLiteral("  a\n\nb  "), QStringLiteral("a\r\n\r\nb\r\n")},
        {words + QStringLiteral("\n") + words, {}},
    };
    for (const Typed& t : cases) {
        SCOPED_TRACE(t.keys.toStdString());
        // The printer keeps its jobs from one pass to the next; clearing them keeps the count of 1
        // and index 0 valid for each case.
        printer.textJobs.clear();
        typeIntoSheet(t.keys);
        EXPECT_EQ(sheetBox()->toPlainText(), t.keys);
        click(QStringLiteral("btnCD"));
        ASSERT_EQ(printer.textJobs.size(), 1);
        QString crLf = t.keys;
        crLf.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
        const QString expected =
            t.printed.isEmpty() ? QString::fromStdString(worksheets::SpezzaRighe(crLf.toStdString(), 100)) : t.printed;
        EXPECT_EQ(printer.textJobs[0].text, expected);
    }

    // Shift+Enter starts a new line too; it prints as a CR LF like any other.
    printer.textJobs.clear();
    typeIntoSheet(QStringLiteral("uno"));
    // Qt's text edits by default insert a line separator here instead of starting a new paragraph,
    // so this takes a different route into the document than plain Enter.
    QTest::keyClick(sheetBox(), Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClicks(sheetBox(), QStringLiteral("due"));
    click(QStringLiteral("btnCD"));
    ASSERT_EQ(printer.textJobs.size(), 1);
    EXPECT_EQ(printer.textJobs[0].text, QStringLiteral("uno\r\ndue\r\n"));
}

TEST_F(WorksheetWindowTest, AccentedLettersCountOnceAndAreNeverCutInTwo)
{
    // A word of 120 letters is longer than a printed line: it is broken inside, between letters.
    const QString word = QStringLiteral("\u00e0").repeated(120);
    // The long word stands between short ones, so the text has both breaks at spaces and breaks
    // inside a word. An accented letter takes two bytes in UTF-8, and a cut between them would
    // come back as the replacement character looked for below.
    const QString text = QStringLiteral("citt\u00e0 ") + word + QStringLiteral(" \u00e8");
    const QString printed = wrapForPrinting(text, 100);
    EXPECT_FALSE(printed.contains(QChar::ReplacementCharacter));
    // With line ends and spaces removed from both sides, equality shows that no letter was lost,
    // doubled or moved, wherever the breaks fell.
    QString kept = printed;
    kept.remove(QStringLiteral("\r\n")).remove(QLatin1Char(' '));
    EXPECT_EQ(kept, QString(text).remove(QLatin1Char(' ')));
    for (const QString& line : printed.split(QStringLiteral("\r\n"))) EXPECT_LE(line.size(), 101);
    // Short lines: an accented letter is one character, as the wrapping counts them.
    const QString ten = QStringLiteral("\u00e8\u00e8\u00e8\u00e8 \u00e8\u00e8\u00e8\u00e8 \u00e8\u00e8");
    // The plain text has the same shape, groups of 4, 4 and 2 letters, and each letter is then
    // replaced by the accented one. Both have 12 characters, but the accented text has 22 bytes in
    // UTF-8, so counting bytes would break it in other places.
    EXPECT_EQ(wrapForPrinting(ten, 9), QString::fromStdString(worksheets::SpezzaRighe("aaaa bbbb cc", 9))
                                           .replace(QLatin1Char('a'), QChar(0xe8))
                                           .replace(QLatin1Char('b'), QChar(0xe8))
                                           .replace(QLatin1Char('c'), QChar(0xe8)));
}

TEST_F(WorksheetWindowTest, TheSheetBoxTakesAtMost64000TypedCharacters)
{
    openWindow(2, sheetSeed(10));
    SheetTextBox* box = sheetBox();
    // Set by the program, 63997 characters: one line end (two) and one letter still fit.
    box->setPlainText(QString(63995, QLatin1Char('x')) + QStringLiteral("\n"));
    ASSERT_EQ(box->crLfLength(), 63997);
    box->setFocus();
    // setPlainText() leaves the cursor at the start, and the typing must go at the end.
    box->moveCursor(QTextCursor::End);
    // Enter brings the count from 63997 to 63999 and "a" to 64000; "b" and "c" then find no room
    // and are dropped.
    QTest::keyClick(box, Qt::Key_Return);
    QTest::keyClicks(box, QStringLiteral("abc"));
    EXPECT_EQ(box->crLfLength(), 64000);
    EXPECT_TRUE(box->toPlainText().endsWith(QStringLiteral("x\n\na")));
    // At the limit a line end is refused as well, and the count stays where it was.
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(box->crLfLength(), 64000);
    // Replacing a selection makes room again.
    QTest::keyClick(box, Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClicks(box, QStringLiteral("z"));
    EXPECT_TRUE(box->toPlainText().endsWith(QStringLiteral("\n\nz")));
}

TEST_F(WorksheetWindowTest, AFailingPrinterChangesNothingAndSaysNothing)
{
    openWindow(2, sheetSeed(10));
    // A size other than the default makes the later check for 14 meaningful: a window that reset
    // itself after the failure would be back at 12.
    click(QStringLiteral("OptionCarattere(2)"));
    const QString sheet = sheetBox()->toPlainText();
    const QString correction = correctionBox()->toPlainText();
    printer.fail = true;
    click(QStringLiteral("btnCD"));
    click(QStringLiteral("Command1"));
    EXPECT_TRUE(printer.textJobs.isEmpty());
    // A failure to print is silent, so no message box may appear for either button.
    EXPECT_TRUE(dialogs.shown.isEmpty());
    EXPECT_EQ(app->nav().stack(), QStringList{kWindow});
    EXPECT_EQ(sheetBox()->toPlainText(), sheet);
    EXPECT_EQ(correctionBox()->toPlainText(), correction);
    EXPECT_EQ(window()->dimensioneCarattere(), 14);
    EXPECT_EQ(window()->righe(), 5);
}

TEST_F(WorksheetWindowTest, AKindWithoutAGeneratorGivesEmptyTextsAndPrintsAnEmptyLine)
{
    // Without a generator no seed is drawn, so none is queued. Each pass ends with "Esci" so that
    // the next kind opens in a new window.
    for (const int kind : {0, 3, 99}) {
        SCOPED_TRACE(kind);
        printer.textJobs.clear();
        openWindow(kind, {});
        EXPECT_EQ(sheetBox()->toPlainText(), QString());
        EXPECT_EQ(correctionBox()->toPlainText(), QString());
        EXPECT_TRUE(columnsShown());
        click(QStringLiteral("btnCD"));
        click(QStringLiteral("Command1"));
        ASSERT_EQ(printer.textJobs.size(), 2);
        EXPECT_EQ(printer.textJobs[0].text, QStringLiteral("\r\n"));
        // The correction prints as a bare line end too: with an empty text there is no heading for
        // the "CORREZIONE" mark to stand beside.
        EXPECT_EQ(printer.textJobs[1].text, QStringLiteral("\r\n"));
        click(QStringLiteral("BottoneEsci"));
        settle();
    }
}

// A screen that counts its activations, to stand beneath the window.
class ActivationCounter final : public Page {
public:
    ActivationCounter(App& app, int& activations)
        : Page(app, QStringLiteral("Contatore"), QSize(9600, 7200)),
          activations_(activations)
    {
        setWindowTitle(QStringLiteral("Contatore"));
    }
    void Activate() override { ++activations_; }

private:
    // A reference to a counter owned by the test, which must outlive the page. The test can read
    // the count without holding a pointer to the page.
    int& activations_;
};

TEST_F(WorksheetWindowTest, EsciUnloadsTheWindowAndTheScreenBeneathRunsItsActivate)
{
    int activations = 0;
    // Only the way to build the page is registered here; the page is created by the navigator when
    // it is opened, with the counter captured by reference.
    app->nav().addPage(QStringLiteral("Contatore"),
                       [&activations](App& a) { return new ActivationCounter(a, activations); });
    open(QStringLiteral("Contatore"));
    ASSERT_EQ(activations, 1);
    openWindow(2, sheetSeed(10));
    EXPECT_EQ(app->nav().stack(), (QStringList{QStringLiteral("Contatore"), kWindow}));
    click(QStringLiteral("btnCD"));
    // Opening the window above and printing from it must not activate the screen beneath; its
    // count rises again only on the way back.
    EXPECT_EQ(activations, 1);

    click(QStringLiteral("BottoneEsci"));
    settle();
    EXPECT_EQ(activations, 2);
    EXPECT_EQ(app->nav().stack(), QStringList{QStringLiteral("Contatore")});
    // The window must be gone from the main window's widgets, not merely hidden, so that the next
    // visit starts from the design.
    EXPECT_EQ(AppFixture::window().findChild<QWidget*>(kWindow), nullptr);
    EXPECT_EQ(AppFixture::window().currentPage(), top());
    EXPECT_EQ(AppFixture::window().windowTitle(), QStringLiteral("Contatore"));
    EXPECT_TRUE(dialogs.shown.isEmpty());
}

TEST_F(WorksheetWindowTest, FromADrillTheWindowOpensOverItAndEsciRunsItsActivate)
{
    // The drill's own draws are its business: any values serve.
    for (int i = 0; i < 400; ++i) random.push(0.25);
    open(QStringLiteral("Form21"));
    QAction* print = nullptr;
    // The print command sits directly on the menu bar, so its top-level actions are searched; the
    // name is compared without regard to case.
    for (QAction* item : top()->menuBar()->actions())
        if (item->objectName().compare(QStringLiteral("mnustampa"), Qt::CaseInsensitive) == 0) print = item;
    ASSERT_NE(print, nullptr);
    EXPECT_TRUE(print->isEnabled());
    print->trigger();
    EXPECT_EQ(app->nav().stack(), (QStringList{QStringLiteral("Form21"), kWindow}));
    // The test doesn't set TipoScheda here. The heading is the one kind 5 gives in the "Nuova
    // scheda" test, so it shows that the sheet follows from the drill it was opened from.
    EXPECT_EQ(sheetBox()->toPlainText().split(QLatin1Char('\n')).value(1),
              QStringLiteral("           ESEGUI LE ADDIZIONI"));

    // Counted after the window has taken its own seed, so a lower number later can come only from
    // draws made on or after "Esci".
    const std::size_t before = random.remaining();
    click(QStringLiteral("BottoneEsci"));
    settle();
    EXPECT_EQ(app->nav().stack(), QStringList{QStringLiteral("Form21")});
    EXPECT_LT(random.remaining(), before) << "the drill drew no new exercise on coming back";
    random.clear();
}

TEST_F(WorksheetWindowTest, NothingIsClippedOrOverlapping)
{
    openWindow(2, sheetSeed(10));
    for (const QSize size : {QSize(1280, 800), QSize(1920, 1080)}) {
        AppFixture::window().resize(size);
        // The resize has to be processed before measuring, or the checks could see the geometry of
        // the earlier size.
        QCoreApplication::processEvents();
        EXPECT_EQ(layoutProblems(window()), "") << size.width() << "x" << size.height();
        // The options stay inside their frames.
        for (auto* frame : window()->findChildren<QGroupBox*>())
            for (auto* option : frame->findChildren<QRadioButton*>())
                EXPECT_TRUE(frame->rect().contains(option->geometry())) << option->objectName().toStdString();
    }
}

}   // namespace
