// SPDX-License-Identifier: GPL-3.0-or-later
// Every exercise screen answered with the keyboard alone, as a pupil who cannot use a mouse would:
// Tab to a control, Enter or Space to press it, the arrows along a row of buttons and up and down
// an abacus rod, typing into the answer box. No mouse event is sent to answer. The whiteboard's keys
// are reached with Tab too, right after the answer box they type into (a tap on one leaves the focus
// in the answer box). And the frame that shows where the focus is, at every size and in the
// teacher's question and PIN window as on the pages.
#include "app/DiaryGrid.h"
#include "app/ScreenRegistry.h"
#include "app/TeacherPin.h"
#include "base/Settings.h"
#include "exercises/ExerciseScreen.h"
#include "exercises/arithmetic/Compose20Screen.h"
#include "exercises/models/NumberBarsScreen.h"
#include "exercises/order/ComparisonScreen.h"
#include "numbers/NumberWords.h"
#include "screens/DiaryPagesFixture.h"
#include "support/AppFixture.h"
#include "support/DiaryInTest.h"
#include "ui/Button.h"
#include "ui/FocusFrame.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <algorithm>

using namespace zelmora;
using namespace zelmora::testing;

namespace {

// How a screen is answered.
enum class Way {
    Typed,        // the expected number typed into Text1
    Words,        // the number in words typed into Text1
    Sign,         // the sign button of the comparison
    BarButtons,   // the number buttons of the bars, reached with the arrows
    Compose,      // the number buttons of "componi il 20", reached with Tab
    Ordering,     // the numbers pressed in order
    TensUnits,    // "Decine" and "Unità" pressed, then "Conferma"
    Abacus,       // beads put on the rods with the up arrow, then "Conferma"
};

struct KeyCase {
    const char* screen;
    Way way;
};

std::ostream& operator<<(std::ostream& out, const KeyCase& c)
{
    return out << c.screen;
}

const KeyCase kCases[] = {
    {"Form1", Way::TensUnits},   {"Form2", Way::Words},
    {"Form3", Way::Typed},       {"Form4", Way::Abacus},
    {"Form5", Way::Words},       {"Form6", Way::Typed},
    {"Form7", Way::Typed},       {"Form8", Way::Words},
    {"Form9", Way::Typed},       {"Form10", Way::Sign},
    {"Form11", Way::Ordering},   {"Form12", Way::Typed},
    {"Form13", Way::Typed},      {"Form14", Way::Typed},
    {"Form15", Way::BarButtons}, {"FormBarreSott20", Way::BarButtons},
    {"Form17", Way::BarButtons}, {"Form18", Way::Typed},
    {"Form19", Way::Typed},      {"Form20", Way::Compose},
    {"Form23", Way::Typed},      {"Form24", Way::Typed},
    {"Form25", Way::Typed},      {"Form21", Way::Typed},
    {"Form26", Way::Typed},      {"Form27", Way::Typed},
    {"Form22", Way::Typed},
};

// The keys of the keyboard alone, on the program of `Fixture`.
template <class Fixture>
class KeyboardOn : public Fixture {
protected:
    static QWidget* focused() { return QApplication::focusWidget(); }
    static QString focusedName() { return focused() ? focused()->objectName() : QString(); }

    // A key pressed and released on whatever has the focus, as the keyboard sends it.
    static void key(Qt::Key k)
    {
        QWidget* target = focused();
        ASSERT_NE(target, nullptr) << "nothing has the focus";
        QTest::keyClick(target, k);
    }
    static void type(const QString& text)
    {
        QWidget* target = focused();
        ASSERT_NE(target, nullptr) << "nothing has the focus";
        QTest::keyClicks(target, text);
    }
    // Tab until `name` has the focus; fails when the page never gets there.
    void tabTo(const QString& name)
    {
        QStringList visited;
        for (int i = 0; i < 80 && focusedName() != name; ++i) {
            key(Qt::Key_Tab);
            if (!visited.contains(focusedName())) visited.append(focusedName());
        }
        ASSERT_EQ(focusedName(), name) << "Tab never reaches " << name.toStdString() << ", only "
                                       << visited.join(QStringLiteral(" ")).toStdString();
    }

    ExerciseScreen* screen() { return qobject_cast<ExerciseScreen*>(this->top()); }
};

using KeyboardTest = KeyboardOn<AppFixture>;

class KeyboardOnlyTest : public KeyboardTest, public ::testing::WithParamInterface<KeyCase> {
protected:
    void answerWithKeys(Way way);
};

void KeyboardOnlyTest::answerWithKeys(Way way)
{
    ExerciseScreen* page = screen();
    ASSERT_NE(page, nullptr);
    const int numero = app->state.Numero;
    switch (way) {
    case Way::Typed:
        tabTo(QStringLiteral("Text1"));
        type(QString::number(page->expected()));
        key(Qt::Key_Return);
        break;
    case Way::Words:
        tabTo(QStringLiteral("Text1"));
        type(QString::fromStdString(numbers::NumeroInLettere(numero)).toLower());
        key(Qt::Key_Return);
        break;
    case Way::Sign: {
        auto* comparison = qobject_cast<ComparisonScreen*>(page);
        ASSERT_NE(comparison, nullptr);
        // The first sign, then the arrow to the right one.
        tabTo(QStringLiteral("Comando(0)"));
        for (int i = 0; i < comparison->confronto().segnoGiusto; ++i) key(Qt::Key_Right);
        ASSERT_EQ(focusedName(), Page::indexed(QStringLiteral("Comando"), comparison->confronto().segnoGiusto));
        key(Qt::Key_Space);
        break;
    }
    case Way::BarButtons: {
        auto* bars = qobject_cast<models::NumberBarsScreen*>(page);
        ASSERT_NE(bars, nullptr);
        const int answer = bars->exercise().risultato;
        tabTo(QStringLiteral("Bottone(0)"));
        // Down to the second row, then right along it.
        int at = 0;
        if (answer > 10) {
            key(Qt::Key_Right);
            key(Qt::Key_Down);
            at = 11;
        }
        for (; at < answer; ++at) key(Qt::Key_Right);
        ASSERT_EQ(focusedName(), Page::indexed(QStringLiteral("Bottone"), answer));
        key(Qt::Key_Return);
        break;
    }
    case Way::Compose:
        tabTo(Page::indexed(QStringLiteral("Bottone"), int(page->expected())));
        key(Qt::Key_Return);
        break;
    case Way::Ordering: {
        // The numbers on the buttons, pressed from the smallest up (the screen starts ascending).
        QList<std::pair<int, QString>> numbers;
        for (auto* button : page->findChildren<Button*>())
            if (button->objectName().startsWith(QLatin1String("ComandoNumero(")) && !button->isHidden())
                numbers.append({button->text().trimmed().toInt(), button->objectName()});
        ASSERT_GE(numbers.size(), 3);
        std::sort(numbers.begin(), numbers.end());
        for (const auto& [value, name] : numbers) {
            tabTo(name);
            key(Qt::Key_Space);
        }
        break;
    }
    case Way::TensUnits:
        tabTo(QStringLiteral("BottoneDecine"));
        for (int i = 0; i < numero / 10; ++i) key(Qt::Key_Return);
        tabTo(QStringLiteral("BottoneUnita"));
        for (int i = 0; i < numero % 10; ++i) key(Qt::Key_Space);
        tabTo(QStringLiteral("BottoneConferma"));
        key(Qt::Key_Return);
        break;
    case Way::Abacus: {
        // Up puts a bead on the focused rod; down takes the top one off again.
        const auto beads = [&](int count) {
            for (int i = 0; i < count; ++i) key(Qt::Key_Up);
            key(Qt::Key_Down);
            if (count > 0) key(Qt::Key_Up);
        };
        tabTo(QStringLiteral("Bot_da"));
        beads(numero / 10);
        key(Qt::Key_Right);
        ASSERT_EQ(focusedName(), QStringLiteral("Bot_u"));
        beads(numero % 10);
        tabTo(QStringLiteral("BottoneConferma"));
        key(Qt::Key_Return);
        break;
    }
    }
}

TEST_P(KeyboardOnlyTest, AnswersRightWithKeysAlone)
{
    const QString name = QString::fromLatin1(GetParam().screen);
    setWaitMode(true);
    withAnyDraws([&] { open(name); });
    window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
    ASSERT_NE(screen(), nullptr);
    const QString before = esatti();
    withAnyDraws([&] { answerWithKeys(GetParam().way); });
    EXPECT_TRUE(shown(QStringLiteral("ComandoIconaSi"))) << "the answer was not taken as right";
    EXPECT_FALSE(shown(QStringLiteral("ComandoIconaNo")));
    EXPECT_NE(esatti(), before);
    // In wait mode the keyboard goes on with "avanti", which poses the next question.
    auto* avanti = find<Button>(QStringLiteral("BottoneAvanti"));
    ASSERT_NE(avanti, nullptr);
    if (screen()->solved()) {
        EXPECT_EQ(focused(), avanti);
        withAnyDraws([&] { key(Qt::Key_Return); });
        EXPECT_FALSE(screen()->solved()) << "Enter on \"avanti\" did not pose the next question";
    }
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, KeyboardOnlyTest, ::testing::ValuesIn(kCases));

TEST(KeyboardOnlyTable, CoversEveryExerciseScreen)
{
    QStringList table;
    for (const ScreenRow& row : screenRegistry())
        if (row.menu) table.append(QString::fromLatin1(row.name));
    QStringList cases;
    for (const KeyCase& c : kCases) cases.append(QString::fromLatin1(c.screen));
    table.sort();
    cases.sort();
    EXPECT_EQ(cases, table);
}

// --- who practises --------------------------------------------------------------------------------

// The pupils of the class diary choose themselves with the keyboard too: the focus starts on the
// first, the arrows go along the row, Tab reaches "ospite", Enter chooses.
TEST_F(KeyboardTest, APupilChoosesThemselvesWithKeysAlone)
{
    DiaryInTest diary(*app);
    diary.turnOn({QStringLiteral("Anna"), QStringLiteral("Bruno"), QStringLiteral("Carla")});
    for (const bool whiteboard : {false, true}) {
        app->state.Lavagna = whiteboard;
        withAnyDraws([&] { open(QStringLiteral("FormChiSei")); });
        window().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
        EXPECT_EQ(focusedName(), QStringLiteral("Alunno(0)"));
        key(Qt::Key_Right);
        EXPECT_EQ(focusedName(), QStringLiteral("Alunno(1)"));
        tabTo(QStringLiteral("AlunnoOspite"));
        tabTo(QStringLiteral("Alunno(1)"));
        withAnyDraws([&] { key(Qt::Key_Return); });
        settle();
        EXPECT_EQ(app->nav().stack(), QStringList{QStringLiteral("FormMenu")});
        ASSERT_TRUE(app->classDiary->pupil().has_value());
        EXPECT_EQ(app->classDiary->pupil()->name, QStringLiteral("Bruno"));
        app->nav().unload(QStringLiteral("FormMenu"));
        settle();
    }
    app->state.Lavagna = false;
}

// --- the whiteboard's keys --------------------------------------------------------------------------

// The keys of a whiteboard screen in their reading order: the digits as on a telephone, or the
// letters in rows of six, then the space bar; "cancella" and "invio" last.
QStringList keysInReadingOrder(bool letters)
{
    QStringList keys;
    if (letters) {
        for (int k = 0; k < 26; ++k) keys.append(Page::indexed(QStringLiteral("Lettera"), k));
        keys.append(QStringLiteral("TastoSpazio"));
    } else {
        for (const int digit : {1, 2, 3, 4, 5, 6, 7, 8, 9, 0})
            keys.append(Page::indexed(QStringLiteral("Tasto"), digit));
    }
    keys.append({QStringLiteral("TastoCancella"), QStringLiteral("TastoInvio")});
    return keys;
}

using WhiteboardKeysTest = KeyboardTest;

TEST_F(WhiteboardKeysTest, TabGoesFromTheAnswerBoxThroughItsKeys)
{
    app->state.Lavagna = true;
    for (const char* name : {"Form21", "Form2"}) {
        const bool letters = QLatin1String(name) == QLatin1String("Form2");
        withAnyDraws([&] { open(QString::fromLatin1(name)); });
        window().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
        tabTo(QStringLiteral("Text1"));
        QStringList reached;
        const QStringList keys = keysInReadingOrder(letters);
        for (int i = 0; i < keys.size(); ++i) {
            key(Qt::Key_Tab);
            reached.append(focusedName());
        }
        EXPECT_EQ(reached, keys) << name;
        // And on to the page's own controls, not round the keys again.
        key(Qt::Key_Tab);
        EXPECT_FALSE(keys.contains(focusedName())) << name << ": " << focusedName().toStdString();
        app->nav().unload(QString::fromLatin1(name));
        settle();
    }
}

TEST_F(WhiteboardKeysTest, TheKeysReachedWithTabAnswerAndATapLeavesTheFocusInTheAnswerBox)
{
    app->state.Lavagna = true;
    setWaitMode(true);
    withAnyDraws([&] { open(QStringLiteral("Form21")); });
    window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
    auto* text1 = find<QLineEdit>(QStringLiteral("Text1"));
    ASSERT_NE(text1, nullptr);
    // A tap types, and the answer box keeps the focus, as while the pupil types.
    tabTo(QStringLiteral("Text1"));
    QTest::mouseClick(find(Page::indexed(QStringLiteral("Tasto"), 4)), Qt::LeftButton);
    EXPECT_EQ(text1->text(), QStringLiteral("4"));
    EXPECT_EQ(focused(), text1);
    tabTo(QStringLiteral("TastoCancella"));
    key(Qt::Key_Space);
    EXPECT_EQ(text1->text(), QString());

    const QString before = esatti();
    for (const QChar digit : QString::number(screen()->expected())) {
        tabTo(Page::indexed(QStringLiteral("Tasto"), digit.digitValue()));
        key(Qt::Key_Space);
    }
    tabTo(QStringLiteral("TastoInvio"));
    withAnyDraws([&] { key(Qt::Key_Return); });
    EXPECT_TRUE(shown(QStringLiteral("ComandoIconaSi"))) << "the answer was not taken as right";
    EXPECT_NE(esatti(), before);
}

// --- the teacher's pages of the class diary --------------------------------------------------------

using DiaryKeyboardTest = KeyboardOn<DiaryPagesFixture>;

// A class and a pupil made with the keys alone; then the diary's views, a fact reached with the
// arrows and the page printed, with the keys alone too.
TEST_F(DiaryKeyboardTest, TheClassesAndTheDiaryWorkWithTheKeysAlone)
{
    FormClasse* page = openClasse();
    page->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == page; }, 5000));
    tabTo(QStringLiteral("TextNomeClasse"));
    type(QStringLiteral("1A"));
    key(Qt::Key_Return);
    ASSERT_EQ(diary.classes().size(), 1);
    const qint64 classId = diary.classes().front().id;
    tabTo(QStringLiteral("TextNomeAlunno"));
    type(QStringLiteral("Luca"));
    tabTo(QStringLiteral("Figura(0)"));
    // The arrows go from picture to picture, as on the menu's buttons.
    key(Qt::Key_Right);
    key(Qt::Key_Right);
    ASSERT_EQ(focusedName(), QStringLiteral("Figura(2)"));
    key(Qt::Key_Space);
    tabTo(QStringLiteral("BottoneAggiungi"));
    key(Qt::Key_Space);
    const QList<diary::Pupil> pupils = diary.pupils(classId);
    ASSERT_EQ(pupils.size(), 1);
    EXPECT_EQ(pupils[0].name, QStringLiteral("Luca"));
    EXPECT_EQ(pupils[0].picture, 2);
    session(pupils[0].id, QStringLiteral("Form21"), {{"8+5", false}});
    tabTo(QStringLiteral("BottoneChiudi"));
    key(Qt::Key_Space);
    settle();
    EXPECT_EQ(classe(), nullptr);

    FormDiario* diaryPage = openDiario();
    diaryPage->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == diaryPage; }, 5000));
    tabTo(QStringLiteral("OptionVista(0)"));
    key(Qt::Key_Right);
    ASSERT_EQ(diaryPage->vista(), FormDiario::Vista::Alunno);
    tabTo(QStringLiteral("GrigliaAddizioni"));
    // From the first fact, eight down and five across: 8 + 5.
    for (int i = 0; i < 8; ++i) key(Qt::Key_Down);
    for (int i = 0; i < 5; ++i) key(Qt::Key_Right);
    auto* grid = qobject_cast<DiaryGrid*>(focused());
    ASSERT_NE(grid, nullptr);
    ASSERT_NE(grid->current(), nullptr);
    EXPECT_EQ(grid->current()->spoken, QStringLiteral("8 + 5: sbagliato"));
    EXPECT_EQ(diaryPage->findChild<QLabel*>(QStringLiteral("EtichettaCella"))->text(), grid->current()->spoken);
    tabTo(QStringLiteral("BottoneStampa"));
    key(Qt::Key_Space);
    EXPECT_EQ(printer.jobs.size(), 1);
    tabTo(QStringLiteral("BottoneChiudi"));
    key(Qt::Key_Space);
    settle();
    EXPECT_EQ(diario(), nullptr);
}

// --- the focus frame -----------------------------------------------------------------------------

class FocusFrameTest : public AppFixture {
protected:
    // The colour `band` widths to the left of the focused control's left edge, half a band in.
    QColor leftOfFocus(const FocusFrame& frame, double bands)
    {
        QWidget* control = frame.framed();
        QWidget* canvas = control->parentWidget();
        const QImage image = canvas->grab().toImage();
        const double ratio = image.width() / double(canvas->width());
        const QPoint edge = control->geometry().topLeft() + QPoint(0, control->height() / 2);
        const QPoint at(int((edge.x() - bands * frame.band()) * ratio), int(edge.y() * ratio));
        return image.pixelColor(at);
    }
};

TEST_F(FocusFrameTest, FramesTheFocusedControlInTwoBandsThatGrowWithThePage)
{
    withAnyDraws([&] { open(QStringLiteral("Form10")); });
    window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
    auto* maggiore = find<Button>(QStringLiteral("Comando(0)"));
    ASSERT_NE(maggiore, nullptr);
    maggiore->setFocus();
    QCoreApplication::processEvents();
    auto* frame = top()->findChild<FocusFrame*>();
    ASSERT_NE(frame, nullptr);
    int lastBand = 0;
    for (const QSize size : {QSize(1280, 800), QSize(3840, 2160)}) {
        window().resize(size);
        QCoreApplication::processEvents();
        ASSERT_EQ(frame->framed(), maggiore);
        EXPECT_TRUE(frame->isVisible());
        EXPECT_GT(frame->band(), lastBand) << "the frame does not grow with the page";
        lastBand = frame->band();
        // Outside the button: the black band, then the yellow one next to the button.
        EXPECT_EQ(leftOfFocus(*frame, 1.5), FocusFrame::kOuter) << size.width();
        EXPECT_EQ(leftOfFocus(*frame, 0.5), FocusFrame::kInner) << size.width();
    }
    // The frame follows the focus to the next control, and is gone when no control has it.
    QTest::keyClick(maggiore, Qt::Key_Tab);
    EXPECT_EQ(frame->framed(), find<Button>(QStringLiteral("Comando(1)")));
    EXPECT_EQ(frame->framed(), QApplication::focusWidget());
    EXPECT_EQ(leftOfFocus(*frame, 0.5), FocusFrame::kInner);
}

// The teacher's question, and the teacher's PIN while the class diary is on, frame their answer box
// as the pages frame theirs; Tab goes from it through their keys in whiteboard mode, to "OK" and
// "annulla" without; Enter gives the answer, Escape closes the window.
TEST_F(FocusFrameTest, TheTeachersDoorsFrameTheirAnswerBoxAndTakeTheKeyboardAlone)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const bool pin : {false, true})
        for (const bool whiteboard : {false, true}) {
            SCOPED_TRACE(::testing::Message() << (pin ? "FormPin" : "FormDomandaInsegnante") << " " << whiteboard);
            app->settings = Settings(folder.filePath(QStringLiteral("Zelmora.conf")));
            if (pin) {
                ASSERT_TRUE(app->settings.storeValue(Settings::kDiario, true));
                ASSERT_TRUE(TeacherPin(app->settings, clock).choose(QStringLiteral("2468")));
            }
            app->state.Lavagna = whiteboard;
            withAnyDraws([&] { open(QStringLiteral("FormMenu")); });
            window().activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
            if (!pin) {
                random.pushDraw(7, 4, 6);
                random.pushDraw(8, 10, 6);
            }
            // The menu's button, pressed from the keyboard.
            auto* insegnante = find<Button>(QStringLiteral("CommandInsegnante"));
            insegnante->setFocus();
            QTest::keyClick(insegnante, Qt::Key_Space);
            auto* door =
                window().findChild<QDialog*>(pin ? QStringLiteral("FormPin") : QStringLiteral("FormDomandaInsegnante"));
            ASSERT_NE(door, nullptr);
            // The offscreen platform activates a window only when asked once it is shown.
            door->activateWindow();
            ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == door; }, 5000));
            auto* text1 = door->findChild<QLineEdit*>(QStringLiteral("Text1"));
            ASSERT_EQ(QApplication::focusWidget(), text1);
            auto* frame = door->findChild<FocusFrame*>();
            ASSERT_NE(frame, nullptr);
            EXPECT_EQ(frame->framed(), text1);
            EXPECT_TRUE(frame->isVisible());
            EXPECT_EQ(leftOfFocus(*frame, 1.5), FocusFrame::kOuter);
            EXPECT_EQ(leftOfFocus(*frame, 0.5), FocusFrame::kInner);
            QTest::keyClick(text1, Qt::Key_Tab);
            const QString next = whiteboard ? Page::indexed(QStringLiteral("Tasto"), 1) : QStringLiteral("BottoneOK");
            EXPECT_EQ(frame->framed(), door->findChild<QWidget*>(next));
            EXPECT_EQ(QApplication::focusWidget()->objectName(), next);
            if (!whiteboard) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("BottoneAnnulla"));
            }
            // Escape closes the window; the button opens it again, and a right answer typed and
            // given with Enter opens the teacher's window.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            settle();
            EXPECT_EQ(window().findChild<QDialog*>(door->objectName()), nullptr);
            if (!pin) {
                random.pushDraw(7, 4, 6);
                random.pushDraw(8, 10, 6);
            }
            insegnante->setFocus();
            QTest::keyClick(insegnante, Qt::Key_Space);
            door =
                window().findChild<QDialog*>(pin ? QStringLiteral("FormPin") : QStringLiteral("FormDomandaInsegnante"));
            ASSERT_NE(door, nullptr);
            text1 = door->findChild<QLineEdit*>(QStringLiteral("Text1"));
            QTest::keyClicks(text1, pin ? QStringLiteral("2468") : QStringLiteral("56"));
            QTest::keyClick(text1, Qt::Key_Return);
            settle();
            auto* teacher = window().findChild<QDialog*>(QStringLiteral("FormInsegnante"));
            ASSERT_NE(teacher, nullptr);
            teacher->reject();
            app->nav().unload(QStringLiteral("FormMenu"));
            settle();
            QFile::remove(folder.filePath(QStringLiteral("Zelmora.conf")));
        }
}

}   // namespace
