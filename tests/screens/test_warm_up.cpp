// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures parsed once per file for the whole run, and the warm-up of the screens behind the
// main menu: off unless asked for, after the menu's first paint, only while the menu is on show,
// drawing nothing from the random source and showing nothing.
// Qt's own measure of its picture cache, which it declares for its tests only.
#define Q_TEST_QPIXMAPCACHE
#include "base/WarmUp.h"
#include "support/AppFixture.h"
#include "ui/Button.h"
#include "ui/SvgPicture.h"

#include <QApplication>
#include <QHash>
#include <QPixmapCache>

using namespace zelmora;
using zelmora::testing::AppFixture;

namespace {

// Writes down the paint events of one widget.
class PaintLog final : public QObject {
public:
    explicit PaintLog(QStringList& log) : log_(log) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) log_.append(QStringLiteral("menu painted"));
        return QObject::eventFilter(watched, event);
    }

private:
    QStringList& log_;
};

class SharedPictureTest : public AppFixture {
protected:
    const QSvgRenderer* happyFaceOf(Page* page)
    {
        auto* face = page->findChild<Button*>(QStringLiteral("ComandoIconaSi"));
        EXPECT_NE(face, nullptr);
        return face ? face->pictureRenderer() : nullptr;
    }
};

TEST_F(SharedPictureTest, TwoPagesOnShowDrawTheSamePictureFromOneParse)
{
    Page* first = nullptr;
    withAnyDraws([&] { first = open(QStringLiteral("Form21")); });
    const int parsed = svgFilesParsed();
    Page* second = nullptr;
    // Both pages stay loaded: each holds its own controls at the same time.
    withAnyDraws([&] { second = open(QStringLiteral("Form23")); });
    EXPECT_EQ(svgFilesParsed(), parsed) << "a second page of the same family parsed its pictures again";
    ASSERT_NE(first, second);
    EXPECT_NE(happyFaceOf(first), nullptr);
    EXPECT_EQ(happyFaceOf(first), happyFaceOf(second));
    EXPECT_EQ(sharedSvg(QStringLiteral(":/pictures/faccia_si.svg")), happyFaceOf(second));
}

// Counts, by control name, the font changes the controls of the program are told of.
class FontChangeLog final : public QObject {
public:
    QHash<QString, int> changes;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FontChange && !watched->objectName().isEmpty()) ++changes[watched->objectName()];
        return QObject::eventFilter(watched, event);
    }
};

using OpeningTest = AppFixture;

// Each font a control is given costs a font found, text shaped and measured, and after a pause
// the font found anew: a screen's controls take their type once, at the size they are shown at,
// not first at the scale of a page with no size and then at the room left under a menu bar not
// yet scaled.
TEST_F(OpeningTest, ControlsTakeTheirTypeOnceAsAScreenOpens)
{
    withAnyDraws([&] { app->nav().show(QStringLiteral("FormMenu")); });
    FontChangeLog log;
    qApp->installEventFilter(&log);
    Page* page = nullptr;
    withAnyDraws([&] { page = open(QStringLiteral("Form26")); });
    qApp->removeEventFilter(&log);
    ASSERT_NE(page, nullptr);
    for (const char* name : {"Text1", "EtichettaNumero", "EtichettaEsatti", "Label1"}) {
        const QString control = QString::fromLatin1(name);
        ASSERT_NE(page->findChild<QWidget*>(control), nullptr) << name;
        EXPECT_EQ(log.changes.value(control), 1) << name;
    }
}

class WarmUpTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        QObject::connect(&app->warmUp(), &WarmUp::started, [this] { log.append(QStringLiteral("warm-up started")); });
    }
    Page* showMenu()
    {
        // The menu draws its background; the warm-up after it must draw nothing at all, so the
        // scripted source is left empty and any later draw fails the test.
        Page* menu = nullptr;
        withAnyDraws([&] { menu = app->nav().show(QStringLiteral("FormMenu")); });
        menu->canvas()->installEventFilter(&paints);
        return menu;
    }
    bool runUntilWarm()
    {
        return QTest::qWaitFor([this] { return app->warmUp().done(); }, 60000);
    }
    // Top-level widgets on show: only the program's window, whatever the warm-up built.
    static int windowsOnShow()
    {
        int shown = 0;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->isVisible()) ++shown;
        return shown;
    }

    QStringList log;
    PaintLog paints{log};
};

TEST_F(WarmUpTest, DoesNothingUnlessTheProgramTurnsItOn)
{
    showMenu();
    QTest::qWait(200);
    EXPECT_TRUE(log.contains(QStringLiteral("menu painted")));
    EXPECT_FALSE(log.contains(QStringLiteral("warm-up started")));
    EXPECT_EQ(app->warmUp().screensWarmed(), 0);
}

TEST_F(WarmUpTest, StartsAfterTheMenusFirstPaintAndWarmsEveryScreenUnseen)
{
    app->warmUp().enable();
    showMenu();
    EXPECT_TRUE(log.isEmpty()) << "the warm-up must not run before the menu is painted";
    ASSERT_TRUE(runUntilWarm());
    ASSERT_GE(log.size(), 2);
    EXPECT_EQ(log.first(), QStringLiteral("menu painted"));
    EXPECT_EQ(log.indexOf(QStringLiteral("warm-up started")), log.indexOf(QStringLiteral("menu painted")) + 1);
    EXPECT_EQ(app->warmUp().screensWarmed(), 27);
    EXPECT_GT(app->warmUp().fontsKept(), 0);
    // Nothing seen, nothing changed: the menu alone is loaded, no other window came up, and the
    // scripted random source (which fails the test when drawn from) was left alone.
    EXPECT_EQ(app->nav().stack(), QStringList{QStringLiteral("FormMenu")});
    EXPECT_EQ(windowsOnShow(), 1);
    EXPECT_TRUE(speaker.events.isEmpty()) << speaker.events.join(QLatin1Char(',')).toStdString();
    EXPECT_TRUE(sound.played.isEmpty());
    // The pictures of the screens are parsed already.
    const int parsed = svgFilesParsed();
    withAnyDraws([&] { open(QStringLiteral("Form10")); });
    EXPECT_EQ(svgFilesParsed(), parsed);
}

// The screens painted unseen fill Qt's picture cache with the bevels of their buttons, in colours
// no screen on show will have: they are let go with the screens.
TEST_F(WarmUpTest, LetsGoOfThePicturesOfTheScreensItPainted)
{
    int usedWhenDone = -1;
    QObject::connect(&app->warmUp(), &WarmUp::finished, [&] { usedWhenDone = QPixmapCache::totalUsed(); });
    app->warmUp().enable();
    showMenu();
    ASSERT_TRUE(QTest::qWaitFor([this] { return app->warmUp().screensWarmed() >= 3; }, 30000));
    // Megabytes, rounded up: any picture kept counts.
    EXPECT_GT(QPixmapCache::totalUsed(), 0) << "the screens painted kept no picture";
    ASSERT_TRUE(runUntilWarm());
    EXPECT_EQ(usedWhenDone, 0);
}

TEST_F(WarmUpTest, WaitsWhileAScreenIsOnShowAndGoesOnBackOnTheMenu)
{
    app->warmUp().enable();
    showMenu();
    ASSERT_TRUE(QTest::qWaitFor([this] { return app->warmUp().screensWarmed() >= 1; }, 30000));
    withAnyDraws([&] { open(QStringLiteral("Form21")); });
    app->nav().unload(QStringLiteral("FormMenu"));
    settle();
    const int warmed = app->warmUp().screensWarmed();
    QTest::qWait(300);
    EXPECT_EQ(app->warmUp().screensWarmed(), warmed) << "the warm-up went on behind a screen on show";
    ASSERT_LT(warmed, 27);
    showMenu();
    app->nav().unload(QStringLiteral("Form21"));
    ASSERT_TRUE(runUntilWarm());
    EXPECT_EQ(app->warmUp().screensWarmed(), 27);
}

}   // namespace
