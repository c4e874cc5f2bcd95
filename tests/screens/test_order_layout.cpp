// SPDX-License-Identifier: GPL-3.0-or-later
// The number-order screens at the sizes of a laptop and of a whiteboard: nothing clipped or
// overlapping, in their fullest states; the count panel of Form11 lies over the whole exercise.
#include "screens/OrderFixture.h"

#include <QGroupBox>
#include <QMenuBar>

using namespace zelmora;
using zelmora::testing::OrderFixture;

namespace {

const QSize kSizes[] = {QSize(1280, 800), QSize(1920, 1080)};

class OrderLayoutTest : public OrderFixture, public ::testing::WithParamInterface<QSize> {
protected:
    void SetUp() override
    {
        OrderFixture::SetUp();
        window().resize(GetParam());
        setWaitMode(true);
    }
    std::string problems(const QStringList& mayOverlap = {})
    {
        QCoreApplication::processEvents();
        return layoutProblems(top(), mayOverlap);
    }
};

TEST_P(OrderLayoutTest, ComparisonAskingAndSolved)
{
    openForm10(20, 20);
    EXPECT_EQ(problems(), "");
    queueRightSound();
    click(named("Comando", 2));
    ASSERT_TRUE(shown(QStringLiteral("Label3")));
    EXPECT_EQ(problems(), "");
}

TEST_P(OrderLayoutTest, NeighboursAskingAndSolved)
{
    for (const char* screen : {"Form12", "Form13", "Form14"}) {
        openNeighbour(QString::fromLatin1(screen), 19);
        EXPECT_EQ(problems(), "") << screen;
        queueRightSound();
        answer(QStringLiteral("19"));
        EXPECT_EQ(problems(), "") << screen;
        app->nav().unload(QString::fromLatin1(screen));
        settle();
    }
}

TEST_P(OrderLayoutTest, OrderingWithEveryPlaceFilled)
{
    openForm11({1, 2, 3, 4, 5, 6, 7});
    chooseNumbers({10, 11, 12, 13, 14, 15, 16, 20});
    EXPECT_EQ(problems(), "");
    queueRightSound();
    clickNumbers({0, 1, 2, 3, 4, 5, 6, 7});
    ASSERT_TRUE(shown(named("EtNumero", 7)));
    EXPECT_EQ(problems(), "");
}

TEST_P(OrderLayoutTest, CountPanelLiesOverTheWholeExercise)
{
    openForm11({1, 2, 3, 4, 5, 6, 7});
    clickNumbers({0, 1});
    trigger(QStringLiteral("MenuQuantiNumeri"));
    QCoreApplication::processEvents();
    auto* panel = find<QGroupBox>(QStringLiteral("EtNumeri"));
    EXPECT_EQ(problems({QStringLiteral("EtNumeri")}), "");
    // Its options lie inside it, apart from each other.
    const QList<QWidget*> options = panel->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_EQ(options.size(), 6);
    for (int i = 0; i < options.size(); ++i) {
        EXPECT_TRUE(panel->rect().contains(options[i]->geometry())) << i;
        // The caption fits beside the round indicator, which is about as wide as a line is high.
        const QFontMetrics metrics = options[i]->fontMetrics();
        EXPECT_LE(metrics.height() * 3 / 2 + metrics.horizontalAdvance(options[i]->property("text").toString()),
                  options[i]->width())
            << i;
        EXPECT_LE(metrics.ascent(), options[i]->height()) << i;
        for (int j = i + 1; j < options.size(); ++j)
            EXPECT_FALSE(options[i]->geometry().intersects(options[j]->geometry())) << i << " " << j;
    }
    QWidget* canvas = panel->parentWidget();
    int covered = 0;
    for (QWidget* control : canvas->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (control == panel || control->isHidden() || control->objectName().isEmpty()) continue;
        EXPECT_TRUE(panel->geometry().contains(control->geometry())) << control->objectName().toStdString();
        // What lies at the control's centre is the panel or one of its options.
        QWidget* atCentre = canvas->childAt(control->geometry().center());
        EXPECT_TRUE(atCentre == panel || panel->isAncestorOf(atCentre)) << control->objectName().toStdString();
        ++covered;
    }
    EXPECT_GE(covered, 12);
}

INSTANTIATE_TEST_SUITE_P(Sizes, OrderLayoutTest, ::testing::ValuesIn(kSizes), [](const auto& info) {
    return std::to_string(info.param.width()) + "x" + std::to_string(info.param.height());
});

}   // namespace
