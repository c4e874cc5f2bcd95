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
#include "base/PageDialog.h"
#include "exercises/AnswerRecord.h"
#include "exercises/SummaryText.h"

#include <cstddef>
#include <string>

namespace zelmora {

class Page;

class SummaryWindow final : public PageDialog {
    Q_OBJECT
public:
    // `exercise` names the exercise on paper; the summary is read at once and not kept.
    SummaryWindow(Page& over, const QString& exercise, const record::Summary& summary);

    void Stampa();

    static constexpr QSize kDesign{8400, 5700};   // twips, in the scale of the page
    // The list names this many questions at most, then counts the rest: a visit of thousands of
    // answers still opens at once.
    static constexpr std::size_t kQuestionsListed = 1000;

private:
    void build(const record::Summary& summary);

    // The page "Stampa" sends: its text, the questions it lists and how many were missed.
    // The summary's words in the program's language.
    static record::SummaryWords words();

    record::SummaryWords words_;
    std::string printed_;
    std::size_t listed_ = 0;
    std::size_t missed_ = 0;
};

}   // namespace zelmora
