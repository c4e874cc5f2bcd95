// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/representation/ScreenParts.h"

#include "base/Page.h"

#include <QLabel>

#include <QCoreApplication>

namespace zelmora::representation {

// Places a LabelSpec on a page, translating its text under the context "zelmora::representation",
// which the QT_TRANSLATE_NOOP marks around the captions must name too.
QLabel* addFixedLabel(Page& page, const QString& name, const LabelSpec& spec)
{
    QLabel* label =
        page.addLabel(name, QCoreApplication::translate("zelmora::representation", spec.text), spec.twips, spec.font);
    label->setAlignment(spec.alignment);
    label->setWordWrap(true);
    return label;
}

}   // namespace zelmora::representation
