/*
 * Tests small value types used by the particle classes (random draws, a size ramp, a count range,
 * a spin axis) and the pair fields that store two-part values. Tests of random results draw many
 * times and look at the lowest and highest value. The field tests bind each field to a member of
 * Owner and pass whole Owner objects through saving, loading, listing, comparing and copying.
 */
#include "engine/collision/CollisionTestSupport.h"
#include "engine/particle/NiPSysPairField.h"
#include "engine/particle/NiPSysVariedValue.h"
#include "engine/particle/modifiers/NiPSysCountRange.h"
#include "engine/particle/modifiers/NiPSysSizeRamp.h"
#include "engine/particle/modifiers/NiPSysSpinAxis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

namespace {
// One way of drawing, held as a member function pointer so that the same loop can test each of
// them, with the ends its results must keep within.
struct DrawCase
{
    const char* name;
    float (NiPSysVariedValue::*draw)() const;
    float low;
    float high;
};

// Value 10, variation 4: centred draws span 4 about the value, spread draws
// reach 4 either side.
const DrawCase kDrawCases[] = {
    {"centred", &NiPSysVariedValue::DrawCentred, 8.0f, 12.0f},
    {"spread", &NiPSysVariedValue::DrawSpread, 6.0f, 14.0f},
};

struct Owner
{
    NiPSysVariedValue m_kSpeed;
    NiPSysSizeRamp m_kGrow;
};

constexpr auto kSpeedField = NiPSysPairField(&Owner::m_kSpeed, "Speed", "Speed Variation");
constexpr auto kGrowField = NiPSysPairField(&Owner::m_kGrow, "Grow Time", "Grow Generation");
} // namespace

TEST(NiPSysVariedValue, DrawsCoverTheirRangeAndNoMore)
{
    const NiPSysVariedValue varied{10.0f, 4.0f};
    for (const DrawCase& c : kDrawCases)
    {
        SCOPED_TRACE(c.name);
        // Both start at the opposite end, so only real draws can bring them into place. In the
        // centred case the 2000 draws must go below 8.4 and above 11.6.
        float lowest = c.high;
        float highest = c.low;
        for (int i = 0; i < 2000; ++i)
        {
            const float drawn = (varied.*c.draw)();
            lowest = std::min(lowest, drawn);
            highest = std::max(highest, drawn);
        }
        EXPECT_GE(lowest, c.low);
        EXPECT_LE(highest, c.high);
        // Both ends are reached within a tenth of the width.
        EXPECT_LT(lowest, c.low + 0.1f * (c.high - c.low));
        EXPECT_GT(highest, c.high - 0.1f * (c.high - c.low));
    }
}

TEST(NiPSysSizeRamp, ScalesItsGenerationUpOverItsTime)
{
    const NiPSysSizeRamp ramp{2.0f, 1};
    // Age 0.5 in a ramp of length 2 gives 0.5 / 2 = 0.25.
    EXPECT_FLOAT_EQ(ramp.Scale(1, 0.5f), 0.25f);
    EXPECT_EQ(ramp.Scale(1, 2.0f), 1.0f); // the ramp is over
    EXPECT_EQ(ramp.Scale(0, 0.5f), 1.0f); // another generation
}

TEST(NiPSysCountRange, AnEmptyRangeStillMakesOne)
{
    // The inner parentheses keep the comma between the braces from splitting the macro's
    // arguments.
    EXPECT_EQ((NiPSysCountRange{0, 0}.Draw()), 1);
    EXPECT_EQ((NiPSysCountRange{3, 3}.Draw()), 3);
}

TEST(NiPSysSpinAxis, RandomAxesAreUnitAndReachBothHemispheres)
{
    const NiPSysSpinAxis fixed{false, NiPoint3(0.0f, 2.0f, 0.0f)};
    // A fixed axis comes back as given, here with length 2; it is not made unit length.
    EXPECT_EQ(fixed.Draw(), NiPoint3(0.0f, 2.0f, 0.0f));
    const NiPSysSpinAxis random;
    float lowest = 1.0f;
    float highest = -1.0f;
    for (int i = 0; i < 500; ++i)
    {
        const NiPoint3 axis = random.Draw();
        EXPECT_NEAR(axis.Length(), 1.0f, 1e-5f);
        lowest = std::min(lowest, axis.z);
        highest = std::max(highest, axis.z);
    }
    EXPECT_LT(lowest, -0.9f);
    EXPECT_GT(highest, 0.9f);
}

TEST(NiPSysPairField, StoresThePartsInOrderAndListsEachUnderItsLabel)
{
    const Owner owner{{2.5f, 0.75f}, {4.0f, 3}};
    FieldStream stream;
    const std::vector<char> bytes = stream.Write([&](NiSceneStream& s) {
        kSpeedField.Save(owner, s);
        kGrowField.Save(owner, s);
    });
    // The speed pair takes 4 + 4 bytes and the grow pair 4 + 2, with no padding, so the grow time
    // begins at byte 8 and the generation at byte 12.
    ASSERT_EQ(bytes.size(), 14u);
    float speed[2];
    std::memcpy(speed, bytes.data(), sizeof(speed));
    EXPECT_EQ(speed[0], 2.5f);
    EXPECT_EQ(speed[1], 0.75f);
    float growTime = 0.0f;
    uint16_t generation = 0;
    std::memcpy(&growTime, bytes.data() + 8, sizeof(growTime));
    std::memcpy(&generation, bytes.data() + 12, sizeof(generation));
    EXPECT_EQ(growTime, 4.0f);
    EXPECT_EQ(generation, 3);

    Owner loaded;
    ASSERT_TRUE(stream.Read(bytes, [&](NiSceneStream& s) {
        kSpeedField.Load(loaded, s);
        kGrowField.Load(loaded, s);
    }));
    EXPECT_TRUE(kSpeedField.Equal(owner, loaded));
    EXPECT_TRUE(kGrowField.Equal(owner, loaded));

    NiDebugStrings strings;
    kSpeedField.Debug(owner, strings);
    kGrowField.Debug(owner, strings);
    const NiDebugStrings expected = {
        NiDebugString("Speed", 2.5f), NiDebugString("Speed Variation", 0.75f),
        NiDebugString("Grow Time", 4.0f), NiDebugString("Grow Generation", uint16_t(3))};
    EXPECT_EQ(strings, expected);
}

TEST(NiPSysPairField, EveryPartCountsForEqualityAndIsCopied)
{
    const Owner owner{{2.5f, 0.75f}, {4.0f, 3}};
    Owner copy;
    kSpeedField.Copy(owner, copy);
    kGrowField.Copy(owner, copy);
    EXPECT_TRUE(kSpeedField.Equal(owner, copy));
    EXPECT_TRUE(kGrowField.Equal(owner, copy));
    // Only the second part of each pair changes. The first still matches, so it cannot account for
    // the inequality.
    copy.m_kSpeed.m_fVariation = 0.5f;
    copy.m_kGrow.m_usGeneration = 0;
    EXPECT_FALSE(kSpeedField.Equal(owner, copy));
    EXPECT_FALSE(kGrowField.Equal(owner, copy));
}
