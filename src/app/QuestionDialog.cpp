// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/QuestionDialog.h"

#include "base/App.h"
#include "base/Page.h"
#include "exercises/OnScreenKeys.h"
#include "ui/AccessibleNames.h"
#include "ui/Button.h"
#include "ui/FocusFrame.h"

#include <QLabel>
#include <QLineEdit>

namespace zelmora {

namespace {

const FontSpec kQuestionFont{QStringLiteral("Arial"), 14, true};
const FontSpec kAnswerFont{QStringLiteral("Arial"), 24, true};
const FontSpec kMessageFont{QStringLiteral("Arial"), 11, true};
const FontSpec kButtonFont{QStringLiteral("Arial"), 14, true};

}   // namespace

QuestionDialog::QuestionDialog(Page& over, const QString& name, const Places& places, const QString& annullaSays)
    : PageDialog(over, name, places.design)
{
    question_ = addLabel(QStringLiteral("EtichettaDomanda"), QString(), places.question, kQuestionFont);
    text1_ = addControl(new QLineEdit, QStringLiteral("Text1"), places.answer, kAnswerFont);
    text1_->setAlignment(Qt::AlignCenter);
    connect(text1_, &QLineEdit::returnPressed, this, [this] {
        if (!answer().isEmpty()) check();
    });
    message_ = addLabel(QStringLiteral("EtichettaMessaggio"), QString(), places.message, kMessageFont);

    ok_ = addButton(QStringLiteral("BottoneOK"), tr("OK"), places.ok, kButtonFont);
    connect(ok_, &QPushButton::clicked, this, [this] {
        if (!answer().isEmpty()) check();
    });
    Button* annulla = addButton(QStringLiteral("BottoneAnnulla"), tr("annulla"), places.annulla, kButtonFont);
    connect(annulla, &QPushButton::clicked, this, &QDialog::reject);

    // On a whiteboard the answer is tapped on digits beside the question.
    if (over.app().state.Lavagna) {
        // As tall as the keys and a margin above and below them, so they stay inside the frame.
        twips().setDesignSize({places.design.width(), places.keysHeight});
        keys_ = std::make_unique<OnScreenKeys>(*this, twips(), *text1_, KeyboardKind::Digits);
        keys_->joinTabOrder();
        fitToPage();
    }
    nameControl(text1_, tr("risposta"));
    nameControl(ok_, QString(), tr("controlla la risposta"));
    nameControl(annulla, QString(), annullaSays);
    // The focus shows as on every page: Text1 has it first.
    new FocusFrame(this, [this] { return twips().scale(); });
    text1_->setFocus();
}

QuestionDialog::~QuestionDialog() = default;

void QuestionDialog::ask(const QString& question)
{
    question_->setText(question);
    nameControl(text1_, QString(), question);
}

void QuestionDialog::tell(const QString& message)
{
    message_->setText(message);
}

QString QuestionDialog::answer() const
{
    return text1_->text().trimmed();
}

void QuestionDialog::setAnswering(bool on)
{
    // The keys follow the answer box (OnScreenKeys::followTarget).
    text1_->setEnabled(on);
    ok_->setEnabled(on);
    if (keys_) keys_->followTarget();
}

void QuestionDialog::askAgain()
{
    text1_->clear();
    text1_->setFocus();
}

}   // namespace zelmora
