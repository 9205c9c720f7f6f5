/*
 * Feeds vertex format codes to GLVertexDeclaration9::ElementsFromFvf and compares the usages,
 * types and stride it gives with a table of expected layouts.
 */
#include "platform/d3d9/gl/GLVertexDeclaration9.h"

#include <gtest/gtest.h>

TEST(GLVertexDeclaration9, FvfCodesGiveTheirElementsAndStride)
{
    struct Case
    {
        DWORD fvf;
        UINT stride;
        std::vector<std::pair<BYTE, BYTE>> usageAndType;
    };
    // Each stride is the sum of its element sizes in bytes: a four-float position and a colour
    // give 16 + 4 = 20, and XYZB1 with a normal gives 12 + 4 + 12 = 28.
    const Case cases[] = {
        {D3DFVF_XYZRHW | D3DFVF_DIFFUSE,
         20,
         {{D3DDECLUSAGE_POSITIONT, D3DDECLTYPE_FLOAT4},
          {D3DDECLUSAGE_COLOR, D3DDECLTYPE_D3DCOLOR}}},
        {D3DFVF_XYZB1 | D3DFVF_NORMAL,
         28,
         {{D3DDECLUSAGE_POSITION, D3DDECLTYPE_FLOAT3},
          {D3DDECLUSAGE_BLENDWEIGHT, D3DDECLTYPE_FLOAT1},
          {D3DDECLUSAGE_NORMAL, D3DDECLTYPE_FLOAT3}}},
        {D3DFVF_XYZB4 | D3DFVF_SPECULAR,
         32,
         {{D3DDECLUSAGE_POSITION, D3DDECLTYPE_FLOAT3},
          {D3DDECLUSAGE_BLENDWEIGHT, D3DDECLTYPE_FLOAT4},
          {D3DDECLUSAGE_COLOR, D3DDECLTYPE_D3DCOLOR}}},
        // Two sets: the second of three values (size code 1 in bits 18-19).
        {D3DFVF_XYZ | (2 << D3DFVF_TEXCOUNT_SHIFT) | (1 << 18),
         32,
         {{D3DDECLUSAGE_POSITION, D3DDECLTYPE_FLOAT3},
          {D3DDECLUSAGE_TEXCOORD, D3DDECLTYPE_FLOAT2},
          {D3DDECLUSAGE_TEXCOORD, D3DDECLTYPE_FLOAT3}}},
        {D3DFVF_DIFFUSE, 0, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "fvf 0x" << std::hex << c.fvf);
        UINT stride = 0;
        const std::vector<D3DVERTEXELEMENT9> elements =
            GLVertexDeclaration9::ElementsFromFvf(c.fvf, &stride);
        // The counts must agree before one index walks both lists. The expected lists hold no
        // closing D3DDECL_END entry, so one in the result would fail here.
        ASSERT_EQ(elements.size(), c.usageAndType.size());
        for (size_t i = 0; i < elements.size(); ++i)
        {
            EXPECT_EQ(elements[i].Usage, c.usageAndType[i].first);
            EXPECT_EQ(elements[i].Type, c.usageAndType[i].second);
        }
        // D3DFVF_DIFFUSE alone has no position and must give no elements; its stride is then not
        // compared.
        if (!elements.empty())
        {
            EXPECT_EQ(stride, c.stride);
        }
    }
}
