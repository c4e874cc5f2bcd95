// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// FormRiepilogo: the summary of the visit of an exercise screen, modal over it as the information
// box is. The counts, then the questions answered wrong with the answers given and the right one,
// in large type in the page's scale and colours; "Stampa" prints it on one page, as full as the
// paper allows, with the date and a line for the pupil's name, "Chiudi" gives the
// exercise back as it was, with the focus where it stood.
//
// It opens without an event loop of its own: modality keeps the exercise from input, and the code
// that opened it (or a test) goes on and can reach its controls by name.
#include "exercises/AnswerRecord.h"

#include <QColor>
#include <QDialog>
#include <QPointer>
#include <cstddef>
#include <string>

class QLabel;
class QPlainTextEdit;

namespace zelmora {

class Button;
class Page;
class TwipsLayout;

class SummaryWindow final : public QDialog {
    Q_OBJECT
public:
    // `exercise` names the exercise on paper; the summary is read at once and not kept.
    SummaryWindow(Page& over, const QString& exercise, const record::Summary& summary);

    // Shows the window centred over its page, modal; it deletes itself when closed.
    void open() override;

    void Stampa();

    static constexpr QSize kDesign{8400, 5700};   // twips, in the scale of the page
    // The list names this many questions at most, then counts the rest: a visit of thousands of
    // answers still opens at once.
    static constexpr std::size_t kQuestionsListed = 1000;

protected:
    void done(int result) override;
    // A frame in the colour of the text, so the window stands out from the page of the same colour.
    void paintEvent(QPaintEvent* event) override;

private:
    void build(const record::Summary& summary);

    Page& page_;
    TwipsLayout* twips_ = nullptr;
    // The page "Stampa" sends: its text, the questions it lists and how many were missed.
    std::string printed_;
    std::size_t listed_ = 0;
    std::size_t missed_ = 0;
    QPointer<QWidget> focus_;
    QColor frame_;
};

}   // namespace zelmora
