// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Form1 and Form4: the number is given in words and the pupil builds its picture, bar by bar and
// square by square (Form1, "Decine" and "Unità") or bead by bead on the abacus (Form4, a left press
// on "da" or "u" puts a bead on, any other button takes the top one off), then checks it with
// "Conferma". "Ricomincia" takes the picture back.
#include "exercises/representation/PictureScreen.h"
#include "exercises/representation/RepresentationLogic.h"
#include "exercises/representation/ScreenParts.h"

#include <optional>

class QKeyEvent;

namespace zelmora {

struct BuildScreenLayout {
    PictureScreenLayout screen;
    representation::NumberRange range;
    representation::LabelSpec question;              // EtichettaNumero, with its design caption
    std::optional<representation::LabelSpec> hint;   // Label3
    const char* ricominciaName;
    QRect ricomincia;
    QRect conferma;
    // Form1's building buttons BottoneUnita and BottoneDecine, which add on click. Without them the
    // picture's own buttons under the rods build on mouse presses.
    std::optional<QRect> unita;
    std::optional<QRect> decine;
    // Label3 on a whiteboard, where the "togli" buttons take the right button's place: larger, to
    // be read from the back of the room.
    std::optional<representation::LabelSpec> whiteboardHint = std::nullopt;
};

extern const BuildScreenLayout kForm1Layout;
extern const BuildScreenLayout kForm4Layout;

class PictureBuildScreen final : public PictureScreen {
    Q_OBJECT
public:
    PictureBuildScreen(App& app, const ScreenRow& row, const BuildScreenLayout& layout);

    void NuovoEsercizio() override;
    QString spokenQuestion() const override;
    std::string factKey() const override;
    // "Ricomincia": the picture is taken back; nothing is counted.
    void Ricomincia();
    // "Conferma": the value built against Numero.
    void Conferma();

protected:
    void setAnswerEnabled(bool enabled) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The number in words is asked; the drawing built is the answer.
    QString shownQuestion() const override;
    QString givenAnswer() const override;
    QString rightAnswer() const override;

private:
    void buildWithClicks(const QRect& unita, const QRect& decine);
    void buildWithPresses();
    void buildTakeOffButtons();
    // Tells the screen reader what the picture shows now, where the pupil builds it.
    void pictureChanged();
    // The keys on a rod's button: up, Space or Enter put a bead on, down or Delete take one off.
    bool rodKey(ShapeArray& rod, QKeyEvent* event);

    representation::NumberRange range_;
    QLabel* question_ = nullptr;
    Button* conferma_ = nullptr;
    // The buttons that build or take away, with what each says of itself besides the picture.
    QList<std::pair<Button*, QString>> building_;
    Button* pressTens_ = nullptr;   // the buttons that build on mouse presses
    Button* pressUnits_ = nullptr;
};

}   // namespace zelmora
