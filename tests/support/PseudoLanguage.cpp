// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/PseudoLanguage.h"

#include <QAbstractButton>
#include <QLabel>
#include <QRegularExpression>
#include <QWidget>

namespace zelmora::testing {

// Puts marks around every non-empty source text Qt asks it to translate, then finds the texts on a
// page that lack them. The page must set its texts while the translator is installed, or they all
// count as unmarked.
QString MarkingTranslator::translate(const char*, const char* source, const char*, int) const
{
    if (!source || !*source) return {};
    return kPseudoOpen + QString::fromUtf8(source) + kPseudoClose;
}

bool needsNoTranslation(const QString& text)
{
    // The whole text must match: "3 + 4 = ?" passes, "3 cm" does not.
    static const QRegularExpression signsAndDigits(QStringLiteral("^[\\d\\s+\\-=<>:.,/()?_%]*$"));
    return signsAndDigits.match(text).hasMatch();
}

QStringList unmarkedTexts(QWidget* root, const std::function<bool(const QString&)>& alsoAllowed)
{
    QStringList found;
    const auto check = [&](const QWidget* widget, const char* what, const QString& text) {
        // One opening mark anywhere is enough, so a translated piece joined to a number passes.
        if (text.isEmpty() || needsNoTranslation(text) || text.contains(kPseudoOpen)) return;
        if (alsoAllowed && alsoAllowed(text)) return;
        found.append(QStringLiteral("%1 %2: %3").arg(widget->objectName(), QLatin1String(what), text));
    };
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    // findChildren leaves out the root itself, which is checked even when hidden and is the only
    // widget whose title is read.
    widgets.prepend(root);
    for (QWidget* widget : widgets) {
        if (!widget->isVisibleTo(root) && widget != root) continue;
        if (widget == root) check(widget, "title", widget->windowTitle());
        if (auto* label = qobject_cast<QLabel*>(widget)) check(widget, "text", label->text());
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) check(widget, "caption", button->text());
        check(widget, "tooltip", widget->toolTip());
        check(widget, "name", widget->accessibleName());
        check(widget, "description", widget->accessibleDescription());
    }
    return found;
}

}   // namespace zelmora::testing
