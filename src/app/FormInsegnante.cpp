// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/FormInsegnante.h"

#include "app/DiaryNotices.h"
#include "app/DiarySetting.h"
#include "app/FormClasse.h"
#include "app/FormDiario.h"
#include "app/FormPin.h"
#include "app/ScreenRegistry.h"
#include "app/TeacherDoor.h"
#include "app/TeacherPin.h"
#include "base/App.h"
#include "base/Page.h"
#include "diary/ClassDiary.h"
#include "ui/AccessibleNames.h"
#include "ui/Button.h"
#include "ui/OptionButton.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>

namespace zelmora {

namespace {

// Fits "OK" and "annulla", which end at 5500 + 750 = 6250. The diary's page buttons end at 6400 +
// 600 = 7000, past this height, so the constructor takes the taller size when classDiary is set.
constexpr QSize kDesign{9660, 6450};
// With the diary on, a row more at the foot for its pages.
constexpr QSize kDesignWithDiary{9660, 7150};
const FontSpec kTitleFont{QStringLiteral("Arial"), 14, true};
const FontSpec kHeadingFont{QStringLiteral("Arial"), 10, true};
const FontSpec kChoiceFont{QStringLiteral("Arial"), 9, true};
const FontSpec kNoteFont{QStringLiteral("Arial"), 8, false};
const FontSpec kExerciseFont{QStringLiteral("Arial"), 8, true};
const FontSpec kButtonFont{QStringLiteral("Arial"), 14, true};

// Three columns, as on the main menu.
constexpr int kColumnLeft[] = {240, 3330, 6420};
constexpr int kColumnWidth = 3000;
// Row i of the choices starts at 830 + i * 330, so the third starts at 1490 and ends at 1800, just
// above the exercises' heading at 1900. A fourth row would run into that heading. The range has
// only two options, which leaves its third row free for the language.
constexpr int kChoicesTop = 830;
constexpr int kChoiceStep = 330;
constexpr int kChoiceHeight = 310;
// "Lingua" and its list, below the range's options.
constexpr QRect kLanguageLabel{240, 1490, 1000, 310};
constexpr QRect kLanguageList{1240, 1490, 2000, 310};
// Row i of the exercises starts at 2230 + i * 370. In the third column the fifth box ends at 4070
// and a sixth would end at 4440, past kDiaryTop, so five fit there. In the first two columns
// eleven fit: the eleventh ends at 6290, above the diary's buttons at 6400.
constexpr int kExercisesTop = 2230;
constexpr int kExerciseStep = 370;
constexpr int kExerciseHeight = 360;
// Below the third column's exercises, above "OK".
constexpr int kDiaryTop = 4250;
// The diary's pages, below the first two columns' exercises, while the diary is on.
constexpr QRect kClassButton{240, 6400, 3000, 600};
constexpr QRect kDiaryButton{3330, 6400, 3000, 600};
// In a school lab, the server's state, beside the diary's pages.
constexpr QRect kServerNote{6420, 6300, 3000, 800};

// The position here is the option's index: addChoices() builds option i from entry i and store()
// reads it back the same way. A limit in the state that is not listed ticks no option, and store()
// then leaves that limit as it was.
constexpr int kLimiti[] = {10, 20};
// Same order as the captions in addChoices(), which are paired with these by index; a change to
// one list needs the same change in the other.
constexpr Fatti kFatti[] = {Fatti::SenzaPassaggio, Fatti::ConPassaggio, Fatti::Tutti};

// The options of the range are bare numbers: a screen reader says what they are numbers of.
constexpr AccessibleRow kTeacherNames[] = {
    {"OptionLimite(*)", QT_TRANSLATE_NOOP("zelmora::AccessibleNames", "numeri fino a {caption}"), ""},
};

}   // namespace

// The size is settled here, once, from whether a class diary is running, the same test addDiary()
// uses before it adds the buttons that need the extra height. The controls start from the shared
// state and write nothing back until store(), so closing with "annulla" has nothing to undo.
FormInsegnante::FormInsegnante(Page& over)
    : PageDialog(over, QStringLiteral("FormInsegnante"), over.app().classDiary ? kDesignWithDiary : kDesign)
{
    setWindowTitle(tr("Scelte dell'insegnante"));
    addLabel(QStringLiteral("EtichettaTitolo"), tr("Scelte dell'insegnante per la classe"),
             {kColumnLeft[0], 120, 9180, 380}, kTitleFont);
    addChoices();
    addLanguage();
    addExercises();
    addDiary();

    Button* ok = addButton(QStringLiteral("BottoneOK"), tr("OK"), {6420, 5500, 1440, 750}, kButtonFont);
    connect(ok, &QPushButton::clicked, this, &FormInsegnante::Applica);
    Button* annulla = addButton(QStringLiteral("BottoneAnnulla"), tr("annulla"), {7980, 5500, 1440, 750}, kButtonFont);
    connect(annulla, &QPushButton::clicked, this, &QDialog::reject);
    nameControls(*this, kTeacherNames);
    twips().relayout();
}

QRadioButton* FormInsegnante::addOption(const QString& name, const QString& caption, const QRect& place)
{
    return addControl(new OptionButton(caption), name, place, kChoiceFont);
}

void FormInsegnante::addChoices()
{
    const SharedState& state = page().app().state;
    // Place of an option in the grid of choices: column 1, index 2 gives left 3330 and top 830 + 2
    // * 330 = 1490.
    const auto row = [](int column, int index) {
        return QRect(kColumnLeft[column], kChoicesTop + index * kChoiceStep, kColumnWidth, kChoiceHeight);
    };
    const auto heading = [&](const QString& name, const QString& caption, int column) {
        addLabel(name, caption, QRect(kColumnLeft[column], kChoicesTop - 300, kColumnWidth, 280), kHeadingFont);
    };

    // Each group clears only its own options.
    heading(QStringLiteral("EtichettaLimite"), tr("Numeri fino a"), 0);
    // Qt lets radio buttons under one parent exclude each other unless they belong to a group.
    // Without this group and the one for the facts, choosing a range could clear the choice of
    // facts.
    auto* limite = new QButtonGroup(this);
    for (int i = 0; i < int(std::size(kLimiti)); ++i) {
        QRadioButton* option =
            addOption(Page::indexed(QStringLiteral("OptionLimite"), i), QString::number(kLimiti[i]), row(0, i));
        option->setChecked(state.percorso.limite == kLimiti[i]);
        limite->addButton(option);
        limite_.append(option);
    }

    heading(QStringLiteral("EtichettaFatti"), tr("Addizioni e sottrazioni"), 1);
    const QString captions[] = {tr("senza passaggio della decina"), tr("con passaggio della decina"), tr("tutte")};
    auto* fatti = new QButtonGroup(this);
    for (int i = 0; i < int(std::size(kFatti)); ++i) {
        QRadioButton* option = addOption(Page::indexed(QStringLiteral("OptionFatti"), i), captions[i], row(1, i));
        option->setChecked(state.percorso.fatti == kFatti[i]);
        fatti->addButton(option);
        fatti_.append(option);
    }

    // This box stands in the heading's place of the third column, with its explanation where the
    // other columns have their options.
    ripeti_ = addControl(new CheckButton(tr("Ripeti gli errori")), QStringLiteral("CheckRipeti"),
                         QRect(kColumnLeft[2], kChoicesTop - 300, kColumnWidth, 280), kHeadingFont);
    ripeti_->setChecked(state.Ripeti);
    addLabel(QStringLiteral("EtichettaRipeti"),
             tr("Una domanda sbagliata torna dopo altre tre, finch\u00e9 non ha la risposta giusta "
                "al primo tentativo. Uscendo dall'esercizio si ricomincia da capo."),
             QRect(kColumnLeft[2], kChoicesTop, kColumnWidth, 3 * kChoiceStep), kNoteFont);
}

void FormInsegnante::addLanguage()
{
    addLabel(QStringLiteral("EtichettaLingua"), tr("Lingua"), kLanguageLabel, kChoiceFont);
    lingua_ = addControl(new QComboBox, QStringLiteral("ComboLingua"), kLanguageList, kChoiceFont);
    // Each language by its own name, as a teacher who speaks it looks for it.
    for (const numbers::Language language : numbers::kLanguages)
        lingua_->addItem(QString::fromUtf8(numbers::languageName(language)), int(language));
    // Each item carries its language's number as data, so the choice is found here and read back
    // in store() by that number and not by its position in the list.
    lingua_->setCurrentIndex(lingua_->findData(int(page().app().state.lingua)));
    nameControl(lingua_, tr("lingua"), tr("la lingua del programma, dal prossimo avvio"));
}

// These are the names store() writes into EserciziNascosti and FormMenu compares with its buttons'
// object names. Registry rows without a menu entry are skipped.
QStringList FormInsegnante::exerciseButtons()
{
    QStringList names;
    for (const ScreenRow& row : screenRegistry())
        if (row.menu) names.append(QString::fromLatin1(row.menu->name));
    return names;
}

void FormInsegnante::addExercises()
{
    const SharedState& state = page().app().state;
    addLabel(QStringLiteral("EtichettaEsercizi"), tr("Esercizi nel men\u00f9 (quelli senza spunta non si vedono):"),
             {kColumnLeft[0], kExercisesTop - 330, 9180, 300}, kHeadingFont);
    // Each box stands where its button stands on the menu: the same column, the same row.
    int column = -1;
    int rowInColumn = 0;
    for (const ScreenRow& row : screenRegistry()) {
        if (!row.menu) continue;
        // The row count restarts whenever the column changes, so the registry must keep the
        // entries of a column together: a column that came back later would start again at the
        // top, over its own first boxes. The third box of column 1 lands at left 3330, top 2230 +
        // 2 * 370 = 2970.
        if (row.menu->column != column) {
            column = row.menu->column;
            rowInColumn = 0;
        }
        const QRect place(kColumnLeft[column], kExercisesTop + rowInColumn++ * kExerciseStep, kColumnWidth,
                          kExerciseHeight);
        const QString name = QString::fromLatin1(row.menu->name);
        // simplified() turns line breaks and runs of spaces in the menu's caption into single
        // spaces, to fit one line. The index is the count of boxes so far, so registry rows
        // without a menu entry leave no gap in the numbering.
        auto* check =
            addControl(new CheckButton(QCoreApplication::translate("zelmora::Menu", row.menu->caption).simplified()),
                       Page::indexed(QStringLiteral("CheckEsercizio"), int(esercizi_.size())), place, kExerciseFont);
        nameControl(check, spokenName(*row.menu), tr("l'esercizio si vede nel men\u00f9"));
        // The state lists the hidden exercises, not the shown ones, so an exercise the settings
        // have never named starts ticked.
        check->setChecked(!state.EserciziNascosti.contains(name));
        // Carries the menu button's name to store(), as the box's own name holds only an index.
        check->setProperty("menuButton", name);
        // Connected only after the first setChecked(). Otherwise, with the first exercise hidden
        // and the second shown, ticking the second would run keepOneExercise() while the list held
        // just the first, unticked box, and that one would be ticked against the settings.
        connect(check, &QCheckBox::toggled, this, &FormInsegnante::keepOneExercise);
        esercizi_.append(check);
    }
    // Settings that hide every exercise still leave one on the menu, as the menu does.
    keepOneExercise();
}

// Runs after every tick or untick. With two or more ticked all boxes are enabled; with one ticked,
// that one alone is disabled, and ticking another frees it again. None ticked comes from the
// settings, since the last ticked box cannot be clicked: the first box is then ticked, and its
// toggled signal runs this again with a count of one.
void FormInsegnante::keepOneExercise()
{
    int ticked = 0;
    for (const QCheckBox* check : esercizi_) ticked += check->isChecked();
    if (ticked == 0 && !esercizi_.isEmpty()) {
        esercizi_.front()->setChecked(true);   // runs this again
        return;
    }
    for (QCheckBox* check : esercizi_) check->setEnabled(ticked > 1 || !check->isChecked());
}

void FormInsegnante::addDiary()
{
    diario_ = addControl(new CheckButton(tr("diario della classe")), QStringLiteral("CheckDiario"),
                         QRect(kColumnLeft[2], kDiaryTop, kColumnWidth, 280), kHeadingFont);
    // The box shows the setting, while the buttons below depend on a diary that is running.
    diario_->setChecked(diaryOn(page().app()));
    nameControl(diario_, QString(), tr("registra le risposte di ogni alunno"));
    addLabel(QStringLiteral("EtichettaDiario"),
             tr("Registra le risposte di ogni alunno. Quando \u00e8 acceso, questa finestra chiede il PIN "
                "dell'insegnante."),
             QRect(kColumnLeft[2], kDiaryTop + 300, kColumnWidth, 850), kNoteFont);
    // The pages of the diary that is on; a diary turned on here shows them from the next opening.
    diary::ClassDiary* classDiary = page().app().classDiary;
    if (!classDiary) return;
    if (classDiary->diary().serverState()) {
        QLabel* server = addLabel(QStringLiteral("EtichettaServer"), QString(), kServerNote, kNoteFont);
        const auto show = [server, classDiary] { server->setText(serverLine(*classDiary->diary().serverState())); };
        show();
        // The label is the connection's context, so the connection ends with it and a later change
        // of the server's state does not reach a deleted label.
        connect(classDiary, &diary::ClassDiary::serverChanged, server, show);
    }
    Button* classe = addButton(QStringLiteral("BottoneClasse"), tr("classi e alunni"), kClassButton, kChoiceFont);
    connect(classe, &QPushButton::clicked, this, [this] { openDiaryPage<FormClasse>(); });
    Button* diario = addButton(QStringLiteral("BottoneDiario"), tr("diario della classe"), kDiaryButton, kChoiceFont);
    connect(diario, &QPushButton::clicked, this, [this] { openDiaryPage<FormDiario>(); });
}

// Defined in this file because only addDiary() uses it, with the two page classes included above.
// The diary is looked up again at the click, and without one nothing opens.
template <class DiaryPage>
void FormInsegnante::openDiaryPage()
{
    if (diary::ClassDiary* classDiary = page().app().classDiary) (new DiaryPage(page(), classDiary->diary()))->open();
}

void FormInsegnante::Applica()
{
    App& app = page().app();
    // Only turning the diary on needs the PIN. With the box unticked, or the diary already on, the
    // choices are stored at once, so turning it off asks for nothing more here.
    if (!diario_->isChecked() || diaryOn(app)) {
        store();
        return;
    }
    // The diary turns on behind the PIN: the one in force, or a first one.
    const bool pinSet = TeacherPin(app.settings, app.platform.clock).isSet();
    auto* pin = new FormPin(page(), pinSet ? FormPin::Purpose::Enter : FormPin::Purpose::TurnOn);
    // Queued, so store() runs from the event loop after the PIN window has finished accepting:
    // store() may show messages of its own and closes this window.
    connect(pin, &QDialog::accepted, this, &FormInsegnante::store, Qt::QueuedConnection);
    // Only the diary's box goes back; the other choices stay as set, and the next "OK" stores them
    // without asking for a PIN.
    connect(pin, &QDialog::rejected, this, [this] { diario_->setChecked(false); });
    pin->open();
}

// The shared state changes before anything is written, so a failed write still leaves the choices
// in force for this run, as the message says. The diary is the exception: it changes only once its
// setting is stored.
void FormInsegnante::store()
{
    App& app = page().app();
    SharedState& state = app.state;
    for (int i = 0; i < limite_.size(); ++i)
        if (limite_[i]->isChecked()) state.percorso.limite = kLimiti[i];
    for (int i = 0; i < fatti_.size(); ++i)
        if (fatti_[i]->isChecked()) state.percorso.fatti = kFatti[i];
    state.Ripeti = ripeti_->isChecked();
    const auto lingua = numbers::Language(lingua_->currentData().toInt());
    // Compared before the next line overwrites the old language, otherwise the notice about the
    // next start would never show.
    const bool newLanguage = lingua != state.lingua;
    state.lingua = lingua;
    // Rebuilt from the boxes, so names that no longer belong to a menu exercise drop out. The last
    // ticked box is disabled but still counts as checked, so at least one exercise stays off this
    // list.
    state.EserciziNascosti.clear();
    for (const QCheckBox* check : esercizi_)
        if (!check->isChecked()) state.EserciziNascosti.append(check->property("menuButton").toString());
    app.writeProblems.check(app.settings.storeTeacher(state), this,
                            {QStringLiteral("scelte dell'insegnante"), windowTitle(),
                             tr("Non riesco a salvare le scelte nel file\n%1\n\nLe scelte valgono solo fino alla "
                                "chiusura del programma.")
                                 .arg(app.settings.fileName())});
    // The pages on show keep their texts: the new language speaks from the next start.
    if (newLanguage)
        app.platform.dialogs.inform(this, windowTitle(),
                                    tr("Il programma parler\u00e0 la nuova lingua dal prossimo avvio."));
    // Only a change is written: a file without the key is a diary off.
    if (diario_->isChecked() != diaryOn(app)) {
        // The class diary follows this setting.
        const bool stored = app.settings.storeValue(Settings::kDiario, diario_->isChecked());
        // After a failed write the running diary is left alone, in step with the file.
        if (stored) applyDiarySetting(app);
        app.writeProblems.check(stored, this,
                                {QStringLiteral("diario della classe"), windowTitle(),
                                 tr("Non riesco a salvare nel file\n%1\nla scelta del diario della classe: il diario "
                                    "resta com'era.")
                                     .arg(app.settings.fileName())});
    }
    // Comes last, and also after a failed write: accepted makes the menu run showExercises(),
    // which reads the range, the hidden exercises and the class diary as the steps above left
    // them.
    accept();
}

}   // namespace zelmora
