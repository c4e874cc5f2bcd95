// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/WriteProblems.h"

#include "ui/Dialogs.h"

namespace zelmora {

bool WriteProblems::check(bool written, QWidget* over, const Notice& notice)
{
    if (written || told_.contains(notice.subject)) return written;
    // Marked before the box opens: a tick pressed again while it is up adds no second one.
    told_.insert(notice.subject);
    dialogs_.inform(over, notice.title, notice.text);
    return written;
}

}   // namespace zelmora
