#include "ui/Dialogs.h"

#include <QMessageBox>
#include <cstdio>

namespace zelmora {

void QtDialogs::inform(QWidget* parent, const QString& title, const QString& text)
{
    QMessageBox::information(parent, title, text, QMessageBox::Ok);
}

bool QtDialogs::askYesNo(QWidget* parent, const QString& title, const QString& text)
{
    return QMessageBox::question(parent, title, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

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

} // namespace zelmora
