// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/representation/PictureScreen.h"

#include "base/App.h"
#include "drawings/AbacusDrawing.h"
#include "exercises/representation/ScreenParts.h"

namespace zelmora {

const PictureSheetMenu kTensUnitsSheets{"mnuStampa",   "Stampa una scheda        ", "disegna tu",
                                        "formStampa1", "scrivi il numero",          "formStampa4"};
const PictureSheetMenu kAbacusSheets{"mnustampa",   "Stampa scheda        ", "Scrivi il numero",
                                     "formStampa3", "Metti le palline",      "formStampa2"};

PictureScreen::PictureScreen(App& app, const ScreenRow& row, const PictureScreenLayout& layout)
    : ExerciseScreen(app, row, representation::kDesignSize)
{
    picture_ = layout.makePicture(*this);
    buildCounters(layout.counters);
    buildAvanti(layout.avanti.topLeft(), layout.avanti.size());
    addMenus(*layout.sheets);
}

QString PictureScreen::drawingOf(int number) const
{
    const bool abacus = dynamic_cast<const AbacusDrawing*>(picture_.get()) != nullptr;
    return (abacus ? QStringLiteral("abaco: ") : QStringLiteral("lunghi e unit\u00e0: ")) + QString::number(number);
}

QString PictureScreen::shownQuestion() const
{
    return drawingOf(app().state.Numero);
}

QString PictureScreen::accessibleQuestion() const
{
    return spokenQuestion() + QStringLiteral(". ") + picture_->description();
}

void PictureScreen::addMenus(const PictureSheetMenu& sheets)
{
    addMenuAzzera();
    QMenu* print = addPictureSheetMenu(QString::fromLatin1(sheets.name), QString::fromLatin1(sheets.caption));
    addPictureSheetItem(print, QStringLiteral("stampa1"), QString::fromLatin1(sheets.stampa1Caption),
                        QString::fromLatin1(sheets.stampa1Window));
    addPictureSheetItem(print, QStringLiteral("stampa2"), QString::fromLatin1(sheets.stampa2Caption),
                        QString::fromLatin1(sheets.stampa2Window));
    addInfoAndExit();
}

numbers::NumberForm PictureScreen::pictureForm() const
{
    return dynamic_cast<const AbacusDrawing*>(picture_.get()) ? numbers::NumberForm::Abacus
                                                              : numbers::NumberForm::Drawing;
}

}   // namespace zelmora
