// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/ScriptedDialogs.h"

#include <cstdio>

namespace zelmora {

void ScriptedDialogs::inform(QWidget*, const QString& title, const QString& text)
{
    shown.append({false, title, text});
}

bool ScriptedDialogs::askYesNo(QWidget*, const QString& title, const QString& text)
{
    shown.append({true, title, text});
    if (answers.isEmpty()) {
        std::fprintf(stderr, "ScriptedDialogs: no answer scripted for \"%s\"\n", qPrintable(text));
        ranDry = true;
        return false;
    }
    return answers.takeFirst();
}

QString ScriptedDialogs::askSavePdf(QWidget*, const QString& title, const QString& suggested)
{
    shown.append({true, title, suggested});
    suggestedPaths.append(suggested);
    if (savePaths.isEmpty()) {
        std::fprintf(stderr, "ScriptedDialogs: no path scripted for saving \"%s\"\n", qPrintable(suggested));
        ranDry = true;
        return {};
    }
    return savePaths.takeFirst();
}

}   // namespace zelmora
