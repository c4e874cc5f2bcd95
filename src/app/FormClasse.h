// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// FormClasse: the classes of the class diary and their pupils, set by the teacher. A class is made
// from its name ("1A", "prima B"); its pupils are listed with their pictures, and one chosen from
// the list can be renamed, given another picture or removed (after a question naming the pupil).
// A new pupil takes a first name (no surname is asked) and one of the pictures no other pupil of
// the class has: a picture taken is shown so, and cannot be chosen. "Classe di oggi" is the class
// whose pupils find their picture on the pupils' page (the setting Settings::kClasseDiOggi).
// Every refusal is said in plain Italian through the dialogs seam.
#include "base/PageDialog.h"
#include "diary/Diary.h"

#include <QList>

class QAbstractButton;
class QComboBox;
class QLineEdit;
class QListWidget;

namespace zelmora {

class FormClasse final : public PageDialog {
    Q_OBJECT
public:
    FormClasse(Page& over, diary::Diary& diary);

    // The class whose pupils are listed, and the pupil chosen in the list (0: none, a new pupil).
    qint64 shownClass() const { return classId_; }
    qint64 chosenPupil() const { return pupilId_; }
    // The picture chosen among the Figura buttons; -1 for none.
    int chosenPicture() const;

    void NuovaClasse();
    void Aggiungi();
    void Rinomina();
    void CambiaFigura();
    void Rimuovi();
    // Empties the pupil's name and picture, for a new pupil.
    void NuovoAlunno();

private:
    void addPictures();
    void showClasses(qint64 choose);
    void showPupils(qint64 choose);
    void showPupil();
    void markTakenPictures();
    void chooseClass(int row);
    void choosePupil(int row);
    void todaysClassChosen(int index);
    void fitLists();
    // Says a refused change; true when it was done.
    bool said(diary::Change change);

    diary::Diary& diary_;
    qint64 classId_ = 0;
    qint64 pupilId_ = 0;
    QList<diary::Pupil> pupils_;
    QListWidget* classes_ = nullptr;
    QListWidget* pupilList_ = nullptr;
    QLineEdit* className_ = nullptr;
    QLineEdit* pupilName_ = nullptr;
    QComboBox* today_ = nullptr;
    QList<QAbstractButton*> pictures_;   // by the picture's index
    QList<QWidget*> forChosenPupil_;
};

}   // namespace zelmora
