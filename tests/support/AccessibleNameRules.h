// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What makes the accessible name of a control a name a screen reader may speak to an Italian
// child: words, in Italian. Not a digit or a sign alone, not an objectName ("Command5", "Text1") or
// anything written like one, not one of Qt's own English button texts ("Cancel", "&Save..."), and
// no letter the Italian alphabet does not have.
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>

namespace zelmora::testing {

// Qt's English texts of standard buttons and dialogs, which a control shows when nobody named it.
// "OK", "No" and "File" are left out: Italian says them too, and Qt's Italian catalogue keeps them.
inline const QStringList& qtEnglishTexts()
{
    static const QStringList texts{
        QStringLiteral("Cancel"),     QStringLiteral("Open"),          QStringLiteral("Save"),
        QStringLiteral("Save All"),   QStringLiteral("Close"),         QStringLiteral("Yes"),
        QStringLiteral("Yes to All"), QStringLiteral("No to All"),     QStringLiteral("Apply"),
        QStringLiteral("Reset"),      QStringLiteral("Help"),          QStringLiteral("Print"),
        QStringLiteral("Discard"),    QStringLiteral("Don't Save"),    QStringLiteral("Abort"),
        QStringLiteral("Retry"),      QStringLiteral("Ignore"),        QStringLiteral("Restore Defaults"),
        QStringLiteral("Back"),       QStringLiteral("Next"),          QStringLiteral("Finish"),
        QStringLiteral("Done"),       QStringLiteral("Continue"),      QStringLiteral("Browse"),
        QStringLiteral("Choose"),     QStringLiteral("Delete"),        QStringLiteral("Copy"),
        QStringLiteral("Paste"),      QStringLiteral("Cut"),           QStringLiteral("Undo"),
        QStringLiteral("Redo"),       QStringLiteral("Select All"),    QStringLiteral("Clear"),
        QStringLiteral("Preview"),    QStringLiteral("Print Preview"), QStringLiteral("Page Setup"),
        QStringLiteral("Options"),    QStringLiteral("Properties"),    QStringLiteral("Edit"),
        QStringLiteral("Quit"),       QStringLiteral("Exit"),          QStringLiteral("About"),
        QStringLiteral("Settings"),
    };
    return texts;
}

// Why `name` is no name for a screen reader; empty when it is one. `objectNames` are the names of
// every control and action of the program.
inline QString accessibleNameProblem(const QString& name, const QSet<QString>& objectNames)
{
    // Two letters at least: a digit, a sign or a single letter is no name.
    static const QRegularExpression words(QStringLiteral("\\p{L}.*\\p{L}"));
    if (!words.match(name).hasMatch()) return QStringLiteral("no word");
    if (objectNames.contains(name)) return QStringLiteral("an objectName");
    // Letters and digits run together (Text1), an index in parentheses (Bottone(3)) or a capital
    // inside a word (ComandoNumero).
    static const QRegularExpression objectLike(QStringLiteral("\\p{L}\\d|\\d\\p{L}|\\p{L}\\(\\d|\\p{Ll}\\p{Lu}"));
    if (const QRegularExpressionMatch m = objectLike.match(name); m.hasMatch())
        return QStringLiteral("written like an objectName (\"%1\")").arg(m.captured());
    // Qt's texts carry a mnemonic (&Save) and sometimes dots (Save...).
    QString bare = name;
    bare.remove(QLatin1Char('&'));
    bare = bare.trimmed();
    while (bare.endsWith(QLatin1Char('.')) || bare.endsWith(QChar(0x2026))) bare.chop(1);
    if (qtEnglishTexts().contains(bare.trimmed(), Qt::CaseInsensitive)) return QStringLiteral("Qt's English text");
    // The Italian letters, digits, blanks, punctuation and the signs of the exercises.
    static const QRegularExpression italian(
        QStringLiteral("[^a-zA-Z\u00e0\u00e8\u00e9\u00ec\u00f2\u00f9\u00c0\u00c8\u00c9\u00cc\u00d2\u00d90-9\\s\\p{P}"
                       "+\u2212\u00d7\u00f7=<>]"));
    if (const QRegularExpressionMatch m = italian.match(name); m.hasMatch())
        return QStringLiteral("\"%1\" is not Italian").arg(m.captured());
    return {};
}

}   // namespace zelmora::testing
