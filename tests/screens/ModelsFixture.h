// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Helpers for the tests of the number bars and the number line: queued draws of an exercise,
// the right-answer sound, what a control shows and where it stands in pixels.
#include "base/Palettes.h"
#include "support/AppFixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>

namespace zelmora::testing {

class ModelsFixture : public AppFixture {
protected:
    static constexpr double kHighest = 0.9999999999999999;   // the largest double below 1

    void SetUp() override
    {
        AppFixture::SetUp();
        app->state.AttendiBottone = true;   // as the program starts
    }

    QWidget* avanti() { return find<QWidget>(QStringLiteral("BottoneAvanti")); }
    QRect pixels(const QString& name) { return find<QWidget>(name)->geometry(); }
    QRect twipsOf(const QString& name) { return top()->twips().designRect(find<QWidget>(name)); }

    // The names of the menu bar's entries, left to right, with their captions.
    QList<std::pair<QString, QString>> menuBarEntries()
    {
        QList<std::pair<QString, QString>> entries;
        for (QAction* a : top()->menuBar()->actions()) entries.append({a->objectName(), a->text()});
        return entries;
    }

    void resizeWindow(QSize size)
    {
        window().resize(size);
        QCoreApplication::processEvents();
    }
};

}   // namespace zelmora::testing
