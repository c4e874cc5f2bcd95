// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's texts and Qt's own (the context menu of a text box, standard buttons, the print
// and save dialogs) in the language chosen, whatever the system's language: Italian unless the
// teacher or the command line chose another.
#include "numbers/Language.h"

#include <utility>
#include <vector>

class QCoreApplication;

namespace zelmora {

// Installs the program's catalogue for the language (translations/zelmora_*.ts, built into the
// program) and Qt's own catalogue for it, in place of any installed by an earlier call, and makes
// the language's locale the default one. True when Qt's catalogue was found.
bool installTranslations(QCoreApplication& application, numbers::Language language);
// The same for Italian.
bool installItalianTranslations(QCoreApplication& application);

// Texts of Qt's print and save dialogs that Qt's catalogues lack (they were added or moved after
// those were made), as context and source text: the program's own catalogues translate them.
const std::vector<std::pair<const char*, const char*>>& qtTextsTheProgramTranslates();
// The texts of Qt's standard buttons (Yes, No, Cancel...) as Qt 6 asks for them: the Slovene
// catalogue Debian ships is older and has them under another name, so the program's Slovene
// catalogue gives them, in the older catalogue's words; the other languages take Qt's own.
const std::vector<std::pair<const char*, const char*>>& qtButtonTexts();

}   // namespace zelmora
