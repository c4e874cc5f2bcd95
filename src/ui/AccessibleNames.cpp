// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/AccessibleNames.h"

#include <QCoreApplication>

#include "ui/Button.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QWidget>

namespace zelmora {

namespace {

// Sets the names and descriptions that assistive technology reads from controls. nameControls
// matches the object names of a root's descendants against table rows, translates the row's texts,
// puts in the index and hands them to nameControl, where {caption} stands for a button's own text.
// The announce functions set one text and send an event for it.
const QString kCaption = QStringLiteral("{caption}");

// The index of "Name(7)" when the row is "Name(*)"; -1 when the row does not match.
int matchIndex(const QString& row, const QString& control)
{
    if (row == control) return 0;
    if (!row.endsWith(QLatin1String("(*)"))) return -1;
    // Keeps the opening bracket: "Name(*)" leaves "Name(", so for "Name(7)" the text between
    // prefix and closing bracket is "7".
    const QString prefix = row.chopped(2);
    if (!control.startsWith(prefix) || !control.endsWith(QLatin1Char(')'))) return -1;
    bool ok = false;
    const int index = control.mid(prefix.size(), control.size() - prefix.size() - 1).toInt(&ok);
    return ok ? index : -1;
}

}   // namespace

void nameControl(QWidget* control, const QString& name, const QString& description)
{
    if (!control) return;
    // An empty name keeps the one the control has (a label's text, a counter's value).
    if (auto* button = qobject_cast<Button*>(control); button && name.contains(kCaption)) {
        // A Button receives the pattern with its marker still in place; other buttons get the
        // marker replaced below, once, by the text they have at that moment.
        button->setAccessiblePattern(name);
        control->setAccessibleName(QString());
    } else if (auto* other = qobject_cast<QAbstractButton*>(control); other && name.contains(kCaption)) {
        QString filled = name;
        control->setAccessibleName(filled.replace(kCaption, other->text().simplified()));
    } else if (!name.isEmpty()) {
        control->setAccessibleName(name);
    }
    // An empty description leaves the present one in place.
    if (!description.isEmpty()) control->setAccessibleDescription(description);
}

void nameControls(QWidget& root, std::span<const AccessibleRow> rows)
{
    for (QWidget* control : root.findChildren<QWidget*>()) {
        const QString objectName = control->objectName();
        if (objectName.isEmpty()) continue;
        for (const AccessibleRow& row : rows) {
            const int index = matchIndex(QString::fromLatin1(row.control), objectName);
            if (index < 0) continue;
            // The tables hold the Italian, marked for the translations (context "zelmora::AccessibleNames").
            QString name = *row.name ? QCoreApplication::translate("zelmora::AccessibleNames", row.name) : QString();
            // %1 is the index, %2 the index counted from 1.
            name.replace(QLatin1String("%1"), QString::number(index));
            name.replace(QLatin1String("%2"), QString::number(index + 1));
            nameControl(control, name,
                        *row.description ? QCoreApplication::translate("zelmora::AccessibleNames", row.description)
                                         : QString());
            // The first matching row wins, so a row for one exact name must stand before a "(*)"
            // row that also covers it.
            break;
        }
    }
}

void announceName(QWidget* control, const QString& name)
{
    if (!control) return;
    control->setAccessibleName(name);
    // Sent after the name is set, so a listener that reads the name on this event finds the new
    // one.
    QAccessibleEvent event(control, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

void announceDescription(QWidget* control, const QString& description)
{
    if (!control) return;
    control->setAccessibleDescription(description);
    QAccessibleEvent event(control, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

}   // namespace zelmora
