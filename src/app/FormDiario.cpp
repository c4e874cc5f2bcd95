// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/FormDiario.h"

#include "app/DiaryGrid.h"
#include "app/DiaryGridLogic.h"
#include "app/DiaryTeacher.h"
#include "app/ScreenRegistry.h"
#include "base/App.h"
#include "base/Page.h"
#include "exercises/SummaryText.h"
#include "ui/AccessibleNames.h"
#include "ui/Button.h"
#include "ui/DialogScale.h"
#include "ui/FocusFrame.h"
#include "ui/OptionButton.h"
#include "ui/PrintAndTell.h"
#include "ui/PupilPictures.h"
#include "ui/TabOrder.h"
#include "worksheets/SheetOutput.h"
#include "worksheets/generators/SheetFooter.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>

namespace zelmora {

namespace {

using diary::FactTable;
using diary::Mastery;

// Shows the class diary in three views (the class's practice, one pupil, the class's facts) and
// prints, exports or erases what is chosen. What the diary returns is turned into a GridContent by
// plain functions, and that content is applied either to the grids on screen or to those of the
// paper page, so both are made by the same rules. classId_, pupilId_ and vista_ say what is shown,
// and refresh() rereads the diary for them. A change of class runs down a chain: fillClasses()
// settles the class, fillPupils() the pupil, then refresh() fills the view. build() has to come
// first, since every later step uses its controls.
constexpr QSize kDesign{9660, 6450};
const FontSpec kHeadingFont{QStringLiteral("Arial"), 10, true};
const FontSpec kTextFont{QStringLiteral("Arial"), 9, false};
const FontSpec kChoiceFont{QStringLiteral("Arial"), 10, true};
const FontSpec kButtonFont{QStringLiteral("Arial"), 10, true};

// Twips, like the design size. The content ends at 240 + 9180 = 9420, which leaves the same 240
// free at the right of 9660; the subtractions end there too (5950 + 3470).
constexpr int kLeft = 240;
constexpr int kWidth = 9180;
constexpr int kContentTop = 700;
// Lies over the same area as the texts and fact tables below, so the two groups must not be
// visible together; mostra() switches between them. Both end at 4800, just above the cell's words
// at 4880.
constexpr QRect kClassGrid{kLeft, kContentTop, kWidth, 4100};
constexpr QRect kExercises{kLeft, kContentTop, 2900, 2300};
constexpr QRect kReview{kLeft, 3100, 2900, 1700};
constexpr QRect kAdditionsTitle{3300, kContentTop, 2500, 280};
constexpr QRect kAdditions{3300, 1000, 2500, 2600};
constexpr QRect kSubtractionsTitle{5950, kContentTop, 3470, 280};
constexpr QRect kSubtractions{5950, 1000, 3470, 3800};
constexpr QRect kCellWords{kLeft, 4880, kWidth, 300};
constexpr QRect kLegend{kLeft, 5220, kWidth, 330};
// The row ends at 5640 + 600 = 6240, inside the design height of 6450.
constexpr int kButtonsTop = 5640;
constexpr int kButtonHeight = 600;

// The printed page: a sheet of A4 turned, in twips, black on white.
constexpr QSize kPaper{16838, 11906};
const FontSpec kPaperTitle{QStringLiteral("Arial"), 20, true};
const FontSpec kPaperHeading{QStringLiteral("Arial"), 12, true};
const FontSpec kPaperText{QStringLiteral("Arial"), 10, false};

// Shares of a fact table the heads take: a cell's worth each way.
constexpr double kClassHeadLeft = 0.17;
constexpr double kClassHeadTop = 0.3;

// Joins a screen to its spoken name: `screen` is the key findExercise() looks for in the diary's
// summaries, while `name` is only for reading. A screen spelled otherwise than in the diary would
// show as never done.
struct Exercise {
    QString screen;   // "Form21", as the diary keeps it
    QString name;     // as the main menu says it
};

// The exercises of the main menu, in menu order.
QList<Exercise> menuExercises()
{
    // Screens without a menu entry are passed over, so practice recorded for one of them appears
    // neither in the class grid nor in the exercise text, and does not count for a pupil's last
    // day.
    QList<Exercise> exercises;
    for (const ScreenRow& row : screenRegistry())
        if (row.menu) exercises.append({QString::fromLatin1(row.name), spokenName(*row.menu)});
    return exercises;
}

// For the free functions of this file, which have no QObject::tr of their own. The context is the
// class's full name and has to follow it if the class is renamed, or the translations are no
// longer found.
QString tr(const char* text)
{
    return QCoreApplication::translate("zelmora::FormDiario", text);
}

QString dayOf(const QDate& day)
{
    // A null date gives an empty text.
    return day.isValid() ? day.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

// "3 giorni, 40 domande, 85% giuste al primo tentativo, l'ultima volta il 12/03/2025".
QString practiceWords(const diary::ExerciseSummary& done)
{
    return tr("%1 giorni, %2 domande, %3% giuste al primo tentativo, l'ultima volta il %4")
        .arg(done.days)
        .arg(done.questions)
        .arg(diary::rightPercent(done.questions, done.rightAtFirstTry))
        .arg(dayOf(done.lastDay));
}

// The pointer goes into the list passed in, so it holds only while that list lives unchanged. Null
// means that the exercise was never done.
const diary::ExerciseSummary* findExercise(const QList<diary::ExerciseSummary>& done, const QString& screen)
{
    const auto found = std::find_if(done.cbegin(), done.cend(),
                                    [&](const diary::ExerciseSummary& summary) { return summary.exercise == screen; });
    return found == done.cend() ? nullptr : &*found;
}

// The upper byte is set to full opacity: 0x00FF8000 becomes 0xFFFF8000.
QColor colourOf(diary::Rgb rgb)
{
    return QColor::fromRgb(QRgb(0xFF000000u | rgb));
}

// All that a DiaryGrid is to show, kept apart from the widget so that one function can fill a grid
// on screen and one on paper. `left` and `top` are shares of the grid, not twips.
struct GridContent {
    QList<GridHead> rows;
    QStringList columns;
    bool turned = false;
    QString corner;
    double left = 0;
    double top = 0;
    QList<GridCell> cells;

    void applyTo(DiaryGrid& grid) const
    {
        grid.setHeads(rows, columns, turned, corner);
        grid.setHeadShares(left, top);
        grid.setCells(cells);
    }
};

// The class's page: a row a pupil, a column an exercise, and the pupil's last day.
GridContent classContent(const QList<diary::PupilSummary>& pupils)
{
    // Columns follow this list, and the same index c serves the head and the cell. With no pupils
    // the heads are still made, but no rows and no cells.
    const QList<Exercise> exercises = menuExercises();
    GridContent content;
    content.turned = true;
    content.left = kClassHeadLeft;
    content.top = kClassHeadTop;
    for (const Exercise& exercise : exercises) content.columns.append(exercise.name);
    content.columns.append(tr("ultimo giorno"));
    for (int r = 0; r < pupils.size(); ++r) {
        const diary::PupilSummary& pupil = pupils[r];
        content.rows.append({pupil.pupil.name, pupil.pupil.picture});
        QDate last;
        for (int c = 0; c < exercises.size(); ++c) {
            GridCell cell;
            cell.row = r;
            cell.column = c;
            const diary::ExerciseSummary* done = findExercise(pupil.exercises, exercises[c].screen);
            // An exercise never done goes on as 0 questions and 0 right, so it takes its colour by
            // the same path as the others.
            const int questions = done ? done->questions : 0;
            const int right = done ? done->rightAtFirstTry : 0;
            cell.fill = colourOf(diary::practiceColour(diary::practice(questions, right)));
            if (done) {
                // An invalid QDate sorts before every valid one, so the empty starting value gives
                // way to the first day found and stays only if the pupil has done none of these
                // exercises.
                last = std::max(last, done->lastDay);
                const QString percent = QStringLiteral("%1%").arg(diary::rightPercent(questions, right));
                // Two wordings of the same cell, the fuller first: the figures one under another,
                // broken at each comma, and the percentage alone for a narrower cell.
                cell.numbers = {QString::fromStdString(diary::practiceNumbers(done->days, questions, right))
                                    .replace(QStringLiteral(", "), QStringLiteral("\n")),
                                percent};
                // The three texts go into one arg() call, which replaces all the places in a
                // single pass. In a chain of calls, a pupil's name containing "%2" would be taken
                // for a place to fill.
                cell.spoken = tr("%1, %2: %3").arg(pupil.pupil.name, exercises[c].name, practiceWords(*done));
            } else {
                cell.spoken = tr("%1, %2: mai fatto").arg(pupil.pupil.name, exercises[c].name);
            }
            content.cells.append(cell);
        }
        GridCell lastDay;
        lastDay.row = r;
        // One past the last exercise, matching the "ultimo giorno" head added after the loop over
        // the exercises: with 12 exercises in columns 0 to 11, this is column 12.
        lastDay.column = int(exercises.size());
        lastDay.text = true;
        // On two lines where the column is too narrow for the day and month on one.
        lastDay.numbers = last.isValid() ? QStringList{last.toString(QStringLiteral("dd/MM")),
                                                       last.toString(QStringLiteral("dd/\nMM"))}
                                         : QStringList{QStringLiteral("-")};
        lastDay.spoken = last.isValid() ? tr("%1: l'ultima volta il %2").arg(pupil.pupil.name, dayOf(last))
                                        : tr("%1: non ha ancora fatto esercizi").arg(pupil.pupil.name);
        content.cells.append(lastDay);
    }
    return content;
}

QString factWords(FactTable table, const diary::FactCell& cell)
{
    // U+2212 is the true minus sign, as in the table's corner. These words are for showing and
    // speaking; lookups in the diary use the fact's own key instead.
    return table == FactTable::Addizioni ? QStringLiteral("%1 + %2").arg(cell.row).arg(cell.column)
                                         : QStringLiteral("%1 \u2212 %2").arg(cell.row).arg(cell.column);
}

// A table of facts; each cell as `made` makes it.
template <class Make>
GridContent factContent(FactTable table, Make made)
{
    // `made` is called with the fact's key and its words and returns a cell without a place; row
    // and column are set here afterwards, so whatever it put there is overwritten.
    const diary::TableShape shape = diary::tableShape(table);
    GridContent content;
    content.corner = table == FactTable::Addizioni ? QStringLiteral("+") : QStringLiteral("\u2212");
    // One part for the head and one for each column, so the head is as wide as a cell: with 11
    // columns it takes 1/12 of the width. The same holds for the height and the rows.
    content.left = 1.0 / (shape.columns + 1);
    content.top = 1.0 / (shape.rows + 1);
    // Heads count from 0, so a row's index is also the number it stands for. The -1 fills the
    // place where the class grid gives a pupil's picture.
    for (int r = 0; r < shape.rows; ++r) content.rows.append({QString::number(r), -1});
    for (int c = 0; c < shape.columns; ++c) content.columns.append(QString::number(c));
    // Only the facts listed by tableCells() get a cell; a position it leaves out stays without
    // one.
    for (const diary::FactCell& fact : diary::tableCells(table)) {
        GridCell cell = made(QString::fromStdString(fact.fact), factWords(table, fact));
        cell.row = fact.row;
        cell.column = fact.column;
        content.cells.append(cell);
    }
    return content;
}

GridContent pupilFacts(FactTable table, const diary::PupilOverview& pupil)
{
    return factContent(table, [&](const QString& fact, const QString& words) {
        GridCell cell;
        // Works on a default PupilOverview as well, which refresh() passes when there is no pupil.
        // No numbers are set, so "mostra i numeri" has nothing to show in a pupil's tables.
        const Mastery level = pupil.masteryOf(fact);
        cell.fill = colourOf(diary::masteryColour(level));
        cell.marked = pupil.toReview.contains(fact);
        cell.spoken = words + QStringLiteral(": ") + masteryWords(level);
        if (cell.marked) cell.spoken += tr(", da ripassare");
        return cell;
    });
}

GridContent classFacts(FactTable table, const diary::ClassMastery& mastery)
{
    // Indexed by fact, so that each cell of the table finds its standing without a walk through
    // the whole list.
    QHash<QString, diary::FactInClass> facts;
    for (const diary::FactInClass& fact : mastery.facts) facts.insert(fact.fact, fact);
    return factContent(table, [&](const QString& fact, const QString& words) {
        diary::FactInClass standing = facts.value(fact);
        // A fact absent from the list was met by nobody, so the whole class is counted as not
        // having met it: in a class of 20, all 20 go here. Otherwise the four counts would not add
        // up to the class.
        if (!facts.contains(fact)) standing.pupils[std::size_t(Mastery::NonIncontrato)] = mastery.pupils;
        GridCell cell;
        cell.fill = colourOf(diary::masteryColour(diary::classLevel(standing.pupils)));
        cell.marked = standing.toReview > 0;
        cell.numbers = {QStringLiteral("%1%").arg(diary::knownPercent(standing.pupils))};
        // `words` is made of digits and a sign, so this chain of arg() calls cannot mistake part
        // of it for a place to fill. The counts must stay in the order of the sentence: known,
        // still learning, wrong, not met.
        cell.spoken = tr("%1: lo conoscono %2 alunni, lo imparano ancora %3, lo hanno sbagliato %4, non l'hanno "
                         "incontrato %5")
                          .arg(words)
                          .arg(standing.pupils[std::size_t(Mastery::Conosciuto)])
                          .arg(standing.pupils[std::size_t(Mastery::InApprendimento)])
                          .arg(standing.pupils[std::size_t(Mastery::Sbagliato)])
                          .arg(standing.pupils[std::size_t(Mastery::NonIncontrato)]);
        if (standing.toReview > 0) cell.spoken += tr("; da ripassare per %1").arg(standing.toReview);
        return cell;
    });
}

QList<DiaryLegend::Entry> masteryLegend(bool forClass)
{
    // The colours and words come from the same functions as the cells, so the legend follows a
    // change made there. Only the wording of the circle depends on forClass.
    QList<DiaryLegend::Entry> entries;
    for (const Mastery level :
         {Mastery::NonIncontrato, Mastery::Sbagliato, Mastery::InApprendimento, Mastery::Conosciuto})
        entries.append({colourOf(diary::masteryColour(level)), masteryWords(level)});
    // The last value makes this the circle's entry; its colour is that of a fact not met.
    entries.append({colourOf(diary::masteryColour(Mastery::NonIncontrato)),
                    forClass ? tr("cerchio: qualcuno deve ripassarlo") : tr("cerchio: da ripassare"), true});
    return entries;
}

QList<DiaryLegend::Entry> practiceLegend()
{
    using diary::Practice;
    const auto entry = [](Practice level, const QString& words) {
        return DiaryLegend::Entry{colourOf(diary::practiceColour(level)), words};
    };
    // The limits are read from the diary's constants, and the middle band stops one below
    // kGoodFrom so that whole percentages meet without overlap. With limits of 60 and 80 it would
    // read "dal 60 al 79%", and the next band "80% o più".
    return {entry(Practice::Nessuna, tr("mai fatto")),
            entry(Practice::Poca, tr("meno di %1 domande").arg(diary::kFewQuestions)),
            entry(Practice::Debole, tr("meno del %1% giuste al primo tentativo").arg(diary::kWeakBelow)),
            entry(Practice::Media, tr("dal %1 al %2%").arg(diary::kWeakBelow).arg(diary::kGoodFrom - 1)),
            entry(Practice::Buona, tr("%1% o pi\u00f9").arg(diary::kGoodFrom))};
}

QString exercisesText(const QList<diary::ExerciseSummary>& done)
{
    QStringList lines;
    // Walks the menu and not the diary's list, so the lines keep the menu's order; exercises never
    // done get no line.
    for (const Exercise& exercise : menuExercises())
        if (const diary::ExerciseSummary* summary = findExercise(done, exercise.screen))
            lines.append(tr("%1: %2").arg(exercise.name, practiceWords(*summary)));
    return lines.isEmpty() ? tr("Nessun esercizio ancora.") : lines.join(QLatin1Char('\n'));
}

QString reviewText(const QStringList& facts)
{
    return facts.isEmpty() ? tr("Nessun fatto da ripassare.") : facts.join(QStringLiteral(", "));
}

// A name as part of a file name: letters and digits, the rest made dashes.
QString forFileName(const QString& name)
{
    // "Prima  B/2" becomes "prima--b-2", and splitting without the empty parts leaves "prima-b-2".
    // Accented letters are kept; a name without a letter or digit gives an empty text.
    QString made;
    for (const QChar c : name.toLower()) made += c.isLetterOrNumber() ? c : QLatin1Char('-');
    return made.split(QLatin1Char('-'), Qt::SkipEmptyParts).join(QLatin1Char('-'));
}

// Text on paper: black on white, wrapped.
QLabel* paperLabel(QWidget& paper, TwipsLayout& twips, const QString& text, const QRect& place, const FontSpec& font)
{
    auto* label = new QLabel(text, &paper);
    label->setWordWrap(true);
    // A QLabel centres its text vertically by default; in these tall places a short list would
    // float halfway down, away from its heading.
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    twips.place(label, place);
    twips.setFont(label, font);
    return label;
}

DiaryGrid* paperGrid(QWidget& paper, TwipsLayout& twips, const GridContent& content, const QRect& place)
{
    auto* grid = new DiaryGrid(&paper);
    grid->setPaper(true);
    // Paper shows the numbers whatever the check box says, since a printed cell cannot be entered
    // to read its words.
    grid->setShowNumbers(true);
    content.applyTo(*grid);
    twips.place(grid, place);
    return grid;
}

void paperLegend(QWidget& paper, TwipsLayout& twips, const QList<DiaryLegend::Entry>& entries, const QRect& place)
{
    auto* legend = new DiaryLegend(&paper);
    legend->setPaper(true);
    legend->setEntries(entries);
    twips.place(legend, place);
}

}   // namespace

FormDiario::FormDiario(Page& over, diary::Diary& diary)
    : PageDialog(over, QStringLiteral("FormDiario"), kDesign),
      diary_(diary)
{
    // The order matters: the controls are made, then filled, then the view is chosen, which hides
    // the parts it does not use. The tab order goes by place, so it is set once all controls are
    // there.
    setWindowTitle(tr("Diario della classe"));
    build();
    fillClasses(todaysClass(page().app()));
    mostra(Vista::Classe);
    scaleDialog(*this, &page());
    new FocusFrame(this, [this] { return twips().scale(); });
    orderTabsByPlace(*this);
    twips().relayout();
}

FormDiario::~FormDiario() = default;

void FormDiario::build()
{
    // The order is that of Vista: position i is cast to Vista(i) when a button is chosen, and
    // mostra() finds the button again by int(vista). A new view must take the same position in
    // captions, places and the enum.
    const QString captions[] = {tr("La classe"), tr("Un alunno"), tr("I fatti della classe")};
    const QRect places[] = {{kLeft, 150, 1500, 420}, {1800, 150, 1500, 420}, {3360, 150, 2040, 420}};
    for (int i = 0; i < 3; ++i) {
        auto* option = addControl(new OptionButton(captions[i]), Page::indexed(QStringLiteral("OptionVista"), i),
                                  places[i], kChoiceFont);
        // `toggled` also comes from the button being switched off; only the one switched on
        // changes the view.
        connect(option, &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) mostra(Vista(i));
        });
        viste_.append(option);
    }
    classes_ = addControl(new QComboBox, QStringLiteral("ComboClasseDiario"), {5500, 150, 1700, 420}, kTextFont);
    nameControl(classes_, tr("classe mostrata"));
    // `activated` is sent for a choice by the user and not for setCurrentIndex(), so fillClasses()
    // can refill the box without being called again through it. The pupils' box relies on the
    // same.
    connect(classes_, &QComboBox::activated, this,
            [this](int index) { showClass(classes_->itemData(index).toLongLong()); });
    pupils_ = addControl(new QComboBox, QStringLiteral("ComboAlunno"), {7300, 150, 2120, 420}, kTextFont);
    nameControl(pupils_, tr("alunno mostrato"));
    connect(pupils_, &QComboBox::activated, this,
            [this](int index) { showPupil(pupils_->itemData(index).toLongLong()); });

    classGrid_ = addControl(new DiaryGrid, QStringLiteral("GrigliaClasse"), kClassGrid, kTextFont);
    nameControl(classGrid_, tr("esercizi della classe, un alunno per riga"),
                tr("le frecce passano da una casella all'altra"));
    exercises_ = addControl(new QPlainTextEdit, QStringLiteral("TestoEsercizi"), kExercises, kTextFont);
    nameControl(exercises_, tr("esercizi fatti"));
    review_ = addControl(new QPlainTextEdit, QStringLiteral("TestoRipasso"), kReview, kTextFont);
    nameControl(review_, tr("fatti da ripassare"));
    for (QPlainTextEdit* text : {exercises_, review_}) {
        text->setReadOnly(true);
        // Tab moves on to the next control, so the keyboard does not stop in these read-only
        // texts.
        text->setTabChangesFocus(true);
    }
    additionsTitle_ =
        addLabel(QStringLiteral("EtichettaAddizioni"), tr("Addizioni fino a 10 + 10"), kAdditionsTitle, kHeadingFont);
    subtractionsTitle_ =
        addLabel(QStringLiteral("EtichettaSottrazioni"), tr("Sottrazioni fino a 20"), kSubtractionsTitle, kHeadingFont);
    additions_ = addControl(new DiaryGrid, QStringLiteral("GrigliaAddizioni"), kAdditions, kTextFont);
    nameControl(additions_, tr("tabella delle addizioni"), tr("le frecce passano da un fatto all'altro"));
    subtractions_ = addControl(new DiaryGrid, QStringLiteral("GrigliaSottrazioni"), kSubtractions, kTextFont);
    nameControl(subtractions_, tr("tabella delle sottrazioni"), tr("le frecce passano da un fatto all'altro"));
    // The pointer is captured by value, because the loop variable is gone by the time the signal
    // arrives. All three grids write to the one label below them.
    for (DiaryGrid* grid : {classGrid_, additions_, subtractions_})
        connect(grid, &DiaryGrid::currentChanged, this, [this, grid] { showCellWords(grid); });
    cellWords_ = addLabel(QStringLiteral("EtichettaCella"), QString(), kCellWords, kTextFont);
    legend_ = addControl(new DiaryLegend, QStringLiteral("Legenda"), kLegend, kTextFont);

    numbers_ = addControl(new CheckButton(tr("mostra i numeri")), QStringLiteral("CheckNumeri"),
                          {kLeft, kButtonsTop, 1500, kButtonHeight}, kChoiceFont);
    // Set on the hidden grids too, so the choice still holds when the view changes.
    connect(numbers_, &QCheckBox::toggled, this, [this](bool on) {
        for (DiaryGrid* grid : {classGrid_, additions_, subtractions_}) grid->setShowNumbers(on);
    });
    // Makes one button of the bottom row: the row gives top and height, the caller left and width.
    // `run` is the member called by a click, and the button is returned for further settings such
    // as a picture.
    const auto button = [this](const char* name, const QString& caption, const QString& spoken, int left, int width,
                               void (FormDiario::*run)()) {
        Button* made =
            addButton(QString::fromLatin1(name), caption, {left, kButtonsTop, width, kButtonHeight}, kButtonFont);
        nameControl(made, spoken);
        connect(made, &QPushButton::clicked, this, run);
        return made;
    };
    button("BottoneStampa", tr("Stampa"), tr("stampa la pagina del diario"), 1840, 1100, &FormDiario::Stampa)
        ->setPicture(QStringLiteral(":/pictures/stampante.svg"));
    button("BottonePDF", tr("Salva PDF"), tr("salva la pagina del diario in un PDF"), 3040, 1100,
           &FormDiario::SalvaPdf);
    button("BottoneCSV", tr("Salva CSV"), tr("salva le risposte in un file CSV"), 4240, 1100, &FormDiario::SalvaCsv);
    // The box is 420 high in a row of 600, so 90 more at the top centres it.
    erase_ = addControl(new QComboBox, QStringLiteral("ComboCancella"), {5440, kButtonsTop + 90, 1900, 420}, kTextFont);
    nameControl(erase_, tr("che cosa cancellare"));
    button("BottoneCancella", tr("Cancella"), tr("cancella dal diario"), 7440, 900, &FormDiario::Cancella);
    Button* chiudi =
        addButton(QStringLiteral("BottoneChiudi"), tr("Chiudi"), {8440, kButtonsTop, 980, kButtonHeight}, kButtonFont);
    nameControl(chiudi, tr("chiudi il diario"));
    connect(chiudi, &QPushButton::clicked, this, &QDialog::accept);
}

void FormDiario::fillClasses(qint64 choose)
{
    // Rereads the classes and shows `choose`, or the first class if it is not among them, or none.
    // With ids 3, 5 and 8, choosing 5 gives index 1, while choosing 0 falls back to index 0, class
    // 3. With no classes, classId_ becomes 0.
    const QList<diary::ClassInfo> classes = diary_.classes();
    classes_->clear();
    for (const diary::ClassInfo& info : classes) classes_->addItem(info.name, info.id);
    const int found = classes_->findData(choose);
    const int index = found >= 0 ? found : (classes.isEmpty() ? -1 : 0);
    classes_->setCurrentIndex(index);
    classId_ = index >= 0 ? classes_->itemData(index).toLongLong() : 0;
    // Starts from the first pupil, even when the class is the one already shown. This call also
    // refreshes the view, so classId_ must be set before it.
    fillPupils(0);
}

void FormDiario::fillPupils(qint64 choose)
{
    pupils_->clear();
    if (classId_ > 0)
        for (const diary::Pupil& pupil : diary_.pupils(classId_)) {
            // A pupil whose picture index is not known is still listed, with an empty icon.
            const PupilPicture* picture = pupilPicture(pupil.picture);
            pupils_->addItem(picture ? QIcon(pupilPicturePixmap(*picture, 64)) : QIcon(), pupil.name, pupil.id);
        }
    const int found = pupils_->findData(choose);
    const int index = found >= 0 ? found : (pupils_->count() > 0 ? 0 : -1);
    pupils_->setCurrentIndex(index);
    // Set before refresh(), which reads it both for the pupil's page and for the erase choices. It
    // is 0 for a class without pupils.
    pupilId_ = index >= 0 ? pupils_->itemData(index).toLongLong() : 0;
    refresh();
}

// False, with nothing changed, for a class not in the box. Otherwise the classes are read again
// from the diary and the pupil goes back to the first.
bool FormDiario::showClass(qint64 classId)
{
    if (classes_->findData(classId) < 0) return false;
    fillClasses(classId);
    return true;
}

// Finds only pupils of the class shown, since the box holds no others; for a pupil of another
// class, showClass() has to come first. An unknown pupil leaves everything as it was.
bool FormDiario::showPupil(qint64 pupilId)
{
    const int index = pupils_->findData(pupilId);
    if (index < 0) return false;
    pupils_->setCurrentIndex(index);
    pupilId_ = pupilId;
    refresh();
    return true;
}

void FormDiario::mostra(Vista vista)
{
    vista_ = vista;
    {
        // Checking the button would send `toggled`, which calls mostra() again. The block ends
        // with these braces, so later clicks are heard.
        const QSignalBlocker quiet(viste_[int(vista)]);
        viste_[int(vista)]->setChecked(true);
    }
    const bool classPage = vista == Vista::Classe;
    classGrid_->setVisible(classPage);
    // The pupil's page and the class's facts share these parts; refresh() gives them different
    // content.
    for (QWidget* part : std::initializer_list<QWidget*>{exercises_, review_, additions_, subtractions_,
                                                         additionsTitle_, subtractionsTitle_})
        part->setVisible(!classPage);
    // pupilId_ keeps its value while the box is hidden, so coming back finds the same pupil. For
    // this reason, code that acts on the pupil checks vista_ as well.
    pupils_->setVisible(vista == Vista::Alunno);
    legend_->setEntries(classPage ? practiceLegend() : masteryLegend(vista == Vista::FattiClasse));
    refresh();
}

void FormDiario::refresh()
{
    // The words belong to a cell of the content about to be replaced.
    cellWords_->clear();
    if (vista_ == Vista::Classe) {
        const QList<diary::PupilSummary> overview =
            classId_ > 0 ? diary_.classOverview(classId_) : QList<diary::PupilSummary>();
        classContent(overview).applyTo(*classGrid_);
        if (overview.isEmpty()) cellWords_->setText(tr("Nessun alunno in questa classe."));
    } else if (vista_ == Vista::Alunno) {
        const std::optional<diary::PupilOverview> pupil = pupilId_ > 0 ? diary_.pupilOverview(pupilId_) : std::nullopt;
        // Without a pupil an empty overview is shown: the tables keep their full shape, and the
        // texts say that there is nothing yet.
        const diary::PupilOverview shown = pupil.value_or(diary::PupilOverview{});
        pupilFacts(FactTable::Addizioni, shown).applyTo(*additions_);
        pupilFacts(FactTable::Sottrazioni, shown).applyTo(*subtractions_);
        exercises_->setPlainText(tr("Esercizi fatti:") + QLatin1Char('\n') + exercisesText(shown.exercises));
        review_->setPlainText(tr("Da ripassare:") + QLatin1Char('\n') + reviewText(shown.toReview));
        if (!pupil) cellWords_->setText(tr("Nessun alunno in questa classe."));
    } else {
        const diary::ClassMastery mastery = classId_ > 0 ? diary_.classMastery(classId_) : diary::ClassMastery{};
        classFacts(FactTable::Addizioni, mastery).applyTo(*additions_);
        classFacts(FactTable::Sottrazioni, mastery).applyTo(*subtractions_);
        // In this view the exercise box holds an explanation instead of exercises. pageJob()
        // prints this same text by reading it back from the box.
        exercises_->setPlainText(
            tr("%1 alunni. Il colore di un fatto dice come sta la maggior parte della classe; con i numeri, "
               "quanti alunni su cento lo conoscono.")
                .arg(mastery.pupils));
        QStringList review;
        // The number of pupils is added only to facts that at least one pupil has to review; the
        // others stay off the list.
        for (const diary::FactInClass& fact : mastery.facts)
            if (fact.toReview > 0) review.append(tr("%1 (%2 alunni)").arg(fact.fact).arg(fact.toReview));
        review_->setPlainText(tr("Da ripassare:") + QLatin1Char('\n') + reviewText(review));
    }
    // Rebuilt every time, because the choices name the pupil and class shown and depend on the
    // view.
    fillEraseChoices();
}

void FormDiario::showCellWords(const DiaryGrid* grid)
{
    // With no current cell the label keeps what it says.
    if (const GridCell* cell = grid->current()) cellWords_->setText(cell->spoken);
}

QString FormDiario::className() const
{
    return classes_->currentIndex() >= 0 ? classes_->currentText() : QString();
}

QString FormDiario::pupilName() const
{
    return pupils_->currentIndex() >= 0 ? pupils_->currentText() : QString();
}

void FormDiario::fillEraseChoices()
{
    // Each entry carries its Scope as an int, which Cancella() reads back, so entries may be
    // missing or reordered without harm. They go from the narrowest to the widest, and the first
    // is chosen, so each refresh returns to the least that can be erased.
    erase_->clear();
    if (vista_ == Vista::Alunno && pupilId_ > 0)
        erase_->addItem(tr("l'alunno %1").arg(pupilName()), int(Scope::Alunno));
    if (classId_ > 0) erase_->addItem(tr("la classe %1").arg(className()), int(Scope::Classe));
    if (classes_->count() > 0) erase_->addItem(tr("tutto (fine dell'anno)"), int(Scope::Tutto));
    erase_->setCurrentIndex(erase_->count() > 0 ? 0 : -1);
}

QString FormDiario::fileStem() const
{
    // Year first, so files of the same pupil or class sort by day. For pupil "Anna" of class "1A"
    // the name begins "diario-anna-1a-"; both class views begin "diario-classe-1a-".
    const QString day = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    if (vista_ == Vista::Alunno && pupilId_ > 0)
        return QStringLiteral("diario-%1-%2-%3").arg(forFileName(pupilName()), forFileName(className()), day);
    return QStringLiteral("diario-classe-%1-%2").arg(forFileName(className()), day);
}

PrintJob FormDiario::pageJob()
{
    // Held in a member so that the page outlives this call. The next call replaces it, and the
    // earlier page is destroyed.
    paper_ = std::make_unique<QWidget>();
    paper_->setObjectName(QStringLiteral("PaginaDiario"));
    // Fixed colours, so that a dark desktop theme does not reach the paper. The labels on the page
    // inherit them.
    QPalette ink = paper_->palette();
    ink.setColor(QPalette::Window, Qt::white);
    ink.setColor(QPalette::WindowText, Qt::black);
    paper_->setPalette(ink);
    paper_->setAutoFillBackground(true);
    // From twips to pixels: at 15 twips a pixel, 16838 by 11906 would give 1123 by 794.
    paper_->resize(qRound(kPaper.width() / TwipsLayout::kTwipsPerDesignPixel),
                   qRound(kPaper.height() / TwipsLayout::kTwipsPerDesignPixel));
    auto* twips = new TwipsLayout(paper_.get(), kPaper);
    QWidget& paper = *paper_;
    // The width runs from 720 to 16120, which leaves nearly the same margin at the right of 16838.
    // The subtraction tables end at 16120 as well.
    const QRect title{720, 480, 15400, 700};
    const QRect legend{720, 10900, 15400, 450};

    if (vista_ == Vista::Classe) {
        paperLabel(paper, *twips, tr("Classe %1: gli esercizi").arg(className()), title, kPaperTitle);
        // Read afresh from the diary and built by the same function as the screen's grid, at a
        // size of its own.
        paperGrid(paper, *twips, classContent(diary_.classOverview(classId_)), {720, 1400, 15400, 9300});
        paperLegend(paper, *twips, practiceLegend(), legend);
    } else {
        const bool pupil = vista_ == Vista::Alunno;
        if (pupil) {
            const diary::PupilOverview shown = diary_.pupilOverview(pupilId_).value_or(diary::PupilOverview{});
            paperLabel(paper, *twips, tr("%1, classe %2").arg(pupilName(), className()), title, kPaperTitle);
            paperLabel(paper, *twips, tr("Esercizi fatti"), {720, 1400, 5400, 400}, kPaperHeading);
            paperLabel(paper, *twips, exercisesText(shown.exercises), {720, 1850, 5400, 6400}, kPaperText);
            paperLabel(paper, *twips, tr("Da ripassare"), {720, 8400, 5400, 400}, kPaperHeading);
            paperLabel(paper, *twips, reviewText(shown.toReview), {720, 8850, 5400, 1900}, kPaperText);
            paperGrid(paper, *twips, pupilFacts(FactTable::Addizioni, shown), {6400, 1850, 4400, 4400});
            // Taller than the additions, as on screen. It ends at 1850 + 8900 = 10750, clear of
            // the legend at 10900.
            paperGrid(paper, *twips, pupilFacts(FactTable::Sottrazioni, shown), {11100, 1850, 5020, 8900});
        } else {
            const diary::ClassMastery mastery = diary_.classMastery(classId_);
            paperLabel(paper, *twips, tr("Classe %1: i fatti").arg(className()), title, kPaperTitle);
            // Relies on refresh() having filled the box for this view, as mostra() makes it do.
            paperLabel(paper, *twips, exercises_->toPlainText(), {720, 1400, 5400, 3000}, kPaperText);
            paperGrid(paper, *twips, classFacts(FactTable::Addizioni, mastery), {6400, 1850, 4400, 4400});
            paperGrid(paper, *twips, classFacts(FactTable::Sottrazioni, mastery), {11100, 1850, 5020, 8900});
        }
        // Common to the pupil's page and the class's facts, whose tables stand in the same places.
        paperLabel(paper, *twips, tr("Addizioni fino a 10 + 10"), {6400, 1400, 4400, 400}, kPaperHeading);
        paperLabel(paper, *twips, tr("Sottrazioni fino a 20"), {11100, 1400, 5020, 400}, kPaperHeading);
        paperLegend(paper, *twips, masteryLegend(!pupil), legend);
    }
    // Comes after everything has been placed and before the job is made, so that the job gets the
    // page at its final layout.
    twips->relayout();

    PrintJob job = PrintJob::ofWidget(paper, paper.rect());
    const QDate today = QDate::currentDate();
    // Worked out once and captured by value: the foot is asked for page by page after this
    // function has returned, and every page bears the same date.
    const std::string date = worksheets::sheetDate(sheetWords(), today.day(), today.month(), today.year());
    job.foot = [date](int page, int pages) { return QString::fromStdString(record::printedFoot(date, page, pages)); };
    return job;
}

void FormDiario::Stampa()
{
    Platform& platform = page().app().platform;
    printAndTell(platform.printer, platform.dialogs, this, pageJob(), PrintTarget::defaultPrinter());
}

void FormDiario::SalvaPdf()
{
    // Uses the same page as Stampa(), so the PDF and the print have the same content.
    savePdf(page(), pageJob(), fileStem() + QStringLiteral(".pdf"));
}

void FormDiario::SalvaCsv()
{
    Dialogs& dialogs = page().app().platform.dialogs;
    // One pupil's answers are saved only from the pupil's page with a pupil chosen; any other case
    // saves the whole class, including a pupil's page left without pupils.
    const bool pupil = vista_ == Vista::Alunno && pupilId_ > 0;
    if (!pupil && classId_ <= 0) return;
    const QString title = tr("Salva CSV");
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString path = dialogs.askSaveFile(this, title, QDir(folder).filePath(fileStem() + QStringLiteral(".csv")),
                                             QStringLiteral("CSV (*.csv)"), QStringLiteral("csv"));
    // An empty path means that no file was chosen, so it ends without a message.
    if (path.isEmpty()) return;
    // QSaveFile writes to a temporary file and puts it in place only at commit(). If opening or
    // exporting fails, the && stops before that, and an older file of the same name keeps its
    // content.
    QSaveFile file(path);
    const bool written = file.open(QIODevice::WriteOnly)
                         && (pupil ? diary_.exportPupilCsv(pupilId_, file) : diary_.exportClassCsv(classId_, file))
                         && file.commit();
    if (!written)
        dialogs.inform(this, title,
                       tr("Non riesco a salvare il file\n%1\n\nLa cartella non si pu\u00f2 scrivere o il disco \u00e8 "
                          "pieno.\nScegli un'altra cartella.")
                           .arg(QDir::toNativeSeparators(path)));
}

void FormDiario::Cancella()
{
    // The box is empty when there are no classes, so there is nothing to erase.
    if (erase_->currentIndex() < 0) return;
    const Scope scope = Scope(erase_->currentData().toInt());
    App& app = page().app();
    QString question;
    // The question names what will be lost, taking the names and the number of pupils from the
    // boxes, which hold the class shown.
    switch (scope) {
    case Scope::Alunno:
        question = tr("Cancellare %1 dalla classe %2, con tutte le sue risposte?").arg(pupilName(), className());
        break;
    case Scope::Classe:
        question = tr("Cancellare la classe %1, i suoi %2 alunni e tutte le loro risposte?")
                       .arg(className())
                       .arg(pupils_->count());
        break;
    case Scope::Tutto: {
        QStringList names;
        for (int i = 0; i < classes_->count(); ++i) names.append(classes_->itemText(i));
        question = tr("Fine dell'anno: cancellare tutte le classi (%1), tutti i loro alunni e tutte le risposte?")
                       .arg(names.join(QStringLiteral(", ")));
        break;
    }
    }
    question += QLatin1Char('\n') + tr("Non si potr\u00e0 tornare indietro.");
    if (!app.platform.dialogs.askYesNo(this, windowTitle(), question)) return;

    // Read before anything is removed, to be compared with the removed class afterwards.
    const qint64 today = todaysClass(app);
    diary::Change change = diary::Change::NotFound;
    switch (scope) {
    case Scope::Alunno: change = diary_.removePupil(pupilId_); break;
    case Scope::Classe: change = diary_.removeClass(classId_); break;
    case Scope::Tutto: change = diary_.eraseEverything(); break;
    }
    // After a refusal the view and the setting for today's class stay as they were.
    if (change != diary::Change::Done) {
        app.platform.dialogs.inform(this, windowTitle(), refusal(change));
        return;
    }
    // Today's class gone: no class is today's.
    if (scope == Scope::Tutto || (scope == Scope::Classe && classId_ == today)) storeTodaysClass(app, this, 0);
    // After a pupil is removed the same class stays, starting from its first pupil. After a class
    // is removed, 0 matches none and the first remaining class is shown: of classes 3 and 5,
    // removing 3 shows 5. After erasing everything the boxes are empty and both ids are 0.
    const qint64 keptClass = scope == Scope::Alunno ? classId_ : 0;
    fillClasses(keptClass);
}

}   // namespace zelmora
