// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Qt's own texts (the context menu of a text box, standard buttons) in Italian, whatever the
// system's language: the program speaks Italian throughout.
class QCoreApplication;

namespace zelmora {

// Loads Qt's Italian catalogue into the application; true when it was found.
bool installItalianTranslations(QCoreApplication& application);

}   // namespace zelmora
