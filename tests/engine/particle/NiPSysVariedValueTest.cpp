/*
 * Checks a value with a random variation: the range of its two kinds of draw, and the field
 * descriptor that saves, loads, lists, copies and compares it as a pair of floats.
 */
#include "engine/collision/CollisionTestSupport.h"
#include "engine/particle/NiPSysVariedValueField.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <tuple>

namespace {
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
};

constexpr auto kSpeedField = NiPSysVariedField(&Owner::m_kSpeed, "Speed", "Speed Variation");
} // namespace

TEST(NiPSysVariedValue, DrawsCoverTheirRangeAndNoMore)
{
    const NiPSysVariedValue varied{10.0f, 4.0f};
    for (const DrawCase& c : kDrawCases)
    {
        SCOPED_TRACE(c.name);
        // Both start at the opposite end, so the first draw within range replaces them, while a
        // draw outside it still shows up in one of the two and fails a check.
        float lowest = c.high;
        float highest = c.low;
        // If draws are even, the chance that 2000 of them all miss a given tenth of the range is
        // 0.9 to the power 2000, which is next to nothing.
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

TEST(NiPSysVariedValue, FieldStoresValueThenVariationAndListsBoth)
{
    Owner owner{{2.5f, 0.75f}};
    FieldStream stream;
    const std::vector<char> bytes =
        stream.Write([&](NiSceneStream& s) { kSpeedField.Save(owner, s); });
    // Has to hold before the memcpy below, which reads eight bytes.
    ASSERT_EQ(bytes.size(), 8u);
    float stored[2];
    std::memcpy(stored, bytes.data(), sizeof(stored));
    EXPECT_EQ(stored[0], 2.5f);
    EXPECT_EQ(stored[1], 0.75f);

    Owner loaded;
    ASSERT_TRUE(stream.Read(FieldBytes().Float(-1.0f).Float(6.0f).Bytes(),
                            [&](NiSceneStream& s) { kSpeedField.Load(loaded, s); }));
    EXPECT_EQ(loaded.m_kSpeed.m_fValue, -1.0f);
    EXPECT_EQ(loaded.m_kSpeed.m_fVariation, 6.0f);

    NiDebugStrings strings;
    kSpeedField.Debug(owner, strings);
    ASSERT_EQ(strings.size(), 2u);
    EXPECT_EQ(strings[0], NiDebugString("Speed", 2.5f));
    EXPECT_EQ(strings[1], NiDebugString("Speed Variation", 0.75f));

    Owner copy;
    kSpeedField.Copy(owner, copy);
    EXPECT_TRUE(kSpeedField.Equal(owner, copy));
    // A change to the variation alone must be enough to make the two unequal.
    copy.m_kSpeed.m_fVariation = 0.5f;
    EXPECT_FALSE(kSpeedField.Equal(owner, copy));
}
