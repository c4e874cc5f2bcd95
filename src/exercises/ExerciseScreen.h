// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The protocol every exercise screen shares: the counters and their labels, the answer icons,
// "avanti", the menu bar, the start / new-exercise / check / right / wrong / advance / reset /
// about / leave / print steps, wait and automatic mode, and the four checks of a typed answer.
// A family only says what it draws, shows and expects.
#include "base/Page.h"
#include "base/ScreenRow.h"
#include "exercises/AnswerRecord.h"
#include "exercises/RepeatScheduleLogic.h"

#include <QPoint>
#include <memory>
#include <span>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;

namespace zelmora {

class Button;
class ExerciseVoice;
class OnScreenKeys;
class PictureLabel;

// Where the counters and the icons stand, in twips. The defaults are the top-left row of most
// screens.
struct CounterLayout {
    QPoint label1{675, 360};
    QPoint esatti{1515, 240};
    QPoint label2{3075, 360};
    QPoint errati{3915, 240};
    QPoint icons{6090, 210};
    QSize counterSize{1440, 480};   // EtichettaEsatti and EtichettaErrati
};

// The menu captions that vary a little from screen to screen.
// Italian, translated where the menu is built (context zelmora::ExerciseScreen).
struct MenuCaptions {
    const char* azzera = QT_TRANSLATE_NOOP("zelmora::ExerciseScreen", "Azzera conteggio        ");
    const char* informazioni = QT_TRANSLATE_NOOP("zelmora::ExerciseScreen", "Informazioni          ");
};

class ExerciseScreen : public Page {
    Q_OBJECT
public:
    ExerciseScreen(App& app, const ScreenRow& row, QSize designTwips);
    ~ExerciseScreen() override;

    void Load() override;
    void Activate() override;

    const ScreenProfile& profile() const { return profile_; }
    // The class's range and facts as this screen applies them (see ScreenRow::keepsRange).
    Percorso percorso() const;
    bool waitMode() const;   // "avanti" is visible
    bool solved() const;     // wait mode, after a right answer, until "avanti"
    // Solved, and the solved exercise still on screen: a new question posed from a menu in the
    // solved state (a new type, a reset) shows unsolved, and is read so.
    bool solutionOnScreen() const { return solved() && solutionOnScreen_; }
    // The value a typed answer is checked against.
    double expected() const { return expected_; }

    // The steps, public so that menus, buttons and tests reach the same code.
    virtual void NuovoEsercizio() = 0;
    void Giusto();
    void Sbagliato();
    void Avanti();
    virtual void Azzera();
    void Informazioni();
    // Opens FormRiepilogo over the screen: what was answered in this visit.
    void Riepilogo();
    void Esci();
    // BottoneAscolta: reads the question on screen.
    void Ascolta();

    // What the voice reads: the question on screen, in the solved state with its answer.
    virtual QString spokenQuestion() const = 0;

    // Every answer of this visit: kept with the page, emptied with the counters.
    const record::AnswerRecord& answerRecord() const { return answers_; }

    // The fact the question on screen asks (exercises/FactKeyLogic.h): the same fact gives the
    // same key on every screen. Empty: nothing to count it by.
    virtual std::string factKey() const { return {}; }
    // The answer just given, as the record of the visit keeps it.
    QString answerGiven() const { return givenAnswer(); }

signals:
    // An answer was judged. Emitted first, while the question answered is still on screen: the
    // record, the sound, the counters and faces, and the voice subscribe to it, in that order; then
    // the screen moves on (the next question, the solved exercise or the next step of a series).
    void answered(bool right);
    // A new question is on screen (and its fact in factKey()).
    void questionPosed();

protected:
    // --- what a family adds -------------------------------------------------------------------
    // Step 5 of the start: the screen's own settings take their start values.
    virtual void impostazioniIniziali() {}
    // The counters this screen counts in: the shared ones unless the screen keeps its own.
    virtual qint16& contaEsatti();
    virtual qint16& contaErrati();
    // Enables or disables the way of answering (Text1 by default; buttons on other screens).
    virtual void setAnswerEnabled(bool enabled);
    // Shows the solved exercise after a right answer in wait mode.
    virtual void mostraSoluzione();
    // After the right step is complete.
    virtual void afterRight() {}
    // For exercises made of a series of questions: called in the right step once the counter
    // shows; records the answer and, while the series goes on, poses its next question and returns
    // true (no solved state, no new exercise). False ends the exercise as usual.
    virtual bool continueSeries() { return false; }

    // What the record of the visit keeps of an answer, asked as the answer is judged. The
    // question as the screen shows it (EtichettaNumero); the answer given (Text1); the right
    // answer (the expected value, or its words where words are asked).
    virtual QString shownQuestion() const;
    virtual QString givenAnswer() const;
    virtual QString rightAnswer() const;

    // What a screen reader is told of the question where the answer is given: the question as the
    // voice reads it; a screen whose question is a picture adds what the picture shows.
    virtual QString accessibleQuestion() const;
    // Tells the screen reader the question now asked.
    void describeQuestion();

    // A new exercise, read aloud when the voice reads every question. Every new question the
    // screen poses by itself goes through here (a series' next question comes with "bravo!").
    void nuovaDomanda();

    // --- building the screen -----------------------------------------------------------------
    void buildCounters(const CounterLayout& layout = {});
    void buildAvanti(const QPoint& topLeft, QSize size = QSize(1900, 855));
    // The question label and the answer box of screens with a typed answer.
    void buildTypedAnswer(const QRect& etichettaNumero, const QRect& text1, double questionPoints = 26.25,
                          double answerPoints = 36, const QString& text1Design = {});
    // Text1 alone, on screens whose question is a drawing rather than EtichettaNumero.
    void buildAnswerBox(const QRect& text1, double answerPoints = 36, const QString& text1Design = {});
    // Menu bar, in order: MenuAzzera, the screen's own menus, the print menu, MenuInformazioni,
    // mnuEsci. Call addMenuAzzera first and addInfoAndExit last.
    void addMenuAzzera(const MenuCaptions& captions = {});
    QMenu* addOwnMenu(const QString& name, const QString& caption);
    QAction* addItem(QMenu* menu, const QString& name, const QString& caption, bool checkable = false);
    // A checkable group of items of which exactly one is checked; `chosen` gets the index.
    QList<QAction*> addChoiceItems(QMenu* menu, const QList<std::pair<QString, QString>>& namesAndCaptions,
                                   int checkedAtDesign, std::function<void(int)> chosen);
    // "Stampa scheda": sets TipoScheda to what `kind` returns and opens the text worksheet window.
    QAction* addTextSheetItem(const QString& name, const QString& caption, std::function<int()> kind);
    // A print menu whose items open picture worksheets.
    QMenu* addPictureSheetMenu(const QString& name, const QString& caption);
    QAction* addPictureSheetItem(QMenu* menu, const QString& name, const QString& caption, const QString& window);
    void addInfoAndExit(const MenuCaptions& captions = {});

    // --- posing a typed question -------------------------------------------------------------
    // Paints a new background from the screen's palette.
    void newBackground();
    // Empties Text1, shows the question, remembers what is expected and the solved text, and
    // gives Text1 the focus when it is enabled.
    void poseTyped(const QString& question, double expected, const QString& solution = {});
    // The answer in Text1 against the expected value, by the screen's check. Used on Enter.
    bool typedAnswerIsRight(const QString& text) const;
    // Judges an answer given with the screen's buttons.
    void judge(bool right) { right ? Giusto() : Sbagliato(); }
    // Screens answered with number buttons, buttons[k] answering k: shows those up to `highest`
    // and hides the others, so a class that counts to 10 is offered no key past 10.
    static void offerNumbersUpTo(std::span<Button* const> buttons, int highest);

    const QString& solution() const { return solution_; }
    void setSolution(const QString& solution) { solution_ = solution; }

    // Controls every screen has (null where a screen lacks them).
    QLabel* etichettaEsatti_ = nullptr;
    QLabel* etichettaErrati_ = nullptr;
    Button* iconaSi_ = nullptr;
    Button* iconaNo_ = nullptr;
    Button* avanti_ = nullptr;
    QLabel* etichettaNumero_ = nullptr;
    QLineEdit* text1_ = nullptr;

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void runStartSteps(unsigned steps);
    // EtichettaAlunno: shows the pupil practising (app().state.Alunno), hides it for nobody.
    void showPupil();
    void showCounter(QLabel* label, qint16 value);
    void showScore(bool right);   // the face and the counter of the answer
    void checkText1();
    void recordAnswer(bool right);
    // Every new question is drawn here: with "ripeti gli errori", a question missed a few questions
    // ago is drawn again from the values it was drawn from, by the screen's own NuovoEsercizio.
    void drawQuestion();
    // What makes two questions the same: what the pupil is shown and the right answer.
    std::string questionKey() const;

    const ScreenProfile& profile_;
    const ScreenRow& row_;
    std::unique_ptr<OnScreenKeys> keys_;   // whiteboard mode, screens with a typed answer
    std::unique_ptr<ExerciseVoice> voice_;
    double expected_ = 0;
    QString solution_;
    record::AnswerRecord answers_;
    repeat::RepeatSchedule repeats_;   // this visit's missed questions; gone with the page
    bool solutionOnScreen_ = false;
    PictureLabel* pupilLabel_ = nullptr;   // made when a pupil first practises on the page
};

}   // namespace zelmora
