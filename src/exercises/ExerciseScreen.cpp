// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/ExerciseScreen.h"

#include "base/App.h"
#include "exercises/ExerciseVoice.h"
#include "exercises/OnScreenKeys.h"
#include "exercises/SummaryWindow.h"
#include "numbers/NumberLanguage.h"
#include "numbers/NumberText.h"
#include "numbers/NumberWords.h"
#include "ui/AccessibleNames.h"
#include "ui/Button.h"
#include "ui/PictureLabel.h"
#include "ui/TabOrder.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>

namespace zelmora {

namespace {

const FontSpec kCaptionFont{QStringLiteral("Arial"), 12, true};
// On a whiteboard "Esatti" and "Errati" read from the back of the room: 25 mm tall on a 4K board.
const FontSpec kWhiteboardCaptionFont{QStringLiteral("Arial"), 15, true};
// The screens answered in words give room to a whole keyboard: their own text is read from afar
// all the same.
constexpr double kWhiteboardSmallestPoints = 14;
const FontSpec kCounterFont{QStringLiteral("Arial"), 18, true};
constexpr QSize kCaptionSize{840, 330};
constexpr QSize kIconSize{855, 750};

// What a screen reader says of the controls every exercise screen has.
constexpr AccessibleRow kSharedNames[] = {
    {"Text1", QT_TRANSLATE_NOOP("zelmora::AccessibleNames", "risposta"),
     QT_TRANSLATE_NOOP("zelmora::AccessibleNames", "scrivi la risposta e premi Invio")},
    {"BottoneAvanti", QT_TRANSLATE_NOOP("zelmora::AccessibleNames", "avanti"),
     QT_TRANSLATE_NOOP("zelmora::AccessibleNames", "passa all'esercizio seguente")},
    {"BottoneAscolta", QT_TRANSLATE_NOOP("zelmora::AccessibleNames", "ascolta la domanda"),
     QT_TRANSLATE_NOOP("zelmora::AccessibleNames", "legge la domanda ad alta voce")},
    {"ComandoIconaSi", QT_TRANSLATE_NOOP("zelmora::AccessibleNames", "faccina contenta"),
     QT_TRANSLATE_NOOP("zelmora::AccessibleNames", "compare quando la risposta \u00e8 giusta")},
    {"ComandoIconaNo", QT_TRANSLATE_NOOP("zelmora::AccessibleNames", "faccina triste"),
     QT_TRANSLATE_NOOP("zelmora::AccessibleNames", "compare quando la risposta \u00e8 sbagliata")},
    {"EtichettaEsatti", "", QT_TRANSLATE_NOOP("zelmora::AccessibleNames", "risposte esatte")},
    {"EtichettaErrati", "", QT_TRANSLATE_NOOP("zelmora::AccessibleNames", "risposte sbagliate")},
    {"EtichettaNumero", "", QT_TRANSLATE_NOOP("zelmora::AccessibleNames", "la domanda")},
};
// EtichettaAlunno: the picture and name of the pupil practising, in the first free place from the
// lower left corner, out of the way of the question and the answer.
constexpr QSize kPupilSize{2400, 540};
constexpr int kPupilMargin = 60;
constexpr int kPupilStep = 60;
const FontSpec kPupilFont{QStringLiteral("Arial"), 12, true};

}   // namespace

ExerciseScreen::ExerciseScreen(App& app, const ScreenRow& row, QSize designTwips)
    : Page(app, QString::fromLatin1(row.name), designTwips),
      profile_(*row.profile),
      row_(row),
      voice_(std::make_unique<ExerciseVoice>(*this, app.platform.speaker, [this] { return spokenQuestion(); }))
{
    setWindowIcon(QIcon(QStringLiteral(":/pictures/faccia_sorriso.svg")));
    // The parts that follow every answer; the order is the order they are heard and seen in, and
    // the sound draws from the generator before the screen draws its next question.
    connect(this, &ExerciseScreen::answered, this, &ExerciseScreen::recordAnswer);
    connect(this, &ExerciseScreen::answered, this,
            [this](bool right) { right ? this->app().sounds.SuonoGiusto() : this->app().sounds.SuonoSbagliato(); });
    connect(this, &ExerciseScreen::answered, this, &ExerciseScreen::showScore);
    connect(this, &ExerciseScreen::answered, voice_.get(), &ExerciseVoice::answered);
    connect(this, &ExerciseScreen::answered, this, [this](bool right) { repeats_.answered(right); });
}

ExerciseScreen::~ExerciseScreen()
{
    voice_->stop();
}

// --- lifecycle -----------------------------------------------------------------------------------

void ExerciseScreen::Load()
{
    // The family has built all its controls by now: the speaker button finds a free place.
    voice_->placeButton();
    showPupil();
    nameControls(*this, kSharedNames);
    orderTabsByPlace(*canvas());
    if (keys_) keys_->joinTabOrder();
    runStartSteps(profile_.onLoad);
}

void ExerciseScreen::Activate()
{
    showPupil();
    runStartSteps(profile_.onActivate);
}

void ExerciseScreen::showPupil()
{
    const PupilShown& pupil = app().state.Alunno;
    if (pupil.isNobody()) {
        if (pupilLabel_) pupilLabel_->hide();
        return;
    }
    if (!pupilLabel_) {
        pupilLabel_ = addControl(new PictureLabel, QStringLiteral("EtichettaAlunno"),
                                 freePlace(kPupilSize, kPupilMargin, kPupilStep, Qt::BottomLeftCorner));
        twips().setFont(pupilLabel_, kPupilFont);
    }
    pupilLabel_->setText(pupil.name);
    pupilLabel_->setPicture(pupil.picture);
    nameControl(pupilLabel_, pupil.name, tr("sta facendo gli esercizi; il suo disegno: %1").arg(pupil.pictureName));
    pupilLabel_->show();
}

void ExerciseScreen::runStartSteps(unsigned steps)
{
    if (steps & kReseed) app().platform.random.reseed();
    if (steps & kShowZero) {
        if (etichettaEsatti_) etichettaEsatti_->setText(QStringLiteral("0"));
        if (etichettaErrati_) etichettaErrati_->setText(QStringLiteral("0"));
    }
    if (steps & kZeroCounters) {
        contaEsatti() = 0;
        contaErrati() = 0;
    }
    if ((steps & kAvantiVisibility) && avanti_) avanti_->setVisible(app().state.AttendiBottone);
    if (steps & kOwnSettings) impostazioniIniziali();
    if (steps & kNewExercise) nuovaDomanda();
}

void ExerciseScreen::nuovaDomanda()
{
    solutionOnScreen_ = false;
    drawQuestion();
    describeQuestion();
    voice_->questionPosed();
}

void ExerciseScreen::drawQuestion()
{
    PracticeMemory* memory = app().practiceMemory;
    if (!app().state.Ripeti && !memory) {
        NuovoEsercizio();
        return;
    }
    // The values a question is drawn from are kept (kept values are handed on unchanged, so the
    // draw is the same), for a missed question to come back: later in this visit with "ripeti gli
    // errori", or on a later day for a pupil of the class diary.
    ReplayRandom& random = app().questionRandom();
    const std::string screen = row_.name;
    const repeat::Question* again = app().state.Ripeti ? repeats_.due() : nullptr;
    const std::string againKey = again ? again->key : std::string();
    std::optional<PracticeMemory::DueFact> earlier;
    if (app().state.Ripeti && !again && memory) earlier = memory->dueOn(screen);
    if (again)
        random.replay(again->draws);
    else if (earlier)
        random.replay(earlier->draws);
    else
        random.keep();
    NuovoEsercizio();
    const std::vector<double> draws = random.finish().value_or(std::vector<double>{});
    if (memory) {
        const std::string fact = factKey();
        memory->posed(screen, fact, draws, earlier && fact == earlier->fact);
    }
    if (!app().state.Ripeti) return;
    std::string key = questionKey();
    // The same values drew another question (the type of exercise has changed since): it cannot be
    // asked again as it was.
    if (again && key != againKey) repeats_.forget(againKey);
    repeats_.posed({std::move(key), draws});
}

std::string ExerciseScreen::questionKey() const
{
    return (shownQuestion().simplified() + QLatin1Char('\n') + rightAnswer().simplified()).toStdString();
}

void ExerciseScreen::describeQuestion()
{
    emit questionPosed();
    // Where the answer is typed or chosen, the screen reader tells what is asked.
    QWidget* answer = text1_ ? static_cast<QWidget*>(text1_) : canvas();
    announceDescription(answer, accessibleQuestion());
}

QString ExerciseScreen::accessibleQuestion() const
{
    return spokenQuestion();
}

bool ExerciseScreen::waitMode() const
{
    return avanti_ && !avanti_->isHidden();
}

bool ExerciseScreen::solved() const
{
    return waitMode() && avanti_->isEnabled();
}

// --- the steps -----------------------------------------------------------------------------------

qint16& ExerciseScreen::contaEsatti()
{
    return app().state.Esatti;
}

qint16& ExerciseScreen::contaErrati()
{
    return app().state.Errati;
}

void ExerciseScreen::showCounter(QLabel* label, qint16 value)
{
    if (label) label->setText(QString::fromStdString(numbers::Str(value)));
}

void ExerciseScreen::showScore(bool right)
{
    if (iconaSi_) iconaSi_->setVisible(right);
    if (iconaNo_) iconaNo_->setVisible(!right);
    // The face that shows is news: the screen reader says it as it appears.
    announceName(right ? iconaSi_ : iconaNo_, right ? tr("giusto!") : tr("sbagliato, riprova"));
    qint16& counter = right ? contaEsatti() : contaErrati();
    increaseCounter(counter);
    showCounter(right ? etichettaEsatti_ : etichettaErrati_, counter);
}

void ExerciseScreen::Giusto()
{
    emit answered(true);
    if (continueSeries()) {
        // The series has posed its next question.
        describeQuestion();
    } else if (waitMode()) {
        avanti_->setEnabled(true);
        solutionOnScreen_ = true;
        mostraSoluzione();
        // The answering controls go out of use: the keyboard goes on with "avanti".
        const bool answering = focusWidget() && focusWidget() != avanti_;
        setAnswerEnabled(false);
        if (answering) avanti_->setFocus();
    } else {
        drawQuestion();
        describeQuestion();
    }
    afterRight();
}

void ExerciseScreen::Sbagliato()
{
    emit answered(false);
    if (text1_ && text1_->isEnabled()) text1_->setFocus();
}

void ExerciseScreen::Avanti()
{
    setAnswerEnabled(true);
    if (avanti_) avanti_->setEnabled(false);
    nuovaDomanda();
}

void ExerciseScreen::Azzera()
{
    if (etichettaEsatti_) etichettaEsatti_->setText(QStringLiteral("0"));
    if (etichettaErrati_) etichettaErrati_->setText(QStringLiteral("0"));
    contaEsatti() = 0;
    contaErrati() = 0;
    answers_.clear();
}

void ExerciseScreen::Ascolta()
{
    voice_->readQuestion();
}

Percorso ExerciseScreen::percorso() const
{
    return percorsoOf(row_, app().state.percorso);
}

void ExerciseScreen::Informazioni()
{
    app().MostraInformazioni(this);
}

void ExerciseScreen::Riepilogo()
{
    // The caption of its button on the main menu, if any, as the menu shows it now.
    const QString menuCaption =
        row_.menu ? zelmora::menuCaption(*row_.menu, app().state.percorso.limite).simplified() : QString();
    const QString exercise = menuCaption.isEmpty() ? windowTitle().simplified() : menuCaption;
    (new SummaryWindow(*this, exercise, answers_.summary(SummaryWindow::kQuestionsListed)))->open();
}

void ExerciseScreen::Esci()
{
    if (!app().platform.dialogs.askYesNo(this, App::boxTitle(), tr("Vuoi tornare al men\u00f9?"))) return;
    // The counters live beyond this page, so they can be cleared after it is gone.
    qint16& esatti = contaEsatti();
    qint16& errati = contaErrati();
    app().nav().show(QStringLiteral("FormMenu"));
    app().nav().unload(objectName());
    esatti = 0;
    errati = 0;
}

void ExerciseScreen::setAnswerEnabled(bool enabled)
{
    if (text1_) text1_->setEnabled(enabled);
}

void ExerciseScreen::mostraSoluzione()
{
    if (etichettaNumero_ && !solution_.isEmpty()) etichettaNumero_->setText(solution_);
}

// --- the record of the visit ---------------------------------------------------------------------

void ExerciseScreen::recordAnswer(bool right)
{
    // Blanks and line breaks are layout, not content: the record keeps the words.
    answers_.add(shownQuestion().simplified().toStdString(), givenAnswer().simplified().toStdString(), right,
                 rightAnswer().simplified().toStdString());
}

QString ExerciseScreen::shownQuestion() const
{
    return etichettaNumero_ ? etichettaNumero_->text() : QString();
}

QString ExerciseScreen::givenAnswer() const
{
    return text1_ ? text1_->text() : QString();
}

QString ExerciseScreen::rightAnswer() const
{
    if (profile_.check == AnswerCheck::Words)
        return QString::fromStdString(
            numbers::numberInWords(app().state.Numero, numbers::numberLanguage(app().state.lingua)));
    return QString::number(expected_);
}

// --- typed answers -------------------------------------------------------------------------------

void ExerciseScreen::newBackground()
{
    if (profile_.hasPalette) CaricaColori(profile_.palette);
}

void ExerciseScreen::offerNumbersUpTo(std::span<Button* const> buttons, int highest)
{
    for (std::size_t k = 0; k < buttons.size(); ++k) buttons[k]->setVisible(static_cast<int>(k) <= highest);
}

void ExerciseScreen::poseTyped(const QString& question, double expected, const QString& solution)
{
    if (text1_) text1_->clear();
    if (etichettaNumero_) etichettaNumero_->setText(question);
    expected_ = expected;
    solution_ = solution;
    if (text1_ && text1_->isEnabled()) text1_->setFocus();
}

bool ExerciseScreen::typedAnswerIsRight(const QString& text) const
{
    return zelmora::typedAnswerIsRight(profile_.check, text.toStdString(), expected_, app().state.Numero,
                                       numbers::numberLanguage(app().state.lingua));
}

void ExerciseScreen::checkText1()
{
    if (text1_->text().isEmpty() && profile_.check != AnswerCheck::RawValue) return;
    judge(typedAnswerIsRight(text1_->text()));
}

bool ExerciseScreen::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == text1_ && text1_ && keys_ && event->type() == QEvent::EnabledChange) keys_->followTarget();
    // Only key events may be read as such (Text1 also gets hide, focus and paint events).
    const bool keyEvent = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
    if (watched == text1_ && text1_ && keyEvent) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (event->type() == QEvent::KeyRelease && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            && !key->isAutoRepeat() && text1_->isEnabled()) {
            checkText1();
            return true;
        }
        if (event->type() == QEvent::KeyPress && profile_.capitalsWhileTyping && key->text().size() == 1) {
            const int code = key->text().at(0).unicode();
            // Italian as always: a..z alone. The other languages' own letters too (ä Ä, č Č), but not ß,
            // whose capital is two letters.
            const QString capital = app().state.lingua == numbers::Language::Italian
                                        ? QString(QChar(numbers::MaiuscoloTasto(code)))
                                        : key->text().toUpper();
            if (capital.size() == 1 && capital != key->text()) {
                text1_->insert(capital);
                return true;
            }
        }
    }
    return Page::eventFilter(watched, event);
}

// --- building ------------------------------------------------------------------------------------

void ExerciseScreen::buildCounters(const CounterLayout& layout)
{
    const FontSpec& caption = app().state.Lavagna ? kWhiteboardCaptionFont : kCaptionFont;
    addLabel(QStringLiteral("Label1"), tr("Esatti"), QRect(layout.label1, kCaptionSize), caption);
    etichettaEsatti_ = addLabel(QStringLiteral("EtichettaEsatti"), QStringLiteral("quantiesatti"),
                                QRect(layout.esatti, layout.counterSize), kCounterFont);
    addLabel(QStringLiteral("Label2"), tr("Errati"), QRect(layout.label2, kCaptionSize), caption);
    etichettaErrati_ = addLabel(QStringLiteral("EtichettaErrati"), QStringLiteral("quantierrati"),
                                QRect(layout.errati, layout.counterSize), kCounterFont);

    iconaSi_ = addControl(new Button, QStringLiteral("ComandoIconaSi"), QRect(layout.icons, kIconSize));
    iconaSi_->setPicture(QStringLiteral(":/pictures/faccia_si.svg"));
    iconaNo_ = addControl(new Button, QStringLiteral("ComandoIconaNo"), QRect(layout.icons, kIconSize));
    iconaNo_->setPicture(QStringLiteral(":/pictures/faccia_no.svg"));
    for (Button* icon : {iconaSi_, iconaNo_}) {
        icon->setFocusPolicy(Qt::NoFocus);
        icon->setProperty(Button::kNotification, true);
    }
    iconaSi_->hide();
}

void ExerciseScreen::buildAvanti(const QPoint& topLeft, QSize size)
{
    avanti_ = addButton(QStringLiteral("BottoneAvanti"), tr("avanti"), QRect(topLeft, size),
                        {QStringLiteral("Arial"), 14.25, true});
    avanti_->setPicture(QStringLiteral(":/pictures/freccia_avanti.svg"));
    avanti_->hide();
    avanti_->setEnabled(false);
    connect(avanti_, &QPushButton::clicked, this, [this] { Avanti(); });
}

void ExerciseScreen::buildTypedAnswer(const QRect& etichettaNumero, const QRect& text1, double questionPoints,
                                      double answerPoints, const QString& text1Design)
{
    etichettaNumero_ = addLabel(QStringLiteral("EtichettaNumero"), QStringLiteral("Label3"), etichettaNumero,
                                {QStringLiteral("Arial"), questionPoints, true});
    etichettaNumero_->setWordWrap(true);
    buildAnswerBox(text1, answerPoints, text1Design);
}

void ExerciseScreen::buildAnswerBox(const QRect& text1, double answerPoints, const QString& text1Design)
{
    text1_ = addControl(new QLineEdit(text1Design), QStringLiteral("Text1"), text1);
    twips().setFont(text1_, {QStringLiteral("Arial"), answerPoints, true});
    text1_->setAlignment(Qt::AlignCenter);
    text1_->installEventFilter(this);
    // On a whiteboard the answer is typed on keys of the screen's own.
    if (app().state.Lavagna) {
        const auto kind = profile_.check == AnswerCheck::Words ? KeyboardKind::Letters : KeyboardKind::Digits;
        keys_ = std::make_unique<OnScreenKeys>(*this, *text1_, kind);
        if (kind == KeyboardKind::Letters) twips().setSmallestPoints(kWhiteboardSmallestPoints);
    }
}

void ExerciseScreen::addMenuAzzera(const MenuCaptions& captions)
{
    addMenuCommand(QStringLiteral("MenuAzzera"), tr(captions.azzera), [this] { Azzera(); });
}

QMenu* ExerciseScreen::addOwnMenu(const QString& name, const QString& caption)
{
    QMenu* menu = menuBar()->addMenu(caption);
    menu->setObjectName(name);
    menu->menuAction()->setObjectName(name);
    return menu;
}

QAction* ExerciseScreen::addItem(QMenu* menu, const QString& name, const QString& caption, bool checkable)
{
    QAction* item = menu->addAction(caption);
    item->setObjectName(name);
    item->setCheckable(checkable);
    return item;
}

QList<QAction*> ExerciseScreen::addChoiceItems(QMenu* menu, const QList<std::pair<QString, QString>>& namesAndCaptions,
                                               int checkedAtDesign, std::function<void(int)> chosen)
{
    // The items clear each other by hand: an exclusive action group would show radio dots
    // instead of check marks.
    auto items = std::make_shared<QList<QAction*>>();
    for (int i = 0; i < namesAndCaptions.size(); ++i) {
        QAction* item = addItem(menu, namesAndCaptions[i].first, namesAndCaptions[i].second, true);
        item->setChecked(i == checkedAtDesign);
        connect(item, &QAction::triggered, this, [items, i, chosen] {
            for (int j = 0; j < items->size(); ++j) (*items)[j]->setChecked(j == i);
            chosen(i);
        });
        items->append(item);
    }
    return *items;
}

QAction* ExerciseScreen::addTextSheetItem(const QString& name, const QString& caption, std::function<int()> kind)
{
    QAction* item = addMenuCommand(name, caption, [this, kind] {
        app().state.TipoScheda = static_cast<qint16>(kind());
        app().nav().show(QStringLiteral("formStampa"));
    });
    return item;
}

QMenu* ExerciseScreen::addPictureSheetMenu(const QString& name, const QString& caption)
{
    return addOwnMenu(name, caption);
}

QAction* ExerciseScreen::addPictureSheetItem(QMenu* menu, const QString& name, const QString& caption,
                                             const QString& window)
{
    QAction* item = addItem(menu, name, caption);
    connect(item, &QAction::triggered, this, [this, window] { app().nav().show(window); });
    return item;
}

void ExerciseScreen::addInfoAndExit(const MenuCaptions& captions)
{
    addMenuCommand(QStringLiteral("MenuRiepilogo"), tr("Riepilogo"), [this] { Riepilogo(); });
    addMenuCommand(QStringLiteral("MenuInformazioni"), tr(captions.informazioni), [this] { Informazioni(); });
    addMenuCommand(QStringLiteral("mnuEsci"), tr("Esci"), [this] { Esci(); });
}

}   // namespace zelmora
