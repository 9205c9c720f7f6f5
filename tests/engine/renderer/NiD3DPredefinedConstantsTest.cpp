/*
 * Checks that predefined shader constant names resolve to the right id, register count and value
 * type, with separate lookups for vertex and pixel names.
 */
#include "engine/renderer/shaderdesc/NiD3DPredefinedConstants.h"

#include <gtest/gtest.h>

TEST(NiD3DPredefinedConstants, VertexNamesWithRegisterSuffix)
{
    struct Case
    {
        const char* m_pcName;
        bool m_bFound;
        uint32_t m_uiId;
        uint32_t m_uiRegisters;
        uint32_t m_uiType;
    };
    // A suffix such as "_3" sets the register count, and without one it is 4. "BoneMatrix3" has no
    // underscore, so its digit belongs to the name.
    const Case cases[] = {
        {"worldviewprojection_3", true, 11, 3, 8},
        {"WorldViewProj", true, 11, 4, 9},
        {"time_1", true, 82, 1, 7},
        {"time_sin_cos_tan", true, 86, 4, 7},
        {"BoneMatrix3", true, 33, 4, 8},
        {"InvTexTransformShaderTranspose", true, 68, 4, 9},
        {"InvSkinWorldViewProjectionTranspose", true, 32, 4, 9},
        {"SpecularPower", true, 77, 4, 7},
        {"Emissive", false, 0, 4, 0},
    };
    for (const Case& c : cases)
    {
        uint32_t id = 0;
        uint32_t registers = 0;
        EXPECT_EQ(NiD3DPredefinedConstants::LookUpVertexName(c.m_pcName, id, registers), c.m_bFound)
            << c.m_pcName;
        // For an unknown name the remaining numbers of the row are not compared.
        if (c.m_bFound)
        {
            EXPECT_EQ(id, c.m_uiId) << c.m_pcName;
            EXPECT_EQ(registers, c.m_uiRegisters) << c.m_pcName;
            EXPECT_EQ(NiD3DPredefinedConstants::GetVertexValueType(id, registers), c.m_uiType)
                << c.m_pcName;
        }
    }
}

TEST(NiD3DPredefinedConstants, PixelNames)
{
    // Id 0 means not found, also for a null name. "Emissive" is known here but not among the
    // vertex names.
    EXPECT_EQ(NiD3DPredefinedConstants::LookUpPixelName("Emissive"), 11u);
    EXPECT_EQ(NiD3DPredefinedConstants::LookUpPixelName("specularpower"), 12u);
    EXPECT_EQ(NiD3DPredefinedConstants::LookUpPixelName("WorldViewProj"), 0u);
    EXPECT_EQ(NiD3DPredefinedConstants::LookUpPixelName(nullptr), 0u);
}
