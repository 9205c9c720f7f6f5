/*
 * Checks the shader description classes, from single requirements and attributes up to the library
 * that holds the descriptions. Values are set through typed calls and read back, either directly
 * or after a trip through a binary stream, where SaveBinary on one object feeds LoadBinary on a
 * fresh one. The last test gives the stream reader hand-made bytes to pin down how it handles
 * lengths that the data cannot back.
 */
#include "engine/renderer/shaderdesc/NiShaderDesc.h"
#include "engine/renderer/shaderdesc/NiBinaryShaderStream.h"
#include "engine/renderer/shaderdesc/NiShaderLibraryDesc.h"
#include "engine/system/NiMemoryByteStream.h"

#include <gtest/gtest.h>

TEST(NiShaderRequirementDesc, VersionRangesWidenUnsigned)
{
    NiShaderRequirementDesc desc;
    // An empty range is min 0xFFFFFFFF and max 0, so the first version added becomes both bounds.
    // This needs unsigned comparison: as a signed number 0xFFFF0200 is negative, and the maximum
    // would stay at 0.
    desc.AddPixelShaderVersion(0xFFFF0200);
    desc.AddPixelShaderVersion(0xFFFF0101);
    EXPECT_EQ(desc.GetPixelShaderVersions().m_uiMin, 0xFFFF0101u);
    EXPECT_EQ(desc.GetPixelShaderVersions().m_uiMax, 0xFFFF0200u);
    EXPECT_EQ(desc.GetVertexShaderVersions().m_uiMin, 0xFFFFFFFFu);
    EXPECT_EQ(desc.GetVertexShaderVersions().m_uiMax, 0u);
    desc.AddPlatformFlags(NiShaderRequirementDesc::PLATFORM_DX9 |
                          NiShaderRequirementDesc::PLATFORM_XBOX);
    desc.SetPlatformXBOX(false);
    EXPECT_TRUE(desc.IsPlatformDX9());
    EXPECT_FALSE(desc.IsPlatformXBOX());
}

TEST(NiShaderAttributeDesc, TypedValuesAndRanges)
{
    NiShaderAttributeDesc color;
    const float rgb[3] = {0.1f, 0.2f, 0.3f};
    color.SetValue_Color(rgb);
    float value = 0;
    EXPECT_FALSE(color.GetValue_Float(value));
    float rgba[4] = {};
    // A three-component colour can be read as four components, with alpha filled in as 1. Reading
    // it as a single float fails, so the result must be checked before the output is used.
    ASSERT_TRUE(color.GetValue_ColorA(rgba));
    EXPECT_FLOAT_EQ(rgba[3], 1.0f);
    const float low[3] = {0, 0, 0};
    const float high[3] = {1, 1, 1};
    ASSERT_TRUE(color.SetRange_Color(low, high));
    EXPECT_FALSE(color.SetRange_UnsignedInt(0, 1));
    float lows[4] = {};
    float highs[4] = {};
    // The low bound was given as 0, 0, 0, yet its fourth float comes back as 1: alpha is filled
    // in, not taken from the three inputs.
    ASSERT_TRUE(color.GetRange_Floats(NiShaderAttributeDesc::ATTRIB_TYPE_COLOR, lows, highs));
    EXPECT_FLOAT_EQ(lows[3], 1.0f);
    EXPECT_FLOAT_EQ(highs[0], 1.0f);
}

TEST(NiShaderAttributeDesc, BinaryRecordKeepsValueBoundsAndTexture)
{
    NiShaderAttributeDesc source;
    source.SetName("Count");
    source.SetValue_UnsignedInt(4);
    source.SetRange_UnsignedInt(1, 8);
    source.SetRanged(true);
    NiShaderAttributeDesc texture;
    texture.SetName("Base");
    texture.SetValue_Texture(3, "water.dds");

    NiMemoryByteStream out;
    NiBinaryShaderStream writer(out);
    ASSERT_TRUE(source.SaveBinary(writer));
    ASSERT_TRUE(texture.SaveBinary(writer));
    // Both records lie back to back in one stream. Loading the second works only if the first load
    // consumes exactly what its save wrote.
    NiMemoryByteStream in(out.GetData(), out.GetSize());
    NiBinaryShaderStream reader(in);
    NiShaderAttributeDesc count;
    NiShaderAttributeDesc base;
    ASSERT_TRUE(count.LoadBinary(reader));
    ASSERT_TRUE(base.LoadBinary(reader));
    uint32_t v = 0;
    uint32_t lo = 0;
    uint32_t hi = 0;
    ASSERT_TRUE(count.GetValue_UnsignedInt(v));
    ASSERT_TRUE(count.GetRange_UnsignedInt(lo, hi));
    EXPECT_EQ(v, 4u);
    EXPECT_EQ(lo, 1u);
    EXPECT_EQ(hi, 8u);
    uint32_t slot = 0;
    const char* file = nullptr;
    ASSERT_TRUE(base.GetValue_Texture(slot, file));
    EXPECT_EQ(slot, 3u);
    EXPECT_STREQ(file, "water.dds");
    EXPECT_STREQ(base.GetName(), "Base");
    EXPECT_EQ(base.GetDescription(), nullptr);
}

TEST(NiShaderDesc, AttributesByExactNameAndSparseImplementations)
{
    NiShaderDescPtr desc = new NiShaderDesc;
    NiShaderAttributeDescPtr attribute = new NiShaderAttributeDesc;
    attribute->SetName("TexMatrix");
    desc->AddAttribute(attribute);
    EXPECT_EQ(desc->GetAttribute("TexMatrix"), attribute.Get());
    EXPECT_EQ(desc->GetAttribute("TEXMATRIX"), nullptr);
    EXPECT_EQ(desc->GetAttribute(nullptr), nullptr);
    // Index 2 is set with nothing at 0 or 1, so code that walks implementations by index must
    // expect null gaps.
    desc->SetImplementationDescription(2, new NiShaderRequirementDesc);
    EXPECT_EQ(desc->GetImplementationDescription(0), nullptr);
    EXPECT_NE(desc->GetImplementationDescription(2), nullptr);

    NiShaderLibraryDescPtr library = new NiShaderLibraryDesc;
    EXPECT_FALSE(library->AddShaderDesc(nullptr));
    EXPECT_TRUE(library->AddShaderDesc(desc));
    EXPECT_EQ(library->GetShaderCount(), 1u);
}

TEST(NiBinaryShaderStream, LengthsAreNotTrustedForAllocation)
{
    // A string that claims 4 GiB in a stream of twelve bytes.
    const uint8_t bytes[] = {0xFF, 0xFF, 0xFF, 0xFF, 'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h'};
    NiMemoryByteStream in(bytes, sizeof(bytes));
    NiBinaryShaderStream reader(in);
    std::string text = "kept";
    // A refused read leaves the caller's string as it was.
    EXPECT_FALSE(reader.ReadString(text));
    EXPECT_EQ(text, "kept");
    // Within the cap but beyond the data: the read fails after the data.
    const uint8_t shorter[] = {0x00, 0x10, 0x00, 0x00, 'a', 'b'};
    NiMemoryByteStream in2(shorter, sizeof(shorter));
    NiBinaryShaderStream reader2(in2);
    EXPECT_FALSE(reader2.ReadString(text));
}
