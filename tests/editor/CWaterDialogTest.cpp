/*
 * Tests the water dialog, which writes each change straight into the shared water settings and the
 * ground viewer. Trackbars, edit fields and check boxes show the same state, so a change through
 * one must also appear in the others. Cancel puts back the water values found at opening and keeps
 * the dialog open, but it leaves the deep-sea value in the ground viewer as it is.
 */
#include "editor/level/CWaterDialog.h"
#include "EditorDialogFixture.h"
#include "environment/ground/GroundViewer.h"
#include "environment/water/WaterSettings.h"

namespace {
using Water = CWaterDialog;
using W = WaterSettings;

class CWaterDialogTest : public EditorDialogFixture
{
protected:
    CWaterDialogTest()
    {
        WaterSettings& water = WATERSETTINGS();
        water.current = W::kDefaults;
        water.current[W::Alpha] = 0.5F;
        water.current[W::UnderwaterAlpha] = 0.2F;
        water.current[W::ReflectZero] = 0.1F;
        water.current[W::ReflectOne] = 0.9F;
        // More digits than the edit field shows, so a value rounded by merely opening the dialog
        // or by Cancel would be noticed.
        water.currentMotion1 = {0.123456F, -0.5F};
        GROUNDVIEWER().flags = 0x7u;
        GROUNDVIEWER().deepSeaFactor = 0.002F;
    }
    ~CWaterDialogTest() override
    {
        dialogs.CloseAll();
        Singleton<WaterSettings>::Destroy();
        // The ground viewer is not destroyed here, so the fields the tests change are reset by
        // hand.
        GROUNDVIEWER().flags = 0;
        GROUNDVIEWER().deepSeaFactor = 0.001F;
    }
    static float Current(W::Value value) { return WATERSETTINGS().current[value]; }
};

TEST_F(CWaterDialogTest, TrackbarsMapTheirPositionsOntoTheWater)
{
    ASSERT_NE(Open(DialogSystem::kWater), nullptr);
    // Opening places the trackbars without rounding the values.
    EXPECT_FLOAT_EQ(Current(W::Alpha), 0.5F);
    // 0.5 * 255 = 127.5 is cut to 127, while the water itself keeps exactly 0.5 until the trackbar
    // moves.
    EXPECT_EQ(Position(Water::kTransparency), 127);
    EXPECT_TRUE(Checked(Water::kCaustics));
    EXPECT_TRUE(Checked(Water::kLockToMin));
    // While the lock is on, the second factor is derived from the first and cannot be typed.
    EXPECT_FALSE(IsWindowEnabled(Item(Water::kReflectOne)));
    EXPECT_EQ(Text(Water::kMotion1X), "0.12346");

    // The scales differ from row to row: position 255 is full alpha, power is taken as it is, the
    // independent power turns 16 into 256, and the bump speed counts tenths.
    const struct
    {
        int trackbar;
        LONG position;
        W::Value value;
        float expected;
    } cases[] = {
        {Water::kTransparency, 255, W::Alpha, 1.0F},
        {Water::kPower, 100, W::Power, 100.0F},
        {Water::kIndependentPower, 16, W::IndependentPower, 256.0F},
        {1022, 55, W::BumpSpeed, 5.5F},
        {1284, 400, W::Norm1TexScale, 2.0F},
        {1288, 2000, W::ReflectScale, 0.2F},
    };
    for (const auto& c : cases)
    {
        Drag(c.trackbar, c.position);
        EXPECT_NEAR(Current(c.value), c.expected, 1e-4F) << c.trackbar;
    }
    // The transparency also lifts the underwater alpha, capped at 1.
    EXPECT_FLOAT_EQ(Current(W::UnderwaterAlpha), 1.0F);
    EXPECT_EQ(Text(1032), "255");
    EXPECT_EQ(Text(1273), "100");
    EXPECT_EQ(Text(1030), "5.5");
    EXPECT_EQ(Text(1290), "2.00000");
}

TEST_F(CWaterDialogTest, LockToMinMakesTheSecondFactorFollowTheFirst)
{
    ASSERT_NE(Open(DialogSystem::kWater), nullptr);
    // The locked second factor is one minus the first: 1 - 0.25 = 0.75, in the water and in its
    // field.
    Type(Water::kReflectZero, u"0.25");
    EXPECT_FLOAT_EQ(Current(W::ReflectZero), 0.25F);
    EXPECT_FLOAT_EQ(Current(W::ReflectOne), 0.75F);
    EXPECT_EQ(Text(Water::kReflectOne), "0.75000");
    Click(Water::kLockToMin);
    EXPECT_TRUE(IsWindowEnabled(Item(Water::kReflectOne)));
    Type(Water::kReflectOne, u"0.5");
    EXPECT_FLOAT_EQ(Current(W::ReflectOne), 0.5F);
    Type(Water::kReflectZero, u"0.3");
    EXPECT_FLOAT_EQ(Current(W::ReflectOne), 0.5F);
    // Locking again recalculates at once, without waiting for new input: 1 - 0.3 = 0.7.
    Click(Water::kLockToMin);
    EXPECT_FLOAT_EQ(Current(W::ReflectOne), 0.7F);
    EXPECT_FALSE(IsWindowEnabled(Item(Water::kReflectOne)));
}

TEST_F(CWaterDialogTest, EditsAndSwitchesWriteTheWaterAndTheGroundViewer)
{
    ASSERT_NE(Open(DialogSystem::kWater), nullptr);
    Type(Water::kMotion2Y, u"0.5");
    EXPECT_FLOAT_EQ(WATERSETTINGS().currentMotion2.y, 0.5F);
    Type(Water::kDeepSeaEdit, u"0.004");
    EXPECT_FLOAT_EQ(GROUNDVIEWER().deepSeaFactor, 0.004F);
    // The trackbar counts in steps of 0.00001, so 0.004 sits at 400 and position 1000 gives 0.01.
    EXPECT_EQ(Position(Water::kDeepSea), 400);
    Drag(Water::kDeepSea, 1000);
    EXPECT_FLOAT_EQ(GROUNDVIEWER().deepSeaFactor, 0.01F);
    EXPECT_EQ(Text(Water::kDeepSeaEdit), "0.01000");
    Click(Water::kCaustics);
    // The caustics box owns just bit 0x4; the two lower flags must survive both clicks.
    EXPECT_EQ(GROUNDVIEWER().flags, 0x3u);
    Click(Water::kCaustics);
    EXPECT_EQ(GROUNDVIEWER().flags, 0x7u);
}

TEST_F(CWaterDialogTest, CancelRestoresTheWaterAndStaysOpen)
{
    ASSERT_NE(Open(DialogSystem::kWater), nullptr);
    // A copy and not a reference, or the comparisons below would compare the settings with
    // themselves.
    const W::Values opened = WATERSETTINGS().current;
    Drag(Water::kTransparency, 10);
    Drag(Water::kPower, 300);
    Type(Water::kMotion1X, u"9");
    Type(Water::kReflectZero, u"0.4");
    Click(Water::kLockToMin);
    Drag(Water::kDeepSea, 900);
    Click(Water::kCancel);
    EXPECT_TRUE(IsOpen());
    EXPECT_EQ(WATERSETTINGS().current, opened);
    EXPECT_FLOAT_EQ(WATERSETTINGS().currentMotion1.x, 0.123456F);
    EXPECT_EQ(Position(Water::kTransparency), 127);
    EXPECT_EQ(Text(Water::kReflectZero), "0.10000");
    EXPECT_TRUE(Checked(Water::kLockToMin));
    // The deep-sea value is not reverted.
    EXPECT_FLOAT_EQ(GROUNDVIEWER().deepSeaFactor, 0.009F);
    Click(Water::kOk);
    EXPECT_FALSE(IsOpen());
    // OK after Cancel keeps the restored values and does not bring the discarded ones back.
    EXPECT_EQ(WATERSETTINGS().current, opened);
}
} // namespace
