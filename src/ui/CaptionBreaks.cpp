// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/CaptionBreaks.h"

namespace zelmora {

namespace {

// Scans the caption once, tracking whether the current word is all operator signs, and makes the
// blanks after such a word non-breaking.
bool isOperatorSign(QChar c)
{
    return c == QLatin1Char('=') || c == QLatin1Char('<') || c == QLatin1Char('>') || c == QLatin1Char('+')
           || c == QLatin1Char('-');
}

}   // namespace

QString keepOperatorsWithNumbers(const QString& caption)
{
    QString kept = caption;
    bool wordIsOperators = false;   // the word just before the current position
    bool inWord = false;
    for (qsizetype i = 0; i < kept.size(); ++i) {
        const QChar c = kept.at(i);
        if (c == QLatin1Char(' ')) {
            if (inWord) inWord = false;
            // The flag outlives its word, so a whole run of blanks is replaced; leading blanks
            // stay breakable.
            if (wordIsOperators) kept[i] = QChar(0x00A0);
            continue;
        }
        if (!inWord) {
            inWord = true;
            wordIsOperators = true;
        }
        // One other character settles it: "-5" fails at the 5.
        wordIsOperators = wordIsOperators && isOperatorSign(c);
    }
    return kept;
}

}   // namespace zelmora
