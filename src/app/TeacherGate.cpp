// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/TeacherGate.h"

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

constexpr QSize kDesign{6000, 2700};
constexpr int kKeysHeight = 5700;   // five rows of digit keys, 5360 twips, and a margin
const FontSpec kQuestionFont{QStringLiteral("Arial"), 14, true};
const FontSpec kAnswerFont{QStringLiteral("Arial"), 24, true};
const FontSpec kMessageFont{QStringLiteral("Arial"), 11, true};
const FontSpec kButtonFont{QStringLiteral("Arial"), 14, true};

// The answer box also carries the question, as an exercise's does.
constexpr AccessibleRow kGateNames[] = {
    {"Text1", "risposta", ""},
    {"BottoneOK", "", "controlla la risposta"},
    {"BottoneAnnulla", "", "chiude la domanda senza aprire le scelte dell'insegnante"},
};

}   // namespace

TeacherGate::TeacherGate(Page& over) : PageDialog(over, QStringLiteral("FormDomandaInsegnante"), kDesign)
{
    setWindowTitle(QStringLiteral("Insegnante"));
    Random& random = over.app().platform.random;
    const int a = draw(random, 4, 6);
    const int b = draw(random, 4, 6);
    expected_ = a * b;

    const QString question = QStringLiteral("Per l'insegnante: quanto fa %1 \u00d7 %2?").arg(a).arg(b);
    addLabel(QStringLiteral("EtichettaDomanda"), question, {300, 200, 5400, 550}, kQuestionFont);
    text1_ = addControl(new QLineEdit, QStringLiteral("Text1"), {300, 900, 2100, 750}, kAnswerFont);
    text1_->setAlignment(Qt::AlignCenter);
    text1_->setMaxLength(3);
    connect(text1_, &QLineEdit::returnPressed, this, &TeacherGate::check);
    message_ = addLabel(QStringLiteral("EtichettaMessaggio"), QString(), {2600, 900, 3100, 750}, kMessageFont);

    Button* ok = addButton(QStringLiteral("BottoneOK"), QStringLiteral("OK"), {300, 1850, 2100, 600}, kButtonFont);
    connect(ok, &QPushButton::clicked, this, &TeacherGate::check);
    Button* annulla =
        addButton(QStringLiteral("BottoneAnnulla"), QStringLiteral("annulla"), {3600, 1850, 2100, 600}, kButtonFont);
    connect(annulla, &QPushButton::clicked, this, &QDialog::reject);

    // On a whiteboard the answer is tapped on digits beside the question.
    if (over.app().state.Lavagna) {
        // As tall as the keys and a margin above and below them, so they stay inside the frame.
        twips().setDesignSize({kDesign.width(), kKeysHeight});
        keys_ = std::make_unique<OnScreenKeys>(*this, twips(), *text1_, KeyboardKind::Digits);
        keys_->joinTabOrder();
        fitToPage();
    }
    nameControls(*this, kGateNames);
    nameControl(text1_, QString(), question);
    // The focus shows as on every page: Text1 has it first.
    new FocusFrame(this, [this] { return twips().scale(); });
    text1_->setFocus();
}

TeacherGate::~TeacherGate() = default;

void TeacherGate::check()
{
    bool number = false;
    const int given = text1_->text().trimmed().toInt(&number);
    if (text1_->text().trimmed().isEmpty()) return;
    if (number && given == expected_) {
        accept();
        return;
    }
    if (++wrong_ >= kTries) {
        reject();
        return;
    }
    text1_->clear();
    text1_->setFocus();
    message_->setText(kTries - wrong_ == 1
                          ? QStringLiteral("Non \u00e8 giusto: un ultimo tentativo.")
                          : QStringLiteral("Non \u00e8 giusto: ancora %1 tentativi.").arg(kTries - wrong_));
}

}   // namespace zelmora
