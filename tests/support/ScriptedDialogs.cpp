// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/ScriptedDialogs.h"

#include <QWidget>
#include <cstdio>

namespace zelmora {

namespace {

// A box without a parent is recorded with an empty name, so a null window is fine here.
QString nameOf(const QWidget* window)
{
    return window ? window->objectName() : QString();
}

}   // namespace

void ScriptedDialogs::inform(QWidget* parent, const QString& title, const QString& text)
{
    shown.append({false, title, text, nameOf(parent)});
}

// The box is recorded before the script is looked at, so a question that finds no answer still
// shows up in `shown`. Each scripted answer is used up by the question that takes it.
bool ScriptedDialogs::askYesNo(QWidget* parent, const QString& title, const QString& text)
{
    shown.append({true, title, text, nameOf(parent)});
    if (answers.isEmpty()) {
        std::fprintf(stderr, "ScriptedDialogs: no answer scripted for \"%s\"\n", qPrintable(text));
        ranDry = true;
        return false;
    }
    return answers.takeFirst();
}

QString ScriptedDialogs::askSavePdf(QWidget* parent, const QString& title, const QString& suggested)
{
    return askSaveFile(parent, title, suggested, QStringLiteral("PDF (*.pdf)"), QStringLiteral("pdf"));
}

// The scripted path comes back exactly as the test wrote it, with no suffix added. An empty
// scripted path returns without setting `ranDry`, which tells a cancelled dialog from one that
// nobody scripted.
QString ScriptedDialogs::askSaveFile(QWidget* parent, const QString& title, const QString& suggested,
                                     const QString& filter, const QString& suffix)
{
    (void)suffix;
    saveFilters.append(filter);
    shown.append({true, title, suggested, nameOf(parent)});
    suggestedPaths.append(suggested);
    if (savePaths.isEmpty()) {
        std::fprintf(stderr, "ScriptedDialogs: no path scripted for saving \"%s\"\n", qPrintable(suggested));
        ranDry = true;
        return {};
    }
    return savePaths.takeFirst();
}

}   // namespace zelmora
