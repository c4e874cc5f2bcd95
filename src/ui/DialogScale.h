// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Qt's own dialogs (print, save, message boxes) at the scale of the page they open over: their
// type, buttons, the room between them, icons, tick boxes and scroll bars grow with the page as its
// controls do, and their buttons carry words without icons. Built into the program and the media
// module alike, so it knows the page only by the scale its twips layout publishes.
#include <optional>

class QWidget;

namespace zelmora {

// The property a twips layout sets on the widget it lays out: its pixels per twip.
inline constexpr const char* kTwipsScaleProperty = "zelmoraTwipsScale";

// The pixels per twip of the page `over` stands on (the page itself, a window over it, or any
// control of it); nothing where there is no page.
std::optional<double> pageScale(const QWidget* over);

// The type of Qt's dialogs over a page, in points at the page's design: as large as the
// page's smaller captions.
inline constexpr double kDialogPoints = 9;

// The pixel size of the dialogs' type at a page scale.
int dialogTypePixels(double twipScale);

// Gives `dialog` and everything in it, now and later, the scale of the page under `over`, with
// type of `points`; nothing changes where there is no page.
void scaleDialog(QWidget& dialog, const QWidget* over, double points = kDialogPoints, bool bold = false);

}   // namespace zelmora
