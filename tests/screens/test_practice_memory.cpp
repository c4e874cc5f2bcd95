// SPDX-License-Identifier: GPL-3.0-or-later
// The facts of earlier days on real screens: a fact handed out as due is drawn again by the
// screen's own code from the values it was first drawn from, and every question tells what fact it
// asks and what it was drawn from. Without "ripeti gli errori" nothing comes back, and every screen
// draws what it always drew.
#include "base/PracticeMemory.h"
#include "exercises/ExerciseScreen.h"
#include "screens/ArithmeticFixture.h"
#include "screens/NumberBarsFixture.h"

using namespace zelmora;
using namespace zelmora::testing;

namespace {

// A memory that hands out the fact it is given, once, and keeps what the screens tell it.
class ScriptedMemory final : public PracticeMemory {
public:
    struct Posing {
        std::string screen;
        std::string fact;
        std::vector<double> draws;
        bool wasDue;
    };
    std::optional<DueFact> due;
    int asked = 0;
    std::vector<Posing> posings;

    std::optional<DueFact> dueOn(const std::string&) override
    {
        ++asked;
        return std::exchange(due, std::nullopt);
    }
    void posed(const std::string& screen, const std::string& fact, const std::vector<double>& draws,
               bool wasDue) override
    {
        posings.push_back({screen, fact, draws, wasDue});
    }
};

// The draws of an addition of Form21's first type, after its background.
std::vector<double> addition(int sum, int second)
{
    return {slot(1, kPaletteSize, 1), slot(sum, 17, 4), slot(second, sum)};
}

class PracticeMemoryTest : public ArithmeticFixture {
protected:
    void SetUp() override
    {
        ArithmeticFixture::SetUp();
        app->practiceMemory = &memory;
    }
    void TearDown() override
    {
        app->practiceMemory = nullptr;
        ArithmeticFixture::TearDown();
    }
    ExerciseScreen* screen() { return dynamic_cast<ExerciseScreen*>(top()); }
    ScriptedMemory memory;
};

TEST_F(PracticeMemoryTest, ADueFactIsDrawnAgainFromItsOwnValues)
{
    app->state.Ripeti = true;
    memory.due = PracticeMemory::DueFact{"8+5", addition(13, 5)};
    open(QStringLiteral("Form21"));   // no fresh value is drawn
    EXPECT_EQ(question(), withBlanks("·8·+··5·=·_________"));
    EXPECT_EQ(random.remaining(), 0u);
    ASSERT_EQ(memory.posings.size(), 1u);
    EXPECT_EQ(memory.posings[0].screen, "Form21");
    EXPECT_EQ(memory.posings[0].fact, "8+5");
    EXPECT_EQ(memory.posings[0].draws, addition(13, 5));
    EXPECT_TRUE(memory.posings[0].wasDue);
}

TEST_F(PracticeMemoryTest, ValuesThatNowDrawAnotherFactDoNotCountAsTheDueOne)
{
    app->state.Ripeti = true;
    memory.due = PracticeMemory::DueFact{"9+9", addition(13, 5)};
    open(QStringLiteral("Form21"));
    ASSERT_EQ(memory.posings.size(), 1u);
    EXPECT_EQ(memory.posings[0].fact, "8+5");
    EXPECT_FALSE(memory.posings[0].wasDue);
}

TEST_F(PracticeMemoryTest, WithoutRipetiNothingComesBackAndTheDrawsAreTheOldOnes)
{
    app->state.Ripeti = false;
    memory.due = PracticeMemory::DueFact{"8+5", addition(13, 5)};
    openWith(QStringLiteral("Form21"), {slot(12, 17, 4), slot(5, 12)});
    EXPECT_EQ(question(), withBlanks("·7·+··5·=·_________"));
    EXPECT_EQ(random.remaining(), 0u);
    EXPECT_EQ(memory.asked, 0);
    ASSERT_EQ(memory.posings.size(), 1u);
    EXPECT_EQ(memory.posings[0].fact, "7+5");
    EXPECT_EQ(memory.posings[0].draws, addition(12, 5));
}

// The same fact is one key on every family that asks it.
class FactOnEveryFamily : public NumberBarsFixture {};

TEST_F(FactOnEveryFamily, BarsAndDrillsShareTheirFacts)
{
    const struct {
        const char* screen;
        BarDraw bars;
        const char* fact;
    } cases[] = {
        {"Form15", {13, 8, 1}, "8+5"},
        {"FormBarreSott20", {13, 8, 2}, "13-8"},
        {"FormBarreSott20", {13, 8, 3}, "13-5"},
    };
    for (const auto& c : cases) {
        openBars(QString::fromLatin1(c.screen), c.bars);
        EXPECT_EQ(dynamic_cast<ExerciseScreen*>(top())->factKey(), c.fact) << c.screen;
        app->nav().unload(QString::fromLatin1(c.screen));
    }
}

}   // namespace
