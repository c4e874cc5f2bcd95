// SPDX-License-Identifier: GPL-3.0-or-later
// What the teacher needs at every window size: menu bars and message boxes that grow with the
// page, number words that fit their cells, one question box at a time, Qt's texts in Italian.
#include "app/ScreenRegistry.h"
#include "base/Translations.h"
#include "support/AppFixture.h"
#include "ui/MessageBox.h"
#include "worksheets/generators/PictureSheetNumbers.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QTranslator>
#include <functional>

namespace zelmora::testing {
namespace {

const QList<QSize> kSizes{{1280, 800}, {1920, 1080}, {3840, 2160}};

class ClassroomDisplayTest : public AppFixture {
protected:
    void resizeTo(QSize size)
    {
        window().resize(size);
        QCoreApplication::processEvents();
    }
    Page* openAny(const QString& screen)
    {
        Page* page = nullptr;
        withAnyDraws([&] { page = open(screen); });
        return page;
    }
};

struct MenuBarLook {
    int height;
    int fontPixels;
    int menuFontPixels;   // the type of the drop-down menus, where the bar has any
};

MenuBarLook look(Page* page)
{
    QMenuBar* bar = page->menuBar();
    const QList<QMenu*> menus = bar->findChildren<QMenu*>();
    return {bar->height(), bar->font().pixelSize(), menus.isEmpty() ? -1 : menus.first()->font().pixelSize()};
}

TEST_F(ClassroomDisplayTest, MenuBarsGrowWithThePageAndDoubleFromWhiteboardTo4K)
{
    // Form11's bar has so many items that it takes smaller type to show them all (below).
    for (const char* screen : {"Form21", "Form4", "Form10", "formStampa1"}) {
        Page* page = openAny(QString::fromLatin1(screen));
        ASSERT_NE(page, nullptr);
        QList<MenuBarLook> looks;
        for (const QSize size : kSizes) {
            resizeTo(size);
            looks.append(look(page));
        }
        const std::string name = screen;
        EXPECT_LT(looks[0].height, looks[1].height) << name;
        // Twice the 19 pixels and 12-pixel type the bar had everywhere before.
        EXPECT_GE(looks[1].height, 38) << name;
        EXPECT_GE(looks[1].fontPixels, 24) << name;
        EXPECT_NEAR(double(looks[2].height) / looks[1].height, 2.0, 0.15) << name;
        EXPECT_NEAR(double(looks[2].fontPixels) / looks[1].fontPixels, 2.0, 0.1) << name;
        if (looks[1].menuFontPixels > 0) {
            EXPECT_EQ(looks[1].menuFontPixels, looks[1].fontPixels) << name;
        }
        // Still one bar, with its items as they were.
        EXPECT_EQ(page->findChildren<QMenuBar*>().size(), 1) << name;
        withAnyDraws([&] {
            app->nav().unload(QString::fromLatin1(screen));
            settle();
        });
    }
}

// Qt hides the items that do not fit in the bar behind a "»" button, where a pupil or a teacher
// at the board would never look for "Esci": every item lies whole in the bar, and no button of the
// bar covers it.
bool everyMenuItemShows(QMenuBar* bar)
{
    for (QAction* item : bar->actions()) {
        if (!item->isVisible()) continue;
        const QRect place = bar->actionGeometry(item);
        if (place.isEmpty() || !bar->rect().contains(place)) return false;
        for (const QWidget* child : bar->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (child->isVisible() && child->geometry().intersects(place)) return false;
    }
    return true;
}

TEST_F(ClassroomDisplayTest, EveryMenuBarShowsAllItsItemsAtEverySize)
{
    for (const ScreenRow& row : screenRegistry()) {
        const QString name = QString::fromLatin1(row.name);
        if (name == QLatin1String("FormAvvio")) continue;
        Page* page = openAny(name);
        ASSERT_NE(page, nullptr) << row.name;
        for (const QSize size : kSizes) {
            resizeTo(size);
            EXPECT_TRUE(everyMenuItemShows(page->menuBar()))
                << row.name << " at " << size.width() << "x" << size.height();
            // Smaller type where it must, but still far larger than the desktop's 12 pixels.
            EXPECT_GE(page->menuBar()->font().pixelSize(), size.height() / 50) << row.name;
        }
        withAnyDraws([&] {
            app->nav().unload(name);
            settle();
        });
    }
}

// What the production message box looks like over a page, read while it is open.
struct BoxLook {
    int fontPixels = 0;
    int smallestButtonHeight = 0;
    int boxes = 0;
};

BoxLook askOver(Page* page)
{
    BoxLook seen;
    QTimer::singleShot(0, [&seen] {
        auto* box = qobject_cast<MessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        seen.fontPixels = box->font().pixelSize();
        seen.smallestButtonHeight = 1 << 20;
        for (QAbstractButton* button : box->findChildren<QAbstractButton*>())
            seen.smallestButtonHeight = std::min(seen.smallestButtonHeight, button->height());
        box->findChild<QAbstractButton*>(MessageBox::kNoName)->click();
    });
    QtDialogs().askYesNo(page, App::boxTitle(), QStringLiteral("Vuoi tornare al men\u00f9?"));
    return seen;
}

TEST_F(ClassroomDisplayTest, MessageBoxesTakeThePageScale)
{
    Page* page = openAny(QStringLiteral("Form21"));
    ASSERT_NE(page, nullptr);
    QList<BoxLook> looks;
    for (const QSize size : kSizes) {
        resizeTo(size);
        const BoxLook seen = askOver(page);
        ASSERT_GT(seen.fontPixels, 0) << "no box appeared at " << size.width();
        EXPECT_GE(seen.fontPixels, find<QLabel>(QStringLiteral("Label1"))->font().pixelSize()) << size.width();
        EXPECT_GE(seen.smallestButtonHeight, find<QWidget>(QStringLiteral("BottoneAvanti"))->height()) << size.width();
        looks.append(seen);
    }
    EXPECT_LT(looks[0].fontPixels, looks[1].fontPixels);
    EXPECT_NEAR(double(looks[2].fontPixels) / looks[1].fontPixels, 2.0, 0.1);
    EXPECT_NEAR(double(looks[2].smallestButtonHeight) / looks[1].smallestButtonHeight, 2.0, 0.1);
}

// How many lines the open box shows its text on.
int linesOfBoxText(QWidget* page, const QString& text)
{
    int lines = 0;
    QTimer::singleShot(0, [&lines] {
        auto* box = qobject_cast<MessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        auto* label = box->findChild<QLabel*>(MessageBox::kTextName);
        if (label) lines = static_cast<int>(std::lround(double(label->height()) / label->fontMetrics().lineSpacing()));
        box->findChild<QAbstractButton*>(MessageBox::kOkName)->click();
    });
    QtDialogs().inform(page, App::boxTitle(), text);
    return lines;
}

TEST_F(ClassroomDisplayTest, MessageBoxesKeepEachLineWholeUpTo4K)
{
    // Two lines of a length the program asks, wider than 1000 pixels on a 4K board.
    const QString text =
        QStringLiteral("Questo codice non \u00e8 giusto: forse un carattere \u00e8 sbagliato\no due sono scambiati. "
                       "Controlla il codice in fondo alla scheda.");
    Page* page = openAny(QStringLiteral("Form21"));
    ASSERT_NE(page, nullptr);
    // On a laptop the first line is a little wider than four fifths of the page, and wraps once.
    const QList<int> lines{3, 2, 2};
    for (int i = 0; i < kSizes.size(); ++i) {
        resizeTo(kSizes[i]);
        EXPECT_EQ(linesOfBoxText(page, text), lines[i]) << kSizes[i].width() << "x" << kSizes[i].height();
    }
}

TEST_F(ClassroomDisplayTest, EveryNumberWordFitsWholeInItsCell)
{
    for (const char* window : {"formStampa1", "formStampa2"}) {
        Page* page = openAny(QString::fromLatin1(window));
        ASSERT_NE(page, nullptr);
        for (const QSize size : kSizes) {
            resizeTo(size);
            for (int k = 0; k < 8; ++k) {
                auto* cell = find<QLineEdit>(Page::indexed(QStringLiteral("Text1"), k));
                ASSERT_NE(cell, nullptr);
                EXPECT_EQ(cell->alignment(), Qt::AlignCenter);
                const int room = cell->contentsRect().width() - 4;
                for (int n = 0; n <= 20; ++n) {
                    const QString word = QString::fromStdString(worksheets::numeroDaScrivere(n));
                    EXPECT_LE(cell->fontMetrics().horizontalAdvance(word), room)
                        << window << " " << size.width() << "x" << size.height() << " " << word.toStdString();
                }
            }
        }
        withAnyDraws([&] {
            app->nav().unload(QString::fromLatin1(window));
            settle();
        });
    }
}

TEST_F(ClassroomDisplayTest, ACloseRequestWhileAQuestionIsOpenAddsNoSecondOne)
{
    // The program with its real message boxes.
    QtDialogs boxes;
    Platform real{random, sound, boxes, printer, Speaker::none()};
    App program(real, screenRegistry(), soundDir.path(), [this] { ++quits; });
    program.nav().window().resize(1280, 800);
    program.nav().window().show();
    withAnyDraws([&] { program.nav().show(QStringLiteral("FormMenu")); });

    int openBoxes = -1;
    QTimer::singleShot(0, [&] {
        // A second close request, while the first question is on screen.
        program.nav().window().close();
        QCoreApplication::processEvents();
        openBoxes = 0;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (qobject_cast<MessageBox*>(widget) && widget->isVisible()) ++openBoxes;
        if (auto* box = qobject_cast<MessageBox*>(QApplication::activeModalWidget()))
            box->findChild<QAbstractButton*>(MessageBox::kNoName)->click();
    });
    program.nav().window().close();
    EXPECT_EQ(openBoxes, 1);
    EXPECT_EQ(quits, 0);
    EXPECT_TRUE(program.nav().window().isVisible());
}

TEST_F(ClassroomDisplayTest, TextBoxesOfferQtsOwnEntriesInItalian)
{
    ASSERT_TRUE(installItalianTranslations(*QCoreApplication::instance())) << "Qt's Italian catalogue is not installed";
    QLineEdit box(QStringLiteral("12"));
    std::unique_ptr<QMenu> menu(box.createStandardContextMenu());
    QStringList entries;
    for (QAction* entry : menu->actions())
        if (!entry->isSeparator())
            entries.append(entry->text().remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0));
    for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    QLocale::setDefault(QLocale::c());
    EXPECT_TRUE(entries.contains(QStringLiteral("Copia"))) << entries.join(QStringLiteral(", ")).toStdString();
    EXPECT_TRUE(entries.contains(QStringLiteral("Incolla"))) << entries.join(QStringLiteral(", ")).toStdString();
    EXPECT_FALSE(entries.contains(QStringLiteral("Paste")));
}

}   // namespace
}   // namespace zelmora::testing
