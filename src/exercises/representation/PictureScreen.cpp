// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/representation/PictureScreen.h"

#include "base/App.h"
#include "drawings/AbacusDrawing.h"
#include "exercises/representation/ScreenParts.h"

namespace zelmora {

// The captions are Italian, translated when the menu is made.
const PictureSheetMenu kTensUnitsSheets{"mnuStampa",
                                        QT_TRANSLATE_NOOP("zelmora::PictureScreen", "Stampa una scheda        "),
                                        QT_TRANSLATE_NOOP("zelmora::PictureScreen", "disegna tu"),
                                        "formStampa1",
                                        QT_TRANSLATE_NOOP("zelmora::PictureScreen", "scrivi il numero"),
                                        "formStampa4"};
// Each caption belongs to the window named after it. The order is the reverse of kTensUnitsSheets:
// here the first item is the sheet for writing the number, the second the one for making the
// picture.
const PictureSheetMenu kAbacusSheets{"mnustampa",
                                     QT_TRANSLATE_NOOP("zelmora::PictureScreen", "Stampa scheda        "),
                                     QT_TRANSLATE_NOOP("zelmora::PictureScreen", "Scrivi il numero"),
                                     "formStampa3",
                                     QT_TRANSLATE_NOOP("zelmora::PictureScreen", "Metti le palline"),
                                     "formStampa2"};

// The picture is made in the body, after the base class is built, so picture() must not be used
// before that. The layout needs a callable makePicture and a non-null sheets, as neither is
// checked. Derived constructors add their own parts after these.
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
    // The kind is found from the object itself, and whatever is not an abacus is named as tens and
    // units. A third kind of picture would need its own case here and in pictureForm.
    const bool abacus = dynamic_cast<const AbacusDrawing*>(picture_.get()) != nullptr;
    return (abacus ? tr("abaco: %1") : tr("lunghi e unit\u00e0: %1")).arg(number);
}

QString PictureScreen::shownQuestion() const
{
    return drawingOf(app().state.Numero);
}

QString PictureScreen::accessibleQuestion() const
{
    // spokenQuestion is virtual, so each screen brings its own wording. The description is taken
    // at the moment of the call and does not follow later changes of the picture.
    return spokenQuestion() + QStringLiteral(". ") + picture_->description();
}

void PictureScreen::addMenus(const PictureSheetMenu& sheets)
{
    addMenuAzzera();
    // The calls run in the order of the menu bar, and the print menu must exist before its items
    // can be added to it. Captions are translated, while names and window names are identifiers
    // and stay as they are.
    QMenu* print = addPictureSheetMenu(QString::fromLatin1(sheets.name), tr(sheets.caption));
    addPictureSheetItem(print, QStringLiteral("stampa1"), tr(sheets.stampa1Caption),
                        QString::fromLatin1(sheets.stampa1Window));
    addPictureSheetItem(print, QStringLiteral("stampa2"), tr(sheets.stampa2Caption),
                        QString::fromLatin1(sheets.stampa2Window));
    addInfoAndExit();
}

numbers::NumberForm PictureScreen::pictureForm() const
{
    // A null picture_ would also give Drawing, because dynamic_cast of a null pointer yields null,
    // so the answer only means something once the constructor has made the picture.
    return dynamic_cast<const AbacusDrawing*>(picture_.get()) ? numbers::NumberForm::Abacus
                                                              : numbers::NumberForm::Drawing;
}

}   // namespace zelmora
