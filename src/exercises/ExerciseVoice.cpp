// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/ExerciseVoice.h"

#include "base/App.h"
#include "base/Page.h"
#include "exercises/SpokenLanguage.h"
#include "ui/Button.h"
#include "ui/Speaker.h"

namespace zelmora {

namespace {

// A big target for a small hand: as large as the answer icons.
constexpr QSize kButtonSize{780, 780};
// Room kept free around the button, and the step of the search for a free place, in twips.
constexpr int kMargin = 60;
constexpr int kStep = 60;

}   // namespace

ExerciseVoice::ExerciseVoice(Page& page, Speaker& speaker, std::function<QString()> question)
    : page_(page),
      speaker_(speaker),
      question_(std::move(question))
{
    pending_.setSingleShot(true);
    connect(&pending_, &QTimer::timeout, this, [this] {
        const numbers::SpokenPhrases phrases = spokenPhrases(page_.app().state.lingua);
        speaker_.say(pendingRight_ ? QString::fromStdString(phrases.right) + QLatin1Char(' ') + question_()
                                   : QString::fromStdString(phrases.wrong));
    });
    connect(&speaker_, &Speaker::availableChanged, this, [this] { showButton(); });
}

void ExerciseVoice::placeButton()
{
    if (button_) return;
    // The first free place from the top right corner, row by row: where a reader's eye starts on
    // most screens, away from the answer.
    const QRect place = page_.freePlace(kButtonSize, kMargin, kStep, Qt::TopRightCorner);
    button_ = page_.addControl(new Button, QStringLiteral("BottoneAscolta"), place);
    button_->setPicture(QStringLiteral(":/pictures/altoparlante.svg"));
    button_->setToolTip(tr("Ascolta"));
    button_->setAccessibleName(tr("Ascolta la domanda"));
    // The answer box keeps the focus: a pupil typing never lands on the speaker.
    button_->setFocusPolicy(Qt::NoFocus);
    connect(button_, &QPushButton::clicked, this, [this] { readQuestion(); });
    showButton();
}

void ExerciseVoice::showButton()
{
    if (button_) button_->setVisible(speaker_.available());
}

bool ExerciseVoice::automatic() const
{
    return page_.app().state.Voce && speaker_.available();
}

void ExerciseVoice::readQuestion()
{
    pending_.stop();
    speaker_.say(question_());
}

void ExerciseVoice::questionPosed()
{
    pending_.stop();
    speaker_.stop();
    if (automatic()) speaker_.say(question_());
}

void ExerciseVoice::answered(bool right)
{
    pending_.stop();
    speaker_.stop();
    if (automatic()) sayAfterSound(right);
}

void ExerciseVoice::stop()
{
    pending_.stop();
    // A screen never loaded has said nothing, and may be one built unseen behind the menu: it
    // leaves the voice alone.
    if (!button_) return;
    speaker_.stop();
}

void ExerciseVoice::sayAfterSound(bool right)
{
    pendingRight_ = right;
    pending_.start(kAfterFeedbackSoundMs);
}

}   // namespace zelmora
