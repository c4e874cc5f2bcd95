// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// FormDiario: the teacher's diary of a class, in three views.
// - "La classe": a row a pupil (picture and name), a column an exercise of the main menu, each
//   cell coloured by the share of questions right at the first try (grey: too few to judge);
//   "mostra i numeri" writes the days, questions and share in the cells; the last column is the
//   pupil's last day.
// - "Un alunno": the exercises done, the facts to review, and the addition table 0..10 + 0..10 and
//   the subtractions up to 20 coloured by how well the pupil knows each fact, with a legend.
// - "I fatti della classe": the same tables for the whole class, each fact coloured by the level
//   most of the class holds (the numbers: the share that knows it).
// A cell chosen with the arrow keys or a click is told in words under the grids. "Stampa" and
// "Salva PDF" put the view on one page (for the parents' meeting), "Salva CSV" writes the answers
// of the pupil or of the class (docs/diario-csv.md); "Cancella" erases a pupil, a class or
// everything at the end of the year, each after a question naming what goes.
#include "base/PageDialog.h"
#include "diary/Diary.h"

#include <QList>

#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QRadioButton;

namespace zelmora {

class DiaryGrid;
class DiaryLegend;
struct PrintJob;

class FormDiario final : public PageDialog {
    Q_OBJECT
public:
    enum class Vista { Classe, Alunno, FattiClasse };

    FormDiario(Page& over, diary::Diary& diary);
    ~FormDiario() override;

    void mostra(Vista vista);
    Vista vista() const { return vista_; }
    qint64 shownClass() const { return classId_; }
    qint64 shownPupil() const { return pupilId_; }
    // Chooses the class or pupil shown, as the combo boxes do; false when there is none such.
    bool showClass(qint64 classId);
    bool showPupil(qint64 pupilId);

    void Stampa();
    void SalvaPdf();
    void SalvaCsv();
    void Cancella();

    // The page the last printing was made from (null before any): a widget of its own, black on
    // white, as large as a sheet of A4 turned.
    QWidget* paper() const { return paper_.get(); }

private:
    enum class Scope { Alunno, Classe, Tutto };

    void build();
    void fillClasses(qint64 choose);
    void fillPupils(qint64 choose);
    void refresh();
    void showCellWords(const DiaryGrid* grid);
    void fillEraseChoices();
    PrintJob pageJob();
    QString fileStem() const;
    QString className() const;
    QString pupilName() const;

    diary::Diary& diary_;
    Vista vista_ = Vista::Classe;
    qint64 classId_ = 0;
    qint64 pupilId_ = 0;
    QList<QRadioButton*> viste_;
    QComboBox* classes_ = nullptr;
    QComboBox* pupils_ = nullptr;
    DiaryGrid* classGrid_ = nullptr;
    DiaryGrid* additions_ = nullptr;
    DiaryGrid* subtractions_ = nullptr;
    QLabel* additionsTitle_ = nullptr;
    QLabel* subtractionsTitle_ = nullptr;
    QPlainTextEdit* exercises_ = nullptr;
    QPlainTextEdit* review_ = nullptr;
    QLabel* cellWords_ = nullptr;
    DiaryLegend* legend_ = nullptr;
    QCheckBox* numbers_ = nullptr;
    QComboBox* erase_ = nullptr;
    std::unique_ptr<QWidget> paper_;
};

}   // namespace zelmora
