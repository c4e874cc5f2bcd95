// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Italian names and descriptions a screen reader speaks for the controls of a page. Each family
// keeps them in one table by objectName, next to where it builds the controls; a row may stand for
// a whole control array ("Bottone(*)"), its name holding %1 for the element's index (%2 counts from
// 1). A name holding {caption} takes a button's caption; a Button's follows it as it changes (a
// number button reads "numero 7").
#include <QString>
#include <span>

class QWidget;

namespace zelmora {

struct AccessibleRow {
    const char* control;       // objectName, or "Name(*)" for every element of an array
    const char* name;          // UTF-8; empty keeps the control's own (a label's text)
    const char* description;   // UTF-8, may be empty
};

// Names and describes every control under `root` that a row matches; the first matching row wins.
void nameControls(QWidget& root, std::span<const AccessibleRow> rows);

// Names and describes one control; an empty name or description leaves the control's own.
void nameControl(QWidget* control, const QString& name, const QString& description = {});

// Gives `control` a new name and tells the screen reader, even when the name is the one it had
// (the same face shown after a second right answer is news too).
void announceName(QWidget* control, const QString& name);

// Gives `control` a new description and tells the screen reader, even when it is unchanged.
void announceDescription(QWidget* control, const QString& description);

}   // namespace zelmora
