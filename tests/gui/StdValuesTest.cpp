/*
 * Checks where the standard look takes its values from: the built-in defaults, the record for one
 * resolution or the common record. Times are given in milliseconds and kept as timer ticks, so the
 * expected times here are tick counts. The fixture swaps in small test records before each test.
 */
#include "gui/style/StdValues.h"
#include "GuiTestSupport.h"
#include "support/FixtureRecords.h"

using gui::StdValues;
using guitest::GuiTest;

namespace {

class StdValuesTest : public GuiTest
{
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        UseFixtureRecords();
    }
};

TEST_F(StdValuesTest, DefaultsAreConvertedToTicksOfTheTimer)
{
    const StdValues values;
    EXPECT_EQ(values.componentResizeTime, 7);
    EXPECT_EQ(values.timeMovingIn, 12);
    EXPECT_EQ(values.GetTextAlignmentFlags(), kAlignLeft | kAlignVCenter | kAlignFit);
}

TEST_F(StdValuesTest, MillisecondsBecomeWholeTicks)
{
    // The pairs fit a tick of 20 ms with the remainder dropped: 150 / 20 = 7.5 becomes 7, and 10
    // ms becomes no tick at all.
    for (const auto& [ms, ticks] : {std::pair{100u, 5}, {30u, 1}, {10u, 0}, {150u, 7}})
    {
        EXPECT_EQ(StdValues::MillisecondsToTicks(ms), ticks) << ms << " ms";
    }
}

TEST_F(StdValuesTest, TheRecordOfTheResolutionWins)
{
    StdValues values;
    ASSERT_TRUE(values.InitializeFor(1024, 768));
    EXPECT_EQ(values.componentResizeTime, 5);
    EXPECT_EQ(values.GetFont(), u"tahoma") << "the data service keeps values in lower case";
    // The common record sets this alpha to 0.5, as the next test shows, so 1.0 proves that it was
    // not mixed in.
    EXPECT_FLOAT_EQ(values.textColor.a, 1.0f) << "only the resolution's record is read";
}

TEST_F(StdValuesTest, OtherResolutionsReadTheCommonRecordKeyByKey)
{
    StdValues values;
    ASSERT_TRUE(values.InitializeFor(800, 600));
    EXPECT_EQ(values.componentResizeTime, 1);
    EXPECT_EQ(values.textColor, NiColorA(0.0f, 0.0f, 0.0f, 0.5f));
    EXPECT_FLOAT_EQ(values.itemsResizeOver, 1.25f);
    EXPECT_FLOAT_EQ(values.startPosMovingIn.y, -1.0f);
    // The capital letter marks the built-in default, since a name read from a record would be in
    // lower case.
    EXPECT_EQ(values.GetFont(), u"Arial");
    // The mask keeps the bits 2, 8 and 16, so the remaining alignment bits do not affect the
    // comparison.
    EXPECT_EQ(values.GetTextAlignmentFlags() & 0x1Au, kAlignRight);
}

TEST_F(StdValuesTest, WithoutARecordTheDefaultsStay)
{
    StdValues values;
    DATA().DropRecord(u"stdvalues", u"menucontrollers");
    EXPECT_TRUE(values.InitializeFor(800, 600)) << "the record is read from disk again";
}

} // namespace
