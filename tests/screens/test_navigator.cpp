// SPDX-License-Identifier: GPL-3.0-or-later
// The navigator: Load and Activate in the documented order, unloading, the page beneath coming
// back to life, and form-level values that outlive a visit.
#include "base/Navigator.h"
#include "support/AppFixture.h"

#include <QAction>
#include <QPixmapCache>

using namespace zelmora;
using zelmora::testing::AppFixture;

namespace {

// A page that writes down its handlers as they run.
class RecordingPage final : public Page {
public:
    // The log is taken by reference and must outlive the page, since both handlers write to it
    // long after construction.
    RecordingPage(App& app, const QString& name, QStringList& log) : Page(app, name, QSize(1000, 1000)), log_(log) {}
    void Load() override { log_.append(objectName() + QStringLiteral(".Load")); }
    void Activate() override { log_.append(objectName() + QStringLiteral(".Activate")); }

private:
    // All recording pages of a test share this one list, so it shows the order of handlers across
    // pages as well as within one.
    QStringList& log_;
};

class NavigatorTest : public AppFixture {
protected:
    // The base set-up runs first because the loop already needs app. What is registered is a
    // factory: each call builds a new RecordingPage that writes to this fixture's log.
    void SetUp() override
    {
        AppFixture::SetUp();
        for (const char* name : {"Screen", "Sheet", "Other"}) {
            const QString pageName = QString::fromLatin1(name);
            // pageName is captured by value: the factory runs after this loop has ended, when a
            // reference to the loop's local would dangle.
            app->nav().addPage(pageName, [this, pageName](App& a) { return new RecordingPage(a, pageName, log); });
        }
    }
    // Tests clear it after their opening steps, so that the entries left come from the step under
    // test.
    QStringList log;
};

TEST_F(NavigatorTest, ShowLoadsThenActivatesAndShowsThePageOnTop)
{
    open(QStringLiteral("Screen"));
    EXPECT_EQ(log, (QStringList{"Screen.Load", "Screen.Activate"}));
    EXPECT_EQ(top()->objectName(), QStringLiteral("Screen"));
    EXPECT_EQ(window().currentPage(), top());
}

TEST_F(NavigatorTest, ClosingAWindowOverAScreenActivatesTheScreenAgain)
{
    open(QStringLiteral("Screen"));
    open(QStringLiteral("Sheet"));
    log.clear();
    app->nav().unload(QStringLiteral("Sheet"));
    // Screen stayed loaded beneath Sheet, so it gets Activate alone; a second Load here would mean
    // that the page had been started afresh.
    EXPECT_EQ(log, QStringList{"Screen.Activate"});
    EXPECT_EQ(app->nav().stack(), QStringList{"Screen"});
    EXPECT_EQ(window().currentPage()->objectName(), QStringLiteral("Screen"));
}

TEST_F(NavigatorTest, UnloadingAPageBeneathLeavesTheTopAlone)
{
    // As when an exercise is left: the menu is shown first, then the exercise unloaded.
    open(QStringLiteral("Screen"));
    open(QStringLiteral("Other"));
    log.clear();
    app->nav().unload(QStringLiteral("Screen"));
    settle();
    EXPECT_TRUE(log.isEmpty());
    EXPECT_EQ(app->nav().stack(), QStringList{"Other"});
    // The page must leave the window's widget tree too, not just the navigator's stack.
    EXPECT_EQ(window().findChild<QWidget*>(QStringLiteral("Screen")), nullptr);
}

// Qt keeps the pictures drawn for the pages (the bevels of their buttons, in their colours); a page
// unloaded takes them with it, whichever page stays.
TEST_F(NavigatorTest, UnloadingAPageLetsGoOfThePicturesDrawnForThePages)
{
    // The first round unloads the page beneath, the second the page on top, so the cache is
    // checked for both places in the stack.
    for (const char* unloaded : {"Screen", "Other"}) {
        open(QStringLiteral("Screen"));
        open(QStringLiteral("Other"));
        QPixmap bevel(40, 20);
        bevel.fill(Qt::darkCyan);
        const QString key = QStringLiteral("bevel of a button of ") + QLatin1StringView(unloaded);
        ASSERT_TRUE(QPixmapCache::insert(key, bevel));
        QPixmap kept;
        // Finding the picture first proves that the cache took it, so the miss after the unload
        // cannot come from a failed insert.
        ASSERT_TRUE(QPixmapCache::find(key, &kept));
        app->nav().unload(QLatin1StringView(unloaded));
        EXPECT_FALSE(QPixmapCache::find(key, &kept)) << unloaded;
        // One of the two is already unloaded at this point; unloading both by name brings either
        // round back to an empty stack.
        app->nav().unload(QStringLiteral("Screen"));
        app->nav().unload(QStringLiteral("Other"));
        settle();
    }
}

TEST_F(NavigatorTest, MessageBoxesDoNotActivateThePage)
{
    open(QStringLiteral("Screen"));
    log.clear();
    app->MostraInformazioni(top());
    dialogs.answer(false);
    app->ChiediUscita(top());
    // Neither the information box nor the refused exit question may run a handler of the page; the
    // count below proves that both boxes really appeared.
    EXPECT_TRUE(log.isEmpty());
    EXPECT_EQ(dialogs.shown.size(), 2);
}

TEST_F(NavigatorTest, ShowingAgainAfterUnloadLoadsAFreshPage)
{
    // The title marks this one page object. A new page has an empty title, so finding it empty
    // later shows that the object was not reused.
    open(QStringLiteral("Screen"))->setWindowTitle(QStringLiteral("changed"));
    app->nav().unload(QStringLiteral("Screen"));
    settle();
    log.clear();
    EXPECT_TRUE(open(QStringLiteral("Screen"))->windowTitle().isEmpty());
    EXPECT_EQ(log, (QStringList{"Screen.Load", "Screen.Activate"}));
}

TEST_F(NavigatorTest, FormValuesOutliveTheirPage)
{
    struct Values {
        int addendoPrecedente = 0;
    };
    open(QStringLiteral("Screen"));
    app->nav().formValues<Values>(QStringLiteral("Screen")).addendoPrecedente = 7;
    app->nav().unload(QStringLiteral("Screen"));
    settle();
    open(QStringLiteral("Screen"));
    EXPECT_EQ(app->nav().formValues<Values>(QStringLiteral("Screen")).addendoPrecedente, 7);
    // Values are kept per page name: the 7 stored for Screen does not show under Other, which
    // starts from the struct's default of 0.
    EXPECT_EQ(app->nav().formValues<Values>(QStringLiteral("Other")).addendoPrecedente, 0);
}

TEST_F(NavigatorTest, FormValuesAskedForAsAnotherTypeAreRefused)
{
    struct Values {
        int addendoPrecedente = 0;
    };
    struct OtherValues {
        double numero = 0;
    };
    app->nav().formValues<Values>(QStringLiteral("Screen")).addendoPrecedente = 7;
    // The values keep the type they were first asked for with; another type under the same name
    // throws instead of replacing them.
    EXPECT_THROW(app->nav().formValues<OtherValues>(QStringLiteral("Screen")), std::bad_any_cast);
    // The refusal leaves the values as they were.
    EXPECT_EQ(app->nav().formValues<Values>(QStringLiteral("Screen")).addendoPrecedente, 7);
}

TEST_F(NavigatorTest, UnknownOrUnbuiltPagesAreNotShown)
{
    // An unknown name gives a null page and leaves the stack as it was, so callers of show() have
    // to expect null.
    EXPECT_EQ(app->nav().show(QStringLiteral("NoSuchScreen")), nullptr);
    EXPECT_TRUE(app->nav().stack().isEmpty());
}

}   // namespace
