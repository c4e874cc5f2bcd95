// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's pages of the class diary, driven by objectName over the main menu on a diary of
// the test's own. FormClasse makes classes, adds, renames, gives another picture to and removes
// pupils (after a question naming them), refuses a taken picture and a bad name in Italian, and
// stores today's class. FormDiario shows a small class as it stands: the class's cells, a pupil's
// facts (a fact missed in two sessions is missed and to review), the class's facts; prints and
// saves its page as a PDF, writes the answers as CSV, and erases a pupil, a class or everything
// only after asking.
#include "app/DiaryGrid.h"
#include "app/DiaryGridLogic.h"
#include "app/DiaryTeacher.h"
#include "app/ScreenRegistry.h"
#include "screens/DiaryPagesFixture.h"
#include "ui/Printer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>

using namespace zelmora;
using namespace zelmora::testing;

namespace {

// Drives the two pages through their own widgets, then checks the outcome in three places: what
// the page shows, what the diary object returns, and what the settings or database file holds.
// Answers to questions and paths for save dialogs are queued in dialogs before the click that
// needs them, and the messages and print jobs recorded are read after it. The first fixture starts
// from a diary without classes, while the second's SetUp writes a fixed set of sessions from which
// the expected counts, percentages and colours follow. colourOf turns a palette number into a
// QColor, so that cell fills, painted pixels and printed pixels compare directly.
QColor colourOf(diary::Rgb rgb)
{
    // The top byte is alpha: 0x112233 becomes 0xFF112233, fully opaque, as the pixels read back
    // from the grabbed images are.
    return QColor::fromRgb(QRgb(0xFF000000u | rgb));
}

// --- FormClasse ------------------------------------------------------------------------------------

class ClassPageTest : public DiaryPagesFixture {
protected:
    // Finds a child of the open page by objectName and type. The page is asked for at each call,
    // so a lookup after the page is closed and opened again reaches the new widgets.
    template <class T = QWidget>
    T* control(const QString& name)
    {
        T* found = classe() ? classe()->findChild<T*>(name) : nullptr;
        // EXPECT and not ASSERT, because gtest's fatal checks return without a value and this
        // function must return one. A missing widget is reported by name and null goes back to the
        // caller.
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    // A mouse event and not click(), so a disabled button ignores it as it would for the teacher.
    void press(const QString& name) { QTest::mouseClick(control<QAbstractButton>(name), Qt::LeftButton); }
    void typeInto(const QString& name, const QString& text)
    {
        // The old text goes first, then each character arrives as a key press, so the box's own
        // limits apply as they do to real typing.
        auto* box = control<QLineEdit>(name);
        box->clear();
        QTest::keyClicks(box, text);
    }
    // The texts of a list widget from top to bottom, so comparing the result checks the order as
    // well as the names.
    QStringList listed(const QString& list)
    {
        QStringList names;
        auto* widget = control<QListWidget>(list);
        for (int i = 0; i < widget->count(); ++i) names.append(widget->item(i)->text());
        return names;
    }
    void choosePupil(int row) { control<QListWidget>(QStringLiteral("ListaAlunni"))->setCurrentRow(row); }
    // Empty when nothing was shown, so a contains() check fails with a report where last() on an
    // empty list would be undefined.
    QString lastMessage() const { return dialogs.shown.isEmpty() ? QString() : dialogs.shown.last().text; }
    QVariant storedToday() const
    {
        // Reads the user's settings file through a QSettings of its own, independent of
        // app->settings, so a value held only in the app's object would not pass.
        return QSettings(folder.filePath(QStringLiteral("user/Zelmora.conf")), QSettings::IniFormat)
            .value(Settings::kClasseDiOggi);
    }
};

// One story in which each step needs the one before: Luca holds picture 3, Sara takes 4 and then
// moves to 9, and the state of the picture buttons must follow each change.
TEST_F(ClassPageTest, AddsRenamesRepicturesAndRemovesPupils)
{
    openClasse();
    typeInto(QStringLiteral("TextNomeClasse"), QStringLiteral("1A"));
    press(QStringLiteral("BottoneNuovaClasse"));
    // Fatal, because front() on the next line needs at least one class.
    ASSERT_EQ(diary.classes().size(), 1);
    const qint64 classId = diary.classes().front().id;
    EXPECT_EQ(listed(QStringLiteral("ListaClassi")), QStringList{QStringLiteral("1A")});
    EXPECT_EQ(classe()->shownClass(), classId);

    typeInto(QStringLiteral("TextNomeAlunno"), QStringLiteral("Luca"));
    press(QStringLiteral("Figura(3)"));
    press(QStringLiteral("BottoneAggiungi"));
    typeInto(QStringLiteral("TextNomeAlunno"), QStringLiteral("Sara"));
    // Luca's picture is taken: shown so, and it cannot be chosen.
    auto* taken = control<QAbstractButton>(QStringLiteral("Figura(3)"));
    // The name Sara is already typed here, so the missing picture is the only reason left for the
    // refusal below.
    EXPECT_FALSE(taken->isEnabled());
    EXPECT_TRUE(taken->accessibleName().contains(QStringLiteral("Luca"))) << taken->accessibleName().toStdString();
    QTest::mouseClick(taken, Qt::LeftButton);
    // -1 means no picture chosen. It also shows that the choice of 3 made for Luca did not stay
    // behind after he was added.
    EXPECT_EQ(classe()->chosenPicture(), -1);
    press(QStringLiteral("BottoneAggiungi"));
    EXPECT_EQ(diary.pupils(classId).size(), 1) << "a pupil added without a picture";
    EXPECT_TRUE(lastMessage().contains(QStringLiteral("figure libere"))) << lastMessage().toStdString();
    // The name is not typed again: the refused attempt left "Sara" in the box, and a free picture
    // is all that the second press needs.
    press(QStringLiteral("Figura(4)"));
    press(QStringLiteral("BottoneAggiungi"));
    EXPECT_EQ(listed(QStringLiteral("ListaAlunni")), (QStringList{QStringLiteral("Luca"), QStringLiteral("Sara")}));

    // Sara, chosen from the list, is renamed and takes another picture.
    choosePupil(1);
    // Choosing a row fills the name box and the picture choice from that pupil, which is what the
    // rename and picture buttons then work from.
    EXPECT_EQ(control<QLineEdit>(QStringLiteral("TextNomeAlunno"))->text(), QStringLiteral("Sara"));
    EXPECT_EQ(classe()->chosenPicture(), 4);
    EXPECT_TRUE(control<QAbstractButton>(QStringLiteral("Figura(4)"))->isEnabled()) << "her own picture";
    // Two spaces are typed inside the name, and one is expected back below: "Sara  B." is stored
    // as "Sara B.".
    typeInto(QStringLiteral("TextNomeAlunno"), QStringLiteral("Sara  B."));
    press(QStringLiteral("BottoneRinomina"));
    // The rename must leave Sara chosen, since the new picture is applied without picking her in
    // the list again.
    press(QStringLiteral("Figura(9)"));
    press(QStringLiteral("BottoneFigura"));
    // Read again from the diary, since the checks are on what was stored and not on what the page
    // displays.
    QList<diary::Pupil> pupils = diary.pupils(classId);
    ASSERT_EQ(pupils.size(), 2);
    EXPECT_EQ(pupils[1].name, QStringLiteral("Sara B."));
    EXPECT_EQ(pupils[1].picture, 9);
    EXPECT_EQ(classe()->chosenPupil(), pupils[1].id);
    // Luca's picture stays his: Sara cannot take it.
    EXPECT_FALSE(control<QAbstractButton>(QStringLiteral("Figura(3)"))->isEnabled());
    EXPECT_TRUE(control<QAbstractButton>(QStringLiteral("Figura(4)"))->isEnabled()) << "Sara's old picture is free";

    // Removing asks first, naming the pupil; No keeps him.
    choosePupil(0);
    // The answer is set before the press, because the question is asked and answered while the
    // click is being handled.
    dialogs.answer(false);
    press(QStringLiteral("BottoneRimuovi"));
    ASSERT_FALSE(dialogs.shown.isEmpty());
    EXPECT_TRUE(dialogs.shown.last().question);
    EXPECT_TRUE(lastMessage().contains(QStringLiteral("Luca"))) << lastMessage().toStdString();
    EXPECT_TRUE(lastMessage().contains(QStringLiteral("1A"))) << lastMessage().toStdString();
    // Both pupils are still there after No. The same press after Yes leaves one, so the answer
    // alone makes the difference.
    EXPECT_EQ(diary.pupils(classId).size(), 2);
    dialogs.answer(true);
    press(QStringLiteral("BottoneRimuovi"));
    pupils = diary.pupils(classId);
    ASSERT_EQ(pupils.size(), 1);
    EXPECT_EQ(pupils[0].name, QStringLiteral("Sara B."));
    EXPECT_EQ(listed(QStringLiteral("ListaAlunni")), QStringList{QStringLiteral("Sara B.")});
    EXPECT_TRUE(control<QAbstractButton>(QStringLiteral("Figura(3)"))->isEnabled()) << "Luca's picture is free again";
    EXPECT_FALSE(dialogs.ranDry);
}

TEST_F(ClassPageTest, RefusesABadNameInPlainItalian)
{
    // Put into the diary before the page opens, so that "1A" is already taken when it is typed in
    // the second case.
    const qint64 classId = addClass(QStringLiteral("1A"));
    openClasse();
    // A row is one attempt: the box to type in, the text, the button to press and a piece of the
    // message expected.
    struct Case {
        const char* box;
        const char* typed;
        const char* button;
        const char* said;   // part of the message
    };
    const Case cases[] = {
        {"TextNomeClasse", "   ", "BottoneNuovaClasse", "vuoto"},
        {"TextNomeClasse", "1A", "BottoneNuovaClasse", "C'\u00e8 gi\u00e0 una classe"},
        {"TextNomeAlunno", "  ", "BottoneAggiungi", "vuoto"},
    };
    for (const Case& c : cases) {
        // The count is taken before each attempt because two rows expect the same word: without
        // it, a silent third attempt could pass on an older message.
        const int before = int(dialogs.shown.size());
        // The object names are plain ASCII, while typed and said go through fromUtf8 because the
        // expected message holds accented letters.
        typeInto(QString::fromLatin1(c.box), QString::fromUtf8(c.typed));
        press(QString::fromLatin1(c.button));
        ASSERT_EQ(dialogs.shown.size(), before + 1) << c.typed;
        EXPECT_TRUE(lastMessage().contains(QString::fromUtf8(c.said))) << lastMessage().toStdString();
    }
    // The one class is the one made at the start. In the pupil case no picture is chosen either,
    // yet the single message is about the empty name.
    EXPECT_EQ(diary.classes().size(), 1);
    EXPECT_TRUE(diary.pupils(classId).isEmpty());
    // A pupil's name holds 20 characters at most: the box takes no more.
    typeInto(QStringLiteral("TextNomeAlunno"), QStringLiteral("Massimiliano Maria Giuseppe"));
    // The text typed has 27 characters, so the last seven are dropped and "Massimiliano Maria G"
    // stays.
    EXPECT_EQ(control<QLineEdit>(QStringLiteral("TextNomeAlunno"))->text().size(), diary::Diary::kMostPupilName);
    // The refusal the diary gives for a name too long is said in words too.
    EXPECT_TRUE(refusal(diary::Change::NameTooLong).contains(QStringLiteral("20")));
}

TEST_F(ClassPageTest, StoresTodaysClass)
{
    openClasse();
    typeInto(QStringLiteral("TextNomeClasse"), QStringLiteral("1A"));
    press(QStringLiteral("BottoneNuovaClasse"));
    typeInto(QStringLiteral("TextNomeClasse"), QStringLiteral("1B"));
    press(QStringLiteral("BottoneNuovaClasse"));
    const QList<diary::ClassInfo> classes = diary.classes();
    // Fatal, since both elements are used by index below.
    ASSERT_EQ(classes.size(), 2);
    // The first class made is today's.
    EXPECT_EQ(storedToday().toLongLong(), classes[0].id);
    auto* combo = control<QComboBox>(QStringLiteral("ComboClasse"));
    const int second = combo->findText(QStringLiteral("1B"));
    ASSERT_GE(second, 0);
    combo->setCurrentIndex(second);
    // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user, so
    // the test emits it to stand for the teacher's pick.
    emit combo->activated(second);
    EXPECT_EQ(storedToday().toLongLong(), classes[1].id);
    // The app's settings object must agree with the file, or pages reading the setting later in
    // the same run would see another class.
    EXPECT_EQ(app->settings.value(Settings::kClasseDiOggi).toLongLong(), classes[1].id);
    // Opened again, the page shows it chosen.
    classe()->accept();
    // The combo pointer above belongs to the page being closed. After this the combo is looked up
    // afresh.
    settle();
    openClasse();
    EXPECT_EQ(control<QComboBox>(QStringLiteral("ComboClasse"))->currentText(), QStringLiteral("1B"));
    EXPECT_EQ(classe()->shownClass(), classes[1].id);
}

TEST_F(ClassPageTest, TellsTheTeacherWhenTodaysClassCannotBeStored)
{
    const qint64 classId = addClass(QStringLiteral("1A"));
    // Replaced before the page opens, so that the choice made on it goes to a file that cannot be
    // written.
    app->settings = Settings(unwritableSettingsFile(), folder.filePath(QStringLiteral("system/Zelmora.conf")));
    openClasse();
    auto* combo = control<QComboBox>(QStringLiteral("ComboClasse"));
    // The combo keeps the class id as item data, so the entry is found without relying on its text
    // or position.
    const int index = combo->findData(classId);
    combo->setCurrentIndex(index);
    emit combo->activated(index);
    // Exactly one message: none on opening the page, and one for the choice that failed.
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_TRUE(dialogs.shown.last().text.contains(QStringLiteral("classe di oggi")))
        << dialogs.shown.last().text.toStdString();
}

// --- FormDiario ------------------------------------------------------------------------------------

class DiaryPageTest : public DiaryPagesFixture {
protected:
    void SetUp() override
    {
        // The base comes first, since addClass, addPupil and session work on what it sets up.
        DiaryPagesFixture::SetUp();
        classId = addClass(QStringLiteral("1A"));
        anna = addPupil(classId, QStringLiteral("Anna"), 0);
        bruno = addPupil(classId, QStringLiteral("Bruno"), 1);
        // Anna: 8+5 missed in two sessions, 3+4 right in three, 2+2 right once; on Form21, ten
        // questions over three days, eight right at the first try. 13-6 missed once on Form26.
        const QString f21 = QStringLiteral("Form21");
        // The last argument counts days back from today. The sessions hold 4 + 4 + 2 = 10
        // questions and 8+5 is wrong twice, so 8 of 10 gives the 80% checked later; the sums met
        // once only fill up the count.
        session(anna, f21, {{"8+5", false}, {"3+4", true}, {"2+2", true}, {"1+1", true}}, 2);
        session(anna, f21, {{"8+5", false}, {"3+4", true}, {"5+5", true}, {"6+1", true}}, 1);
        session(anna, f21, {{"3+4", true}, {"9+1", true}}, 0);
        session(anna, QStringLiteral("Form26"), {{"13-6", false}}, 0);
        // Stored before any page opens, because the diary page starts on today's class.
        ASSERT_EQ(app->settings.storeValue(Settings::kClasseDiOggi, classId), true);
    }
    template <class T = QWidget>
    T* control(const QString& name)
    {
        T* found = diario() ? diario()->findChild<T*>(name) : nullptr;
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    void press(const QString& name) { QTest::mouseClick(control<QAbstractButton>(name), Qt::LeftButton); }
    DiaryGrid* grid(const QString& name) { return control<DiaryGrid>(name); }
    // The colour painted a little inside a cell's corner (clear of the ring).
    QColor painted(DiaryGrid* grid, int row, int column)
    {
        // On a high-density screen the grabbed image has more pixels than the widget has units.
        // With a widget 300 wide and an image 600 wide the ratio is 2, and the point (40, 20) is
        // read at pixel (80, 40).
        const QImage image = grid->grab().toImage();
        const QRect cell = grid->cellRect(row, column);
        const double ratio = image.width() / double(grid->width());
        const QPoint at = cell.topLeft() + QPoint(cell.width() / 5, cell.height() / 5);
        return image.pixelColor(int(at.x() * ratio), int(at.y() * ratio));
    }
    // A screen's column is its rank among the registry rows that have a menu entry; the others are
    // passed over without counting. Gives -1 for a screen that is not in the menu.
    static int column(const QString& screen)
    {
        int c = 0;
        for (const ScreenRow& row : screenRegistry()) {
            if (!row.menu) continue;
            if (QString::fromLatin1(row.name) == screen) return c;
            ++c;
        }
        return -1;
    }
    // Matches only the start of an entry, so the caller need not know the rest of its wording.
    // Reports a failure when no entry fits, and leaves the choice as it was.
    void chooseErase(const QString& startsWith)
    {
        auto* combo = control<QComboBox>(QStringLiteral("ComboCancella"));
        for (int i = 0; i < combo->count(); ++i)
            if (combo->itemText(i).startsWith(startsWith)) {
                combo->setCurrentIndex(i);
                return;
            }
        ADD_FAILURE() << "no choice " << startsWith.toStdString();
    }
    // Counts the stored answers over a second connection straight to the database file, so rows
    // left behind by an erased pupil show up even when the diary no longer lists her. Gives -1 if
    // the file cannot be opened or queried.
    int answerRows()
    {
        int rows = -1;
        {
            // The inner block ends the life of the handle and the query before removeDatabase,
            // which Qt requires to be called with no open use of the connection.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("conteggio"));
            db.setDatabaseName(diaryPath());
            if (db.open()) {
                QSqlQuery query(QStringLiteral("SELECT COUNT(*) FROM risposte"), db);
                if (query.next()) rows = query.value(0).toInt();
            }
        }
        QSqlDatabase::removeDatabase(QStringLiteral("conteggio"));
        return rows;
    }

    // Ids set in SetUp. Zero means none, as shownClass() gives once no class is left.
    qint64 classId = 0;
    qint64 anna = 0;
    qint64 bruno = 0;
};

TEST_F(DiaryPageTest, TheClassPageColoursEachPupilsExercises)
{
    openDiario();
    EXPECT_EQ(diario()->shownClass(), classId) << "today's class first";
    DiaryGrid* classGrid = grid(QStringLiteral("GrigliaClasse"));
    ASSERT_TRUE(classGrid->isVisible());
    ASSERT_EQ(classGrid->rowCount(), 2);
    // The same rule as column(): menu rows only. Exercises take columns 0 to exercises - 1, so the
    // index exercises is the last-day column.
    const int exercises = int(std::count_if(screenRegistry().begin(), screenRegistry().end(),
                                            [](const ScreenRow& row) { return bool(row.menu); }));
    EXPECT_EQ(classGrid->columnCount(), exercises + 1) << "an exercise a column, and the last day";
    const int f21 = column(QStringLiteral("Form21"));
    const int f26 = column(QStringLiteral("Form26"));
    // Anna: ten questions, eight right at the first try (80%); one on Form26, too few to judge.
    const GridCell* annas = classGrid->cellAt(0, f21);
    ASSERT_NE(annas, nullptr);
    EXPECT_EQ(annas->fill, colourOf(diary::practiceColour(diary::Practice::Media)));
    // The fill is what the cell was told to be and the pixel is what was drawn; both are checked,
    // since either could be wrong alone.
    EXPECT_EQ(painted(classGrid, 0, f21), annas->fill);
    EXPECT_EQ(classGrid->cellAt(0, f26)->fill, colourOf(diary::practiceColour(diary::Practice::Poca)));
    EXPECT_EQ(classGrid->cellAt(1, f21)->fill, colourOf(diary::practiceColour(diary::Practice::Nessuna)));
    EXPECT_TRUE(annas->spoken.contains(QStringLiteral("3 giorni, 10 domande, 80%"))) << annas->spoken.toStdString();
    // The same figures as the spoken text in short form, one to a line: 3 days, 10 questions, 80%.
    EXPECT_EQ(annas->numbers.first(), QStringLiteral("3 g\n10 d\n80%"));
    const GridCell* lastDay = classGrid->cellAt(0, exercises);
    EXPECT_EQ(lastDay->numbers.first(), QDate::currentDate().toString(QStringLiteral("dd/MM")));
    // Bruno has no sessions, so there is no last day to write.
    EXPECT_EQ(classGrid->cellAt(1, exercises)->numbers.first(), QStringLiteral("-"));

    // The numbers come on demand; a cell chosen is told in words.
    EXPECT_FALSE(classGrid->showsNumbers());
    const QRect cell = classGrid->cellRect(0, f21);
    // Taken before the box is ticked. The cell is chosen only after both pictures, so the choice
    // cannot be what makes them differ.
    const QImage bare = classGrid->grab(cell).toImage();
    control<QCheckBox>(QStringLiteral("CheckNumeri"))->click();
    EXPECT_TRUE(classGrid->showsNumbers());
    EXPECT_NE(classGrid->grab(cell).toImage(), bare) << "no number written in the cell";
    ASSERT_TRUE(classGrid->choose(0, f21));
    // The label and the accessible description carry the same sentence, so a screen reader tells
    // what the page shows.
    EXPECT_EQ(control<QLabel>(QStringLiteral("EtichettaCella"))->text(), annas->spoken);
    EXPECT_EQ(classGrid->accessibleDescription(), annas->spoken);
}

TEST_F(DiaryPageTest, APupilsPageShowsAFactMissedTwiceAsMissedAndToReview)
{
    openDiario();
    control<QRadioButton>(QStringLiteral("OptionVista(1)"))->click();
    ASSERT_EQ(diario()->vista(), FormDiario::Vista::Alunno);
    EXPECT_EQ(diario()->shownPupil(), anna);
    DiaryGrid* additions = grid(QStringLiteral("GrigliaAddizioni"));
    DiaryGrid* subtractions = grid(QStringLiteral("GrigliaSottrazioni"));
    EXPECT_FALSE(grid(QStringLiteral("GrigliaClasse"))->isVisible());
    // Row and column are the two numbers of the fact: 0 to 10 for the first addend, and 0 to 20
    // for the number subtracted from.
    ASSERT_EQ(additions->rowCount(), 11);
    ASSERT_EQ(subtractions->rowCount(), 21);
    using diary::Mastery;
    struct Case {
        DiaryGrid* grid;
        int row, column;
        Mastery level;
        bool review;
    };
    // The levels follow from SetUp: 3+4 right in three sessions is known, 2+2 right once is still
    // being learned, and one miss is enough for the missed colour. The review mark needs a miss in
    // two sessions, which only 8+5 has.
    const Case cases[] = {
        {additions, 8, 5, Mastery::Sbagliato, true},
        {additions, 5, 8, Mastery::NonIncontrato, false},   // 5+8 is a fact of its own
        {additions, 3, 4, Mastery::Conosciuto, false},
        {additions, 2, 2, Mastery::InApprendimento, false},
        {additions, 7, 7, Mastery::NonIncontrato, false},
        {subtractions, 13, 6, Mastery::Sbagliato, false},   // missed once only
        {subtractions, 20, 20, Mastery::NonIncontrato, false},
    };
    for (const Case& c : cases) {
        const GridCell* cell = c.grid->cellAt(c.row, c.column);
        ASSERT_NE(cell, nullptr) << c.row << "," << c.column;
        EXPECT_EQ(cell->fill, colourOf(diary::masteryColour(c.level))) << c.row << "," << c.column;
        EXPECT_EQ(painted(c.grid, c.row, c.column), cell->fill) << c.row << "," << c.column;
        EXPECT_EQ(cell->marked, c.review) << c.row << "," << c.column;
    }
    // Row 6, column 13 would be 6 - 13 = -7, so the grid holds no cell there and cellAt gives
    // null.
    EXPECT_EQ(subtractions->cellAt(6, 13), nullptr) << "no subtraction below zero";
    EXPECT_EQ(additions->cellAt(8, 5)->spoken, QStringLiteral("8 + 5: sbagliato, da ripassare"));
    EXPECT_EQ(control<QPlainTextEdit>(QStringLiteral("TestoRipasso"))->toPlainText(),
              QStringLiteral("Da ripassare:\n8+5"));
    const QString done = control<QPlainTextEdit>(QStringLiteral("TestoEsercizi"))->toPlainText();
    EXPECT_TRUE(done.contains(QStringLiteral("3 giorni, 10 domande, 80%"))) << done.toStdString();
    // The legend says every colour in words.
    QStringList words;
    for (const DiaryLegend::Entry& entry : control<DiaryLegend>(QStringLiteral("Legenda"))->entries())
        words.append(entry.words);
    // Four colours and the ring, in this order. A level added to the palette needs its words here
    // too.
    EXPECT_EQ(words, (QStringList{QStringLiteral("non ancora incontrato"), QStringLiteral("sbagliato"),
                                  QStringLiteral("da imparare ancora"), QStringLiteral("conosciuto"),
                                  QStringLiteral("cerchio: da ripassare")}));

    // Bruno has met nothing.
    auto* pupils = control<QComboBox>(QStringLiteral("ComboAlunno"));
    const int brunoAt = pupils->findData(bruno);
    pupils->setCurrentIndex(brunoAt);
    emit pupils->activated(brunoAt);
    EXPECT_EQ(diario()->shownPupil(), bruno);
    // The grid pointer taken for Anna is still used: changing pupil refills the same grid.
    EXPECT_EQ(additions->cellAt(8, 5)->fill, colourOf(diary::masteryColour(Mastery::NonIncontrato)));
    EXPECT_FALSE(additions->cellAt(8, 5)->marked);
}

// Bruno's sessions fall two, one and no days ago, which brings both of his facts to known, as
// three right sessions did for Anna's 3+4.
TEST_F(DiaryPageTest, TheClassFactsTakeTheLevelMostPupilsHold)
{
    // Bruno knows 3+4 too: with Anna, the whole class.
    for (int i = 0; i < 3; ++i) session(bruno, QStringLiteral("Form21"), {{"3+4", true}, {"8+5", true}}, 2 - i);
    openDiario();
    control<QRadioButton>(QStringLiteral("OptionVista(2)"))->click();
    DiaryGrid* additions = grid(QStringLiteral("GrigliaAddizioni"));
    using diary::Mastery;
    EXPECT_EQ(additions->cellAt(3, 4)->fill, colourOf(diary::masteryColour(Mastery::Conosciuto)));
    // The percentage is the share of pupils at the level shown: two of two here, and one of two,
    // 50%, for 8+5.
    EXPECT_EQ(additions->cellAt(3, 4)->numbers, QStringList{QStringLiteral("100%")});
    // 8+5: Anna missed it, Bruno knows it: a tie goes to the one to hear of first.
    EXPECT_EQ(additions->cellAt(8, 5)->fill, colourOf(diary::masteryColour(Mastery::Sbagliato)));
    // One pupil who has to review is enough to mark the class's cell, even though the other knows
    // the fact.
    EXPECT_TRUE(additions->cellAt(8, 5)->marked);
    EXPECT_EQ(additions->cellAt(8, 5)->numbers, QStringList{QStringLiteral("50%")});
    EXPECT_EQ(additions->cellAt(2, 2)->fill, colourOf(diary::masteryColour(Mastery::InApprendimento)))
        << "one learning, one never met: learning first";
    EXPECT_EQ(additions->cellAt(9, 9)->fill, colourOf(diary::masteryColour(Mastery::NonIncontrato)));
    EXPECT_TRUE(control<QPlainTextEdit>(QStringLiteral("TestoRipasso"))
                    ->toPlainText()
                    .contains(QStringLiteral("8+5 (1 alunni)")));
}

TEST_F(DiaryPageTest, PrintsAndSavesThePageShown)
{
    // The fixture's printer records the jobs. Given a QtPrinter as its PDF writer, it also
    // produces a real file, which is opened further down.
    QtPrinter pdfs(dialogs);
    printer.pdfWriter = &pdfs;
    openDiario();
    control<QRadioButton>(QStringLiteral("OptionVista(1)"))->click();
    press(QStringLiteral("BottoneStampa"));
    ASSERT_EQ(printer.jobs.size(), 1);
    EXPECT_EQ(printer.targets[0].kind, PrintTarget::Kind::DefaultPrinter);
    const PrintJob& job = printer.jobs[0];
    ASSERT_NE(job.widget, nullptr);
    // The foot is a callable taking the page and the page count, so it is checked for being set
    // before it is called.
    ASSERT_TRUE(bool(job.foot));
    EXPECT_TRUE(job.foot(1, 1).endsWith(QStringLiteral("pagina 1 di 1"))) << job.foot(1, 1).toStdString();
    // The page: black on white, wider than tall, with the pupil's name and her missed fact's colour.
    const QImage page = printer.pages[0];
    EXPECT_GT(page.width(), page.height());
    // A point close to the corner lies in the margin, where only the paper's own colour can be.
    EXPECT_EQ(page.pixelColor(2, 2), QColor(Qt::white));
    // Without a name findChild gives the first label it meets, so the title has to be the first
    // label of the paper.
    auto* title = diario()->paper()->findChild<QLabel*>();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), QStringLiteral("Anna, classe 1A"));
    const QColor missed = colourOf(diary::masteryColour(diary::Mastery::Sbagliato));
    bool found = false;
    // Looks at every second pixel both ways and stops at the first match. A patch of 2 by 2 pixels
    // or more always covers one of the points looked at.
    for (int y = 0; y < page.height() && !found; y += 2)
        for (int x = 0; x < page.width() && !found; x += 2) found = page.pixelColor(x, y) == missed;
    EXPECT_TRUE(found) << "the missed fact is not on the page";

    // The class's page, as a PDF where the teacher chooses.
    control<QRadioButton>(QStringLiteral("OptionVista(0)"))->click();
    const QString pdf = folder.filePath(QStringLiteral("classe.pdf"));
    // Queued before the press, since the save dialog takes its path while the click is handled.
    dialogs.savePaths.append(pdf);
    press(QStringLiteral("BottonePDF"));
    ASSERT_EQ(printer.jobs.size(), 2);
    EXPECT_EQ(printer.targets[1].kind, PrintTarget::Kind::PdfFile);
    // The suggested name is built from the view, the class in small letters and today's date with
    // the year first: 1A gives "diario-classe-1a-" and then the date.
    EXPECT_TRUE(dialogs.suggestedPaths.last().endsWith(
        QStringLiteral("diario-classe-1a-%1.pdf").arg(QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")))))
        << dialogs.suggestedPaths.last().toStdString();
    QFile written(pdf);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // Every PDF file opens with these five bytes, so this tells a real document from an empty or
    // foreign file.
    EXPECT_TRUE(written.read(5) == "%PDF-");
    EXPECT_EQ(diario()->paper()->findChild<QLabel*>()->text(), QStringLiteral("Classe 1A: gli esercizi"));
    EXPECT_FALSE(dialogs.ranDry);
}

TEST_F(DiaryPageTest, WritesThePupilsOrTheClasssAnswersAsCsv)
{
    // Gives Bruno one answer, so that the class's file differs from Anna's: 4 + 4 + 2 + 1 = 11 for
    // her, 12 for both.
    session(bruno, QStringLiteral("Form21"), {{"4+4", true}});
    openDiario();
    const QString header =
        QStringLiteral("classe,alunno,sessione,esercizio,fatto,giusta_subito,risposte,secondi,quando,id");
    struct Case {
        int vista;
        const char* file;
        int answers;
        const char* pupils;
    };
    const Case cases[] = {{1, "anna.csv", 11, "Anna"}, {0, "classe.csv", 12, "Anna Bruno"}};
    for (const Case& c : cases) {
        control<QRadioButton>(Page::indexed(QStringLiteral("OptionVista"), c.vista))->click();
        const QString path = folder.filePath(QString::fromLatin1(c.file));
        dialogs.savePaths.append(path);
        press(QStringLiteral("BottoneCSV"));
        EXPECT_EQ(dialogs.saveFilters.last(), QStringLiteral("CSV (*.csv)"));
        EXPECT_TRUE(dialogs.suggestedPaths.last().endsWith(QStringLiteral(".csv")));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << c.file;
        // Lines end in CR LF, as is usual for CSV. The last one ends so too, and SkipEmptyParts
        // drops the empty piece after it.
        const QStringList lines = QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        ASSERT_EQ(lines.size(), c.answers + 1) << c.file;
        EXPECT_EQ(lines[0], header);
        QStringList names;
        for (const QString& line : lines.mid(1)) {
            // A plain split is enough as long as no field holds a comma, and none of this test's
            // data does. The check for 10 fields would catch one that did.
            const QStringList fields = line.split(QLatin1Char(','));
            ASSERT_EQ(fields.size(), 10) << line.toStdString();
            EXPECT_EQ(fields[0], QStringLiteral("1A"));
            // Each name is kept at its first appearance, so "Anna Bruno" also checks that Anna's
            // answers come before Bruno's.
            if (!names.contains(fields[1])) names.append(fields[1]);
        }
        EXPECT_EQ(names.join(QLatin1Char(' ')), QString::fromLatin1(c.pupils));
    }
    EXPECT_FALSE(dialogs.ranDry);
}

TEST_F(DiaryPageTest, ErasesAPupilAClassOrEverythingOnlyAfterAsking)
{
    // A second class with one answer, which must outlive the erasing of Anna and of 1A.
    const qint64 other = addClass(QStringLiteral("1B"));
    const qint64 carlo = addPupil(other, QStringLiteral("Carlo"), 2);
    session(carlo, QStringLiteral("Form21"), {{"1+2", false}});
    openDiario();
    control<QRadioButton>(QStringLiteral("OptionVista(1)"))->click();
    // Eleven answers of Anna's and one of Carlo's. Bruno has none here.
    ASSERT_EQ(answerRows(), 12);

    // A pupil: No keeps her, Yes erases her and her answers.
    chooseErase(QStringLiteral("l'alunno"));
    dialogs.answer(false);
    press(QStringLiteral("BottoneCancella"));
    ASSERT_FALSE(dialogs.shown.isEmpty());
    EXPECT_TRUE(dialogs.shown.last().question);
    EXPECT_TRUE(dialogs.shown.last().text.contains(QStringLiteral("Anna"))) << dialogs.shown.last().text.toStdString();
    EXPECT_TRUE(diary.findPupil(anna).has_value());
    dialogs.answer(true);
    press(QStringLiteral("BottoneCancella"));
    EXPECT_FALSE(diary.findPupil(anna).has_value());
    // The one left is Carlo's. Had only the pupil gone and not her answers, the count would still
    // be 12.
    EXPECT_EQ(answerRows(), 1) << "Anna's answers are left";
    EXPECT_EQ(control<QComboBox>(QStringLiteral("ComboAlunno"))->findText(QStringLiteral("Anna")), -1);

    // A class: the one shown, today's, named in the question; no class is today's after it.
    chooseErase(QStringLiteral("la classe"));
    dialogs.answer(true);
    press(QStringLiteral("BottoneCancella"));
    EXPECT_TRUE(dialogs.shown.last().text.contains(QStringLiteral("1A"))) << dialogs.shown.last().text.toStdString();
    EXPECT_FALSE(diary.findClass(classId).has_value());
    // Erasing a class takes its pupils with it, and Bruno was the last one in 1A.
    EXPECT_FALSE(diary.findPupil(bruno).has_value());
    // The setting must go with the class, or it would keep the id of a class that no longer
    // exists.
    EXPECT_FALSE(app->settings.value(Settings::kClasseDiOggi).isValid());
    // The page moves on to the class that remains and does not stay on the erased one.
    EXPECT_EQ(diario()->shownClass(), other);

    // Everything, at the end of the year: every class named.
    chooseErase(QStringLiteral("tutto"));
    dialogs.answer(false);
    press(QStringLiteral("BottoneCancella"));
    EXPECT_TRUE(dialogs.shown.last().text.contains(QStringLiteral("1B"))) << dialogs.shown.last().text.toStdString();
    // After No, 1B is still there. Only the second press, answered Yes, empties the diary.
    EXPECT_EQ(diary.classes().size(), 1);
    dialogs.answer(true);
    press(QStringLiteral("BottoneCancella"));
    EXPECT_TRUE(diary.classes().isEmpty());
    EXPECT_EQ(answerRows(), 0);
    // With no class left the page must still stand, showing none and offering nothing to erase.
    EXPECT_EQ(diario()->shownClass(), 0);
    EXPECT_EQ(control<QComboBox>(QStringLiteral("ComboCancella"))->count(), 0) << "nothing left to erase";
    EXPECT_FALSE(dialogs.ranDry);
}

}   // namespace
