// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What both kinds of worksheet window do with a sheet besides printing it straight away: show its
// pages first, save them as a PDF, send them to a printer of the teacher's choice; and the sheet
// code's field, which both windows read the same way.
#include "ui/PrintJob.h"
#include "worksheets/generators/SheetCode.h"
#include "worksheets/generators/SheetWords.h"

#include <QString>
#include <optional>

class QLabel;

namespace zelmora {
class Printer;
}   // namespace zelmora

namespace zelmora {

class Page;

// The words the sheets print, in the language of the program's catalogues: the Italian ones when
// none is installed.
worksheets::SheetWords sheetWords();

// The line at the foot of each printed page: today's date, the code and the page number; a
// correction says so first.
std::function<QString(int page, int pages)> sheetFoot(const QString& code, bool correction = false);

// What a correction says beside its heading and at the foot of its pages.
QString correctionMark();

// The code of a recipe as shown and printed; empty when a code cannot hold the recipe.
QString codeOf(const worksheets::SheetRecipe& recipe);

// Shows a sheet's code in its label; a screen reader spells it, one character after the other.
void showCode(QLabel& label, const QString& code);

// The name a PDF of the sheet is offered under, without folder: "scheda-addizioni-2026-12-16.pdf".
QString pdfFileName(const worksheets::SheetRecipe& recipe, bool correction);

void showPreview(Page& page, const PrintJob& job);
// Asks where to save, in the user's Documents folder. The file is replaced in one step: a file
// that cannot be written whole (no room, a folder that cannot be written) is reported and
// anything already there is left as it was. A file chosen while another job is still waited for
// is not written, and the teacher is told so; so is a failure after the window has been closed.
void savePdf(Page& page, const PrintJob& job, const QString& fileName);
// The pages into the PDF file `path`, in one step; true when it is there whole.
PrintOutcome writePdf(Printer& printer, const PrintJob& job, const QString& path);
// The pages to the default printer at once.
void printNow(Page& page, const PrintJob& job);
// The print dialog, then the pages to the printer chosen.
void printTo(Page& page, const PrintJob& job);

// The recipe of the code typed in `typed`, or nothing after an Italian message saying what is
// wrong. `picture` is the picture sheet the window makes (0: text sheets).
std::optional<worksheets::SheetRecipe> recipeFromTyped(Page& page, const QString& typed, int picture);

}   // namespace zelmora
