/*
 * Pins the two steps that carry a state from shader text to Direct3D. NSFStateNames turns names
 * into the engine's own ids and values, and NSBStateConversion turns those into Direct3D values or
 * refuses them. For example, LESSEQUAL for state 0 is looked up as 3 and converted to 4, which is
 * D3DCMP_LESSEQUAL. The expected numbers are literals, so renumbering a tested table entry shows
 * up here.
 */
#include "engine/shaders/nsf/NSFStateNames.h"
#include "engine/shaders/nsb/NSBStateConversion.h"

#include "platform/d3d9/D3D9States.h"

#include <gtest/gtest.h>

#include <string>

TEST(NSFStateNames, RenderStateNamesAreCaseInsensitiveAndBounded)
{
    EXPECT_EQ(NSFStateNames::LookupRenderState("DIFFUSEMATERIALSOURCE"), 50u);
    EXPECT_EQ(NSFStateNames::LookupRenderState("diffusematerialsource"), 50u);
    EXPECT_EQ(NSFStateNames::LookupRenderState("PSCONSTANT1_7"), 168u);
    EXPECT_EQ(NSFStateNames::LookupRenderState("PSINPUTTEXTURE"), 198u);
    EXPECT_EQ(NSFStateNames::LookupRenderState(std::string(70, 'A').c_str()),
              NSFStateNames::InvalidState);
    EXPECT_EQ(NSFStateNames::LookupRenderState(""), NSFStateNames::InvalidState);
    EXPECT_EQ(NSFStateNames::LookupRenderState(nullptr), NSFStateNames::InvalidState);
    // Ids run from 0 to RenderStateCount - 1, so the count itself is the first id without a name.
    EXPECT_EQ(NSFStateNames::GetRenderStateName(NSFStateNames::RenderStateCount), nullptr);
}

TEST(NSFStateNames, RenderStateValuesByTable)
{
    uint32_t value = 99;
    // Value names belong to a state: QUINTIC is known for state 105 but not for 107. A failed
    // lookup overwrites the output with 0, here the 99.
    EXPECT_FALSE(NSFStateNames::LookupRenderStateValue(107, "QUINTIC", value));
    EXPECT_EQ(value, 0u);
    EXPECT_TRUE(NSFStateNames::LookupRenderStateValue(105, "QUINTIC", value));
    EXPECT_EQ(value, 3u);
    EXPECT_TRUE(NSFStateNames::LookupRenderStateValue(0, "lessequal", value));
    EXPECT_EQ(value, 3u);
    EXPECT_TRUE(NSFStateNames::LookupRenderStateValue(80, "NIAND", value));
    EXPECT_EQ(value, 2u);
    EXPECT_TRUE(NSFStateNames::LookupRenderStateValue(137, "UVW", value));
    EXPECT_EQ(value, 7u);
    EXPECT_FALSE(NSFStateNames::LookupRenderStateValue(77, "BACK", value));
    EXPECT_FALSE(NSFStateNames::LookupRenderStateValue(4, "ONE", value));
}

TEST(NSFStateNames, ExactlyTheSharedNamesHaveADirect3DRenderState)
{
    uint32_t d3d = 0;
    ASSERT_TRUE(NSFStateNames::GetD3DRenderState(0, d3d));
    EXPECT_EQ(d3d, static_cast<uint32_t>(D3DRS_ZFUNC));
    d3d = 12345;
    // Unlike the value lookup, a failure here leaves the output as it was.
    EXPECT_FALSE(NSFStateNames::GetD3DRenderState(118, d3d));
    EXPECT_EQ(d3d, 12345u);
    uint32_t mapped = 0;
    for (uint32_t id = 0; id < NSFStateNames::RenderStateCount; ++id)
    {
        mapped += NSFStateNames::GetD3DRenderState(id, d3d) ? 1 : 0;
    }
    // Adding or dropping a mapping changes this total, even for an id that is not tested by
    // itself.
    EXPECT_EQ(mapped, 102u);
}

TEST(NSFStateNames, Platforms)
{
    // Each platform has its own bit, and 0 means the name is unknown.
    EXPECT_EQ(NSFStateNames::LookupPlatform("dx8"), 1u);
    EXPECT_EQ(NSFStateNames::LookupPlatform("DX9"), 2u);
    EXPECT_EQ(NSFStateNames::LookupPlatform("XBOX"), 4u);
    EXPECT_EQ(NSFStateNames::LookupPlatform("DX10"), 0u);
}

TEST(NSBStateConversion, ValueTranslations)
{
    uint32_t out = 0;
    // The high bits become Direct3D's modifier bits, 0x40000000 giving 0x20 and 0x80000000 giving
    // 0x10. The low part is mapped separately, 2 to 0xF and 1 to 0.
    ASSERT_TRUE(NSBStateConversion::ConvertTextureArgument(0x40000002, out));
    EXPECT_EQ(out, 0x2Fu);
    ASSERT_TRUE(NSBStateConversion::ConvertTextureArgument(0x80000001, out));
    EXPECT_EQ(out, 0x10u);
    EXPECT_FALSE(NSBStateConversion::ConvertTextureArgument(0x7FFFFFFF, out));
    // The mode in the top four bits moves down to bit 16 and the index stays: mode 3 with index 2
    // gives 0x30002. Mode 5 is dropped and leaves the bare index.
    EXPECT_EQ(NSBStateConversion::ConvertTexCoordIndex(0x30000002), 0x30002u);
    EXPECT_EQ(NSBStateConversion::ConvertTexCoordIndex(0x50000001), 1u);
    ASSERT_TRUE(NSBStateConversion::ConvertSamplerValue(5, 4, out));
    EXPECT_EQ(out, 6u);
    EXPECT_FALSE(NSBStateConversion::ConvertSamplerValue(5, 6, out));
    ASSERT_TRUE(NSBStateConversion::ConvertSamplerValue(0, 4, out));
    EXPECT_EQ(out, 5u);
    ASSERT_TRUE(NSBStateConversion::ConvertTextureTransformFlags(0x102, out));
    EXPECT_EQ(out, 0x102u);
    EXPECT_FALSE(NSBStateConversion::ConvertTextureTransformFlags(5, out));
}

TEST(NSBStateConversion, RenderStateValuesAndStageStates)
{
    struct Case
    {
        uint32_t m_uiState;
        uint32_t m_uiValue;
        bool m_bOk;
        uint32_t m_uiResult;
    };
    // Many values just go up by one, but state 33 swaps 3 and 4, state 66 maps 0 to the top bit,
    // and state 4 passes 0x80 through. The values 12 and 13 for state 5 mark the upper end of its
    // range.
    const Case cases[] = {
        {0, 3, true, 4},    {0, 8, false, 0},   {5, 12, true, 13},         {5, 13, false, 0},
        {33, 3, true, 4},   {33, 4, true, 3},   {66, 0, true, 0x80000000}, {66, 2, false, 0},
        {67, 7, true, 255}, {107, 4, false, 0}, {19, 0, false, 0},         {4, 0x80, true, 0x80},
    };
    for (const Case& c : cases)
    {
        uint32_t out = 0;
        EXPECT_EQ(NSBStateConversion::ConvertRenderStateValue(c.m_uiState, c.m_uiValue, out),
                  c.m_bOk)
            << c.m_uiState << " " << c.m_uiValue;
        if (c.m_bOk)
        {
            EXPECT_EQ(out, c.m_uiResult) << c.m_uiState << " " << c.m_uiValue;
        }
    }
    uint32_t d3d = 0;
    ASSERT_TRUE(NSBStateConversion::GetD3DTextureStageState(1, d3d));
    EXPECT_EQ(d3d, static_cast<uint32_t>(D3DTSS_COLORARG0));
    EXPECT_FALSE(NSBStateConversion::GetD3DTextureStageState(9, d3d));
    EXPECT_FALSE(NSBStateConversion::GetD3DTextureStageState(18, d3d));
    uint32_t out = 0;
    ASSERT_TRUE(NSBStateConversion::ConvertTextureStageValue(0, 25, out));
    EXPECT_EQ(out, 26u);
}
