// SPDX-License-Identifier: GPL-3.0-or-later
// "Riepilogo": every exercise family keeps the answers of the visit, and FormRiepilogo lists the
// questions answered wrong, in order, with the wrong answers and the right one. The window is
// modal over the exercise and gives it back untouched; "Azzera" and leaving the screen forget.
#include "ArithmeticFixture.h"
#include "NumberBarsFixture.h"
#include "NumberLineFixture.h"
#include "OrderFixture.h"
#include "exercises/ExerciseScreen.h"
#include "exercises/SummaryWindow.h"
#include "numbers/NumberWords.h"
#include "representation_support.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>

using namespace zelmora;
using namespace zelmora::testing;

namespace {

const QString kAbacus14 = QStringLiteral("abaco: 14");

// What the summary showed.
struct Seen {
    QString counts;
    QStringList lines;
};

// Any fixture of the screen tests, with the summary of the screen on top opened from the menu bar
// and closed with "Chiudi". Each look checks that the exercise comes back exactly as it was: the
// same page, labels, controls and focus, and no new exercise drawn (the scripted random source
// would have noticed).
template <class Fixture>
class WithSummary : public Fixture {
protected:
    Seen summary()
    {
        Page* page = this->top();
        const QStringList before = snapshot(page);
        QWidget* focus = page->window()->focusWidget();

        this->trigger(QStringLiteral("MenuRiepilogo"));
        auto* window = page->findChild<SummaryWindow*>(QStringLiteral("FormRiepilogo"));
        EXPECT_NE(window, nullptr);
        if (!window) return {};
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(QApplication::activeModalWidget(), window) << "the summary is modal over the exercise";
        EXPECT_EQ(this->top(), page) << "no page of the navigator opens";
        const Seen seen{window->findChild<QLabel*>(QStringLiteral("EtichettaConteggio"))->text(),
                        window->findChild<QPlainTextEdit*>(QStringLiteral("TestoRiepilogo"))
                            ->toPlainText()
                            .split(QLatin1Char('\n'))};

        QTest::mouseClick(window->findChild<QAbstractButton*>(QStringLiteral("BottoneChiudi")), Qt::LeftButton);
        AppFixture::settle();
        EXPECT_EQ(page->findChild<SummaryWindow*>(), nullptr) << "the closed summary is gone";
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_EQ(this->top(), page);
        EXPECT_EQ(snapshot(page), before) << "the exercise changed under the summary";
        EXPECT_EQ(page->window()->focusWidget(), focus) << "the focus did not come back";
        return seen;
    }

private:
    // What the pupil sees of the exercise: each control shown or not, enabled or not, with its text,
    // and the background.
    static QStringList snapshot(Page* page)
    {
        QStringList state;
        for (QWidget* w : page->canvas()->findChildren<QWidget*>()) {
            if (w->objectName().isEmpty()) continue;
            QString line = w->objectName() + (w->isHidden() ? QStringLiteral(" hidden") : QStringLiteral(" shown"))
                           + (w->isEnabled() ? QStringLiteral(" enabled") : QStringLiteral(" disabled"));
            if (auto* label = qobject_cast<QLabel*>(w)) line += QStringLiteral(" \"%1\"").arg(label->text());
            if (auto* box = qobject_cast<QLineEdit*>(w)) line += QStringLiteral(" [%1]").arg(box->text());
            if (auto* button = qobject_cast<QAbstractButton*>(w)) line += QStringLiteral(" <%1>").arg(button->text());
            state.append(line);
        }
        state.append(page->palette().color(QPalette::Window).name());
        return state;
    }
};

// The two lines of a question answered wrong.
QStringList missed(const QString& question, const QStringList& wrong, const QString& right)
{
    return {question,
            (wrong.size() == 1 ? QStringLiteral("      risposta data: ") : QStringLiteral("      risposte date: "))
                + wrong.join(QStringLiteral(";  ")) + QStringLiteral("      risposta giusta: ") + right};
}

QStringList listing(std::initializer_list<QStringList> questions)
{
    QStringList lines{QStringLiteral("Da ripassare:")};
    for (const QStringList& q : questions) lines += q;
    return lines;
}

QString counts(int right, int wrong)
{
    return QStringLiteral("Giuste: %1     Sbagliate: %2").arg(right).arg(wrong);
}

const QStringList kNothingYet{QStringLiteral("Ancora nessuna risposta.")};

// --- the typed arithmetic drill: the whole protocol of the window --------------------------------

class DrillSummaryTest : public WithSummary<ArithmeticFixture> {
protected:
    ExerciseScreen* screen() { return qobject_cast<ExerciseScreen*>(top()); }
    QString asked() { return question().simplified(); }
    QString right() { return QString::number(screen()->expected()); }
    QString wrongBy(int d) { return QString::number(screen()->expected() + d); }
};

TEST_F(DrillSummaryTest, WrongAndRightAnswersAppearInOrderWithTheRightAnswer)
{
    openWith(QStringLiteral("Form21"), anyExercise(QStringLiteral("Form21")));
    EXPECT_EQ(summary().lines, kNothingYet);

    const QString first = asked(), firstRight = right();
    const QString a = wrongBy(1), b = wrongBy(2);
    answer(a);
    answer(b);
    queueRightSound();
    answer(firstRight);
    ASSERT_TRUE(avanti()->isEnabled());
    // The solved exercise now stands in EtichettaNumero; the summary keeps the question as asked.
    queueExercise(anyExercise(QStringLiteral("Form21")));
    click(QStringLiteral("BottoneAvanti"));
    const QString second = asked(), secondRight = right();
    const QString c = wrongBy(3);
    answer(c);

    const Seen seen = summary();
    EXPECT_EQ(seen.counts, counts(1, 3));
    EXPECT_EQ(seen.lines, listing({missed(first, {a, b}, firstRight), missed(second, {c}, secondRight)}));
    EXPECT_EQ(errati(), QStringLiteral(" 3"));
    EXPECT_EQ(window().focusWidget(), text1());
}

TEST_F(DrillSummaryTest, AzzeraEmptiesItWithTheCounters)
{
    openWith(QStringLiteral("Form23"), anyExercise(QStringLiteral("Form23")));
    answer(wrongBy(1));
    trigger(QStringLiteral("MenuAzzera"));
    const Seen seen = summary();
    EXPECT_EQ(seen.counts, counts(0, 0));
    EXPECT_EQ(seen.lines, kNothingYet);
    EXPECT_TRUE(qobject_cast<ExerciseScreen*>(top())->answerRecord().empty());
}

TEST_F(DrillSummaryTest, ANewVisitStartsEmpty)
{
    const QString form = QStringLiteral("Form26");
    openWith(form, anyExercise(form));
    answer(wrongBy(1));
    dialogs.answer(true);
    queueMenu();
    trigger(QStringLiteral("mnuEsci"));
    settle();
    openWith(form, anyExercise(form));
    EXPECT_EQ(summary().lines, kNothingYet);
}

TEST_F(DrillSummaryTest, TheMenuItemStandsBeforeInformazioni)
{
    openWith(QStringLiteral("Form22"), anyExercise(QStringLiteral("Form22")));
    QStringList names;
    for (QAction* item : top()->menuBar()->actions()) names.append(item->objectName());
    EXPECT_EQ(names,
              (QStringList{"MenuAzzera", "mnuTipo", "mnustampa", "MenuRiepilogo", "MenuInformazioni", "mnuEsci"}));
    EXPECT_EQ(action(QStringLiteral("MenuRiepilogo"))->text(), QStringLiteral("Riepilogo"));
}

TEST_F(DrillSummaryTest, TheWindowTakesThePageScaleAndColours)
{
    for (const QSize size : {QSize(1280, 800), QSize(1920, 1080), QSize(3840, 2160)}) {
        window().resize(size);
        QCoreApplication::processEvents();
        if (!top()) openWith(QStringLiteral("Form21"), anyExercise(QStringLiteral("Form21")));
        Page* page = top();
        trigger(QStringLiteral("MenuRiepilogo"));
        auto* summary = page->findChild<SummaryWindow*>(QStringLiteral("FormRiepilogo"));
        ASSERT_NE(summary, nullptr);
        EXPECT_EQ(summary->size(), page->twips().toPixels(QRect(QPoint(0, 0), SummaryWindow::kDesign)).size());
        // The window's pixels are whole, so its type may round a pixel the other way.
        EXPECT_NEAR(summary->findChild<QLabel*>(QStringLiteral("EtichettaConteggio"))->font().pixelSize(),
                    page->twips().pixelSizeFor(20), 1);
        EXPECT_NEAR(summary->findChild<QPlainTextEdit*>(QStringLiteral("TestoRiepilogo"))->font().pixelSize(),
                    page->twips().pixelSizeFor(18), 1);
        EXPECT_EQ(summary->palette().color(QPalette::Window), page->background());
        // Every control inside the window.
        for (QWidget* control : summary->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (!control->objectName().isEmpty()) {
                EXPECT_TRUE(summary->rect().contains(control->geometry())) << control->objectName().toStdString();
            }
        QTest::keyClick(summary, Qt::Key_Escape);
        settle();
        EXPECT_EQ(page->findChild<SummaryWindow*>(), nullptr) << "Escape closes it as Chiudi does";
    }
}

TEST_F(DrillSummaryTest, StampaPrintsTheSummaryOnOnePage)
{
    openWith(QStringLiteral("Form21"), anyExercise(QStringLiteral("Form21")));
    const QString q = asked(), r = right(), a = wrongBy(1);
    answer(a);
    trigger(QStringLiteral("MenuRiepilogo"));
    click(QStringLiteral("BottoneStampa"));
    ASSERT_EQ(printer.textJobs.size(), 1);
    EXPECT_EQ(printer.textJobs[0].fontName, QStringLiteral("Arial"));
    EXPECT_EQ(printer.textJobs[0].pointSize, 14);
    const QStringList lines = printer.textJobs[0].text.split(QStringLiteral("\r\n"));
    EXPECT_EQ(lines.mid(0, 5), (QStringList{QStringLiteral("Riepilogo - addizioni"), QString(), counts(0, 1), QString(),
                                            QStringLiteral("Da ripassare:")}));
    // A question and its answers make one row, kept together on the paper.
    EXPECT_EQ(lines.value(5), missed(q, {a}, r).join(QChar(QChar::LineSeparator)));
    EXPECT_TRUE(dialogs.shown.isEmpty());
    // One page, as the worksheets are made: a line for the name, the date and page at the foot, and
    // the questions that do not fit counted on the last line.
    const PrintJob& job = printer.jobs[0];
    EXPECT_TRUE(job.nameLine);
    EXPECT_TRUE(job.rowPerLine);
    EXPECT_EQ(job.countedRows, 1);
    ASSERT_TRUE(job.closingLine && job.foot);
    EXPECT_EQ(job.closingLine(1), QString());
    EXPECT_EQ(job.closingLine(0), QStringLiteral("... e un'altra domanda."));
    EXPECT_TRUE(job.foot(1, 1).endsWith(QStringLiteral("   pagina 1 di 1"))) << job.foot(1, 1).toStdString();

    // A spooler that does not answer is reported; the window stays.
    printer.outcome = PrintOutcome::Kind::NoAnswer;
    click(QStringLiteral("BottoneStampa"));
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_TRUE(dialogs.shown[0].text.startsWith(QStringLiteral("La stampante non risponde")));
    dialogs.shown.clear();
    printer.outcome.reset();

    // A printer that fails is no error to report, as with the worksheets: the window stays.
    printer.fail = true;
    click(QStringLiteral("BottoneStampa"));
    EXPECT_EQ(printer.textJobs.size(), 1);
    EXPECT_TRUE(dialogs.shown.isEmpty());
    EXPECT_TRUE(shown(QStringLiteral("FormRiepilogo")));
    click(QStringLiteral("BottoneChiudi"));
    settle();
}

// --- the other families: one screen each ----------------------------------------------------------

using RepresentationSummaryTest = WithSummary<RepresentationTest>;

TEST_F(RepresentationSummaryTest, WordsAreListedAsTyped)
{
    openWith(QStringLiteral("Form8"), 14);
    answer(QStringLiteral("QUATRODICI"));
    answer(QStringLiteral("quatordici"));   // capitals while typing
    const QString words = QString::fromStdString(numbers::NumeroInLettere(14));
    queueRightSound();
    answer(words);
    const Seen seen = summary();
    EXPECT_EQ(seen.counts, counts(1, 2));
    EXPECT_EQ(seen.lines, listing({missed(QStringLiteral("14"),
                                          {QStringLiteral("QUATRODICI"), QStringLiteral("QUATORDICI")}, words)}));
}

TEST_F(RepresentationSummaryTest, ATensAndUnitsDrawingIsWrittenAsItsNumber)
{
    openWith(QStringLiteral("Form1"), 14);
    click(QStringLiteral("BottoneDecine"));
    click(QStringLiteral("BottoneUnita"));
    click(QStringLiteral("BottoneUnita"));
    click(QStringLiteral("BottoneConferma"));   // 12
    click(QStringLiteral("BottoneUnita"));
    click(QStringLiteral("BottoneUnita"));
    queueRightSound();
    click(QStringLiteral("BottoneConferma"));   // 14
    const QString question = QString::fromStdString(numbers::NumeroInLettere(14));
    EXPECT_EQ(summary().lines, listing({missed(question, {QStringLiteral("lunghi e unit\u00e0: 12")},
                                               QStringLiteral("lunghi e unit\u00e0: 14"))}));
}

TEST_F(RepresentationSummaryTest, AnAbacusIsWrittenAsItsNumber)
{
    openWith(QStringLiteral("Form6"), 14);
    answer(QStringLiteral("41"));
    answer(QStringLiteral("4"));
    queueRightSound();
    answer(QStringLiteral("14"));
    EXPECT_EQ(summary().lines,
              listing({missed(kAbacus14, {QStringLiteral("41"), QStringLiteral("4")}, QStringLiteral("14"))}));

    // Azzera forgets the drawing answered, and the next one starts the list again.
    trigger(QStringLiteral("MenuAzzera"));
    EXPECT_EQ(summary().lines, kNothingYet);
}

TEST_F(RepresentationSummaryTest, AnAbacusBuiltIsWrittenAsItsNumber)
{
    openWith(QStringLiteral("Form4"), 14);
    auto* tens = find<QWidget>(QStringLiteral("Bot_da"));
    auto* units = find<QWidget>(QStringLiteral("Bot_u"));
    ASSERT_TRUE(tens && units);
    QTest::mousePress(tens, Qt::LeftButton);
    QTest::mouseRelease(tens, Qt::LeftButton);
    QTest::mousePress(units, Qt::LeftButton);
    QTest::mouseRelease(units, Qt::LeftButton);
    click(QStringLiteral("BottoneConferma"));   // 11
    const QString question = QString::fromStdString(numbers::NumeroInLettere(14));
    EXPECT_EQ(summary().lines, listing({missed(question, {QStringLiteral("abaco: 11")}, kAbacus14)}));
}

class OrderSummaryTest : public WithSummary<OrderFixture> {
protected:
    void SetUp() override
    {
        WithSummary<OrderFixture>::SetUp();
        setWaitMode(true);
    }
};

TEST_F(OrderSummaryTest, ComparingListsTheSignsClicked)
{
    openForm10(7, 12);
    click(named("Comando", 0));   // >
    click(named("Comando", 2));   // =
    queueRightSound();
    click(named("Comando", 1));   // <
    EXPECT_EQ(summary().lines, listing({missed(QStringLiteral("7 ? 12"), {QStringLiteral(">"), QStringLiteral("=")},
                                               QStringLiteral("<"))}));
}

TEST_F(OrderSummaryTest, NeighboursListTheTypedNumbers)
{
    openNeighbour(QStringLiteral("Form13"), 8);
    answer(QStringLiteral("9"));
    queueRightSound();
    answer(QStringLiteral("8"));
    EXPECT_EQ(summary().lines, listing({missed(QStringLiteral("7 ___"), {QStringLiteral("9")}, QStringLiteral("8"))}));
}

TEST_F(OrderSummaryTest, OrderingListsTheOrderClicked)
{
    openForm11({5, 3, 9, 1, 12, 7, 20});
    clickNumbers({0, 1, 2, 3, 4, 5, 6});   // as they stand: wrong
    queueRightSound();
    clickNumbers({3, 1, 0, 5, 2, 4, 6});   // from the least
    EXPECT_EQ(summary().lines,
              listing({missed(QStringLiteral("ordina dal minore al maggiore: 5, 3, 9, 1, 12, 7, 20"),
                              {QStringLiteral("5, 3, 9, 1, 12, 7, 20")}, QStringLiteral("1, 3, 5, 7, 9, 12, 20"))}));
}

using BarsSummaryTest = WithSummary<NumberBarsFixture>;

TEST_F(BarsSummaryTest, BarsAreWrittenAsTheirNumbers)
{
    const QString form = QStringLiteral("Form15");
    openBars(form, {12, 7, 1});
    clickNumber(11);
    clickNumber(13);
    clickRight(12);
    const Seen seen = summary();
    EXPECT_EQ(seen.counts, counts(1, 2));
    EXPECT_EQ(seen.lines, listing({missed(QStringLiteral("barre: 7 + 5 = ?"),
                                          {QStringLiteral("11"), QStringLiteral("13")}, QStringLiteral("12"))}));

    // Here Azzera also draws a new exercise; the record is emptied all the same.
    queueBars(form, {9, 4, 1});
    trigger(QStringLiteral("MenuAzzera"));
    EXPECT_EQ(summary().lines, kNothingYet);
}

using LineSummaryTest = WithSummary<NumberLineFixture>;

TEST_F(LineSummaryTest, EachTickOfASeriesIsAQuestionOfItsOwn)
{
    const QString form = QStringLiteral("Form19");
    openSeries(form, 1, 2, 5);   // tick 0 stands for 5: tick 2 is 7
    answer(QStringLiteral("8"));
    answerRight(QStringLiteral("7"), form, {6});   // then tick 6, that is 11
    pressEnter();                                  // an empty answer counts here
    answer(QStringLiteral("10"));
    EXPECT_EQ(
        summary().lines,
        listing({missed(QStringLiteral("linea graduata da 5: tacca del 7"), {QStringLiteral("8")}, QStringLiteral("7")),
                 missed(QStringLiteral("linea graduata da 5: tacca del 11"),
                        {QStringLiteral("(vuoto)"), QStringLiteral("10")}, QStringLiteral("11"))}));
}

using ComposeSummaryTest = WithSummary<ArithmeticFixture>;

TEST_F(ComposeSummaryTest, ComposingTwentyListsTheNumbersClicked)
{
    queueBackground();
    random.pushDraw(7, 20, 1);
    open(QStringLiteral("Form20"));
    click(Page::indexed(QStringLiteral("Bottone"), 12));
    queueRightSound();
    click(Page::indexed(QStringLiteral("Bottone"), 13));
    EXPECT_EQ(summary().lines,
              listing({missed(QStringLiteral("7 + ___ = 20"), {QStringLiteral("12")}, QStringLiteral("13"))}));
}

}   // namespace
