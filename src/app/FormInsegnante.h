// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// FormInsegnante: what the class is ready for, set by the teacher behind the question of
// TeacherGate. How far the numbers go (OptionLimite), which additions and subtractions are drawn
// (OptionFatti), "ripeti gli errori" (CheckRipeti) and which exercises the main menu shows
// (CheckEsercizio, one per button, in menu order; the last one ticked cannot be unticked), and the
// class diary (CheckDiario, "diario della classe", off by default), and the language the program
// speaks (ComboLingua, from the next start). "OK" puts the choices into the
// shared state and the settings; "annulla" and Escape leave all as it was. The diary turns on only
// behind the teacher's PIN: "OK" with CheckDiario newly ticked asks for the PIN in force, or for a
// new one where there is none (FormPin); without it the diary stays off and the window open.
#include "base/PageDialog.h"

#include <QList>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QRadioButton;

namespace zelmora {

class FormInsegnante final : public PageDialog {
    Q_OBJECT
public:
    explicit FormInsegnante(Page& over);

    // The buttons of the main menu, in menu order, one check box each.
    static QStringList exerciseButtons();

    // Puts the choices on show into the shared state and the settings, and closes; first the
    // teacher's PIN, when CheckDiario turns the diary on.
    void Applica();

private:
    void addChoices();
    void addLanguage();
    void addExercises();
    void addDiary();
    // Opens one of the class diary's pages over the page below this window.
    template <class DiaryPage>
    void openDiaryPage();
    // Applica() once the diary may follow CheckDiario.
    void store();
    QRadioButton* addOption(const QString& name, const QString& caption, const QRect& place);
    // The one exercise still ticked cannot be unticked.
    void keepOneExercise();

    QList<QRadioButton*> limite_;
    QList<QRadioButton*> fatti_;
    QCheckBox* ripeti_ = nullptr;
    QComboBox* lingua_ = nullptr;
    QList<QCheckBox*> esercizi_;
    QCheckBox* diario_ = nullptr;
};

}   // namespace zelmora
