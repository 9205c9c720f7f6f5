/*
 * Builds vertex declarations entry by entry, reads back the resulting Direct3D elements and
 * strides, and then checks the conversion of mesh data into the layout they describe. The
 * conversion routines are tested alone through NiD3DPackFunction::Get and together through
 * PackUntransformedVB, which fills either the renderer's recorded vertex buffers or an array the
 * test passes in. The fixture owns the test renderer and routes error reports into a list shared
 * by the file, so a test can tell a reported refusal from a silent one.
 */
#include "engine/renderer/NiD3DShaderDeclaration.h"

#include "D3DShaderTestRenderer.h"
#include "engine/renderer/NiD3DPackFunction.h"
#include "engine/renderer/dx9/buffers/NiDX9VertexBufferManager.h"
#include "engine/system/NiErrorReport.h"
#include "platform/d3d9/recording/RecordingBuffer9.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace {

// Lives at namespace scope because the handler lambda captures nothing and could not reach a
// fixture member.
std::vector<std::string> g_kDeclReports;

using Decl = NiD3DShaderDeclaration;

class NiD3DShaderDeclarationTest : public ::testing::Test
{
protected:
    NiD3DShaderDeclarationTest()
    {
        // The list outlives each fixture, so reports left by an earlier test would otherwise be
        // counted in the next one.
        g_kDeclReports.clear();
        NiErrorReport::SetHandler(
            [](const char*, const char* reason) { g_kDeclReports.emplace_back(reason); });
    }
    // The destructor body runs before m_kRenderer is destroyed, so reports raised while the
    // renderer shuts down no longer reach the list.
    ~NiD3DShaderDeclarationTest() override { NiErrorReport::SetHandler(nullptr); }

    NiRefPtr<Decl> Create(uint32_t entries, uint32_t streams)
    {
        return Decl::Create(m_kRenderer.Get(), entries, streams);
    }

    // The declaration must be buildable, since the pointer from GetD3DDeclaration is used
    // unchecked. The returned list includes the closing end marker, so its size is one more than
    // the number of real elements.
    static std::vector<D3DVERTEXELEMENT9> Elements(Decl& declaration)
    {
        IDirect3DVertexDeclaration9* d3d = declaration.GetD3DDeclaration();
        UINT count = 0;
        // With a null array the call just reports the element count, which sizes the vector for
        // the second call.
        d3d->GetDeclaration(nullptr, &count);
        std::vector<D3DVERTEXELEMENT9> elements(count);
        d3d->GetDeclaration(elements.data(), &count);
        return elements;
    }

    // The bytes of stream 0 the buffers were packed into.
    template <class T> T Read(NiDX9GeometryBufferData& buffers, uint32_t vertex, uint32_t offset)
    {
        const NiDX9GeometryBufferData::VertexBufferRecord* record = buffers.GetStreamBuffer(0);
        const auto* buffer = static_cast<RecordingVertexBuffer9*>(record->GetVertexBuffer());
        T value;
        // The address is the record's start in the shared buffer, plus whole vertices, plus the
        // offset within one vertex. With a stride of 24, vertex 2 at offset 4 lies 52 bytes after
        // the record's start. Copying the bytes avoids any demand on alignment.
        std::memcpy(&value,
                    buffer->GetBytes().data() + record->m_uiOffset + vertex * buffers.GetStride(0) +
                        offset,
                    sizeof value);
        return value;
    }

    D3DShaderTestRenderer m_kRenderer;
};

TEST_F(NiD3DShaderDeclarationTest, EntriesFollowEachOtherAndEmptyStreamsGetNoElements)
{
    NiRefPtr<Decl> declaration = Create(4, 2);
    ASSERT_TRUE(declaration);
    // This short form of SetEntry writes to stream 0. Offsets add up in entry order: three floats
    // take bytes 0 to 11, so the two floats start at 12 and the stride is 12 + 8 = 20.
    ASSERT_TRUE(declaration->SetEntry(0, Decl::SHADERPARAM_NI_POSITION, D3DDECLTYPE_FLOAT3));
    ASSERT_TRUE(declaration->SetEntry(1, Decl::SHADERPARAM_NI_TEXCOORD0, D3DDECLTYPE_FLOAT2));

    EXPECT_EQ(declaration->GetVertexStride(0), 20u);
    EXPECT_EQ(declaration->GetVertexStride(1), 0u);
    const std::vector<D3DVERTEXELEMENT9> elements = Elements(*declaration);
    // Two set entries and the end marker. The two unset entries of stream 0 and the whole of
    // stream 1 add nothing.
    ASSERT_EQ(elements.size(), 3u);
    EXPECT_EQ(elements[0].Offset, 0);
    EXPECT_EQ(elements[0].Type, D3DDECLTYPE_FLOAT3);
    EXPECT_EQ(elements[0].Usage, D3DDECLUSAGE_POSITION);
    EXPECT_EQ(elements[1].Stream, 0);
    EXPECT_EQ(elements[1].Offset, 12);
    EXPECT_EQ(elements[1].Type, D3DDECLTYPE_FLOAT2);
    EXPECT_EQ(elements[1].Usage, D3DDECLUSAGE_TEXCOORD);
    // Stream 0xFF is how Direct3D 9 marks the end of an element list.
    EXPECT_EQ(elements[2].Stream, 0xFF);
}

TEST_F(NiD3DShaderDeclarationTest, LimitsOfCreationAndEntries)
{
    // Both refusals ask for exactly one more than the limit and yield a null pointer.
    EXPECT_FALSE(Create(4, m_kRenderer->GetMaxStreams() + 1));
    EXPECT_FALSE(Create(MAXD3DDECLLENGTH + 1, 1));
    // With two entries and one stream, the valid indices are entries 0 and 1 of stream 0, so the
    // calls below miss by one.
    NiRefPtr<Decl> declaration = Create(2, 1);
    ASSERT_TRUE(declaration);
    EXPECT_FALSE(declaration->SetEntry(1, 0, 0, D3DDECLTYPE_FLOAT3, 0, 0, 0)); // stream
    EXPECT_FALSE(declaration->SetEntry(0, 2, 0, D3DDECLTYPE_FLOAT3, 0, 0, 0)); // entry
    EXPECT_FALSE(declaration->SetEntry(0, 0, 0, D3DDECLTYPE_UNUSED + 1, 0, 0, 0));
    EXPECT_FALSE(declaration->ClearEntry(0, 2));

    // Blend weights are stored as three floats whatever is asked for.
    ASSERT_TRUE(declaration->SetEntry(0, Decl::SHADERPARAM_NI_BLENDWEIGHT, D3DDECLTYPE_FLOAT4));
    EXPECT_EQ(declaration->GetEntry(0, 0)->m_eType, uint32_t{D3DDECLTYPE_FLOAT3});

    // An unchanged entry keeps the built declaration; a change rebuilds it.
    IDirect3DVertexDeclaration9* built = declaration->GetD3DDeclaration();
    // The comparison of pointers below would prove nothing if no declaration had been built here.
    ASSERT_NE(built, nullptr);
    // The earlier request for four floats was stored as three, so asking for three now is no
    // change and must not discard the built object.
    EXPECT_TRUE(declaration->SetEntry(0, Decl::SHADERPARAM_NI_BLENDWEIGHT, D3DDECLTYPE_FLOAT3));
    EXPECT_EQ(declaration->GetD3DDeclaration(), built);
    EXPECT_TRUE(declaration->SetEntry(1, Decl::SHADERPARAM_NI_NORMAL, D3DDECLTYPE_FLOAT3));
    // Weights and normal take 12 bytes each, so the stride already reflects the new entry.
    EXPECT_EQ(declaration->GetVertexStride(0), 24u);
}

TEST_F(NiD3DShaderDeclarationTest, UsagesAndParametersMapBothWays)
{
    uint32_t usage = 0;
    uint32_t index = 0;
    // The texture coordinate parameters are consecutive, so the distance from the first one
    // becomes the usage index.
    ASSERT_TRUE(Decl::GetUsageForParameter(Decl::SHADERPARAM_NI_TEXCOORD0 + 3, usage, index));
    EXPECT_EQ(usage, uint32_t{D3DDECLUSAGE_TEXCOORD});
    EXPECT_EQ(index, 3u);
    // Extra data has no usage of its own to derive; whoever sets such an entry must supply the
    // usage, as the extra data test does.
    EXPECT_FALSE(Decl::GetUsageForParameter(Decl::SHADERPARAM_EXTRA_DATA_MASK | 1, usage, index));

    uint32_t parameter = 0;
    uint32_t type = 0;
    ASSERT_TRUE(Decl::GetParameterForUsage(D3DDECLUSAGE_BLENDINDICES, 0, parameter, type));
    EXPECT_EQ(parameter, uint32_t{Decl::SHADERPARAM_NI_BLENDINDICES});
    // The type is the default that goes with the usage. An entry may still choose another, as the
    // partition test does with D3DDECLTYPE_UBYTE4.
    EXPECT_EQ(type, uint32_t{D3DDECLTYPE_D3DCOLOR});
    // Index 7 is the last texture coordinate set that has a parameter.
    EXPECT_FALSE(Decl::GetParameterForUsage(D3DDECLUSAGE_TEXCOORD, 8, parameter, type));
    EXPECT_FALSE(Decl::GetParameterForUsage(D3DDECLUSAGE_FOG, 0, parameter, type));

    EXPECT_STREQ(Decl::GetParameterName(Decl::SHADERPARAM_NI_BINORMAL), "NiBinormal");
    // Extra data parameters share one name; the index in the low bits does not show in it.
    EXPECT_STREQ(Decl::GetParameterName(Decl::SHADERPARAM_EXTRA_DATA_MASK | 7), "ExtraData");
    EXPECT_EQ(Decl::GetParameterName(Decl::SHADERPARAM_INVALID), nullptr);
}

// One element of source bytes converted into an 8-byte slot that starts
// filled with 0xAB, so bytes the routine must not write show.
struct PackCase
{
    const char* name;
    uint32_t destination;
    // Counted in NiD3DPackFunction's own numbering, not in D3DDECLTYPE values: 4 is four floats
    // here.
    uint32_t source;
    std::vector<uint8_t> in; // empty: no source
    // Holds all 8 bytes of the slot, including the 0xAB bytes that must survive.
    std::vector<uint8_t> out;
};

// Bytes come out in the machine's own order, so a colour written as one 32-bit number compares
// equal to what a routine stores on the same machine.
template <class T> std::vector<uint8_t> PackBytes(std::initializer_list<T> values)
{
    std::vector<uint8_t> bytes(values.size() * sizeof(T));
    std::memcpy(bytes.data(), values.begin(), bytes.size());
    return bytes;
}

std::vector<uint8_t> PackPadded(std::vector<uint8_t> bytes)
{
    bytes.resize(8, 0xAB);
    return bytes;
}

TEST(NiD3DPackFunctionTest, ConvertsByDestinationAndSourceType)
{
    // NaN compares false with any bound, so a plain range clamp lets it through, and converting it
    // to an integer is undefined in C++. The expected result is 0.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // In a colour made from floats, red sits above green and blue, with alpha on top: 1, 0.5, 0
    // gives FF, 80, 00 under alpha FF, since 0.5 * 255 rounds up to 128. Out-of-range floats clamp
    // first, so 2, -1, 0.2, 0 gives 0x00FF0033. The 16-bit source keeps the component order in
    // memory instead and takes high bytes: 0x1234 supplies the lowest byte, 0x12.
    const PackCase cases[] = {
        {"float2 from float4 copies two", D3DDECLTYPE_FLOAT2, 4, PackBytes<float>({1, 2, 3, 4}),
         PackBytes<float>({1, 2})},
        {"float2 from float1 pads 0", D3DDECLTYPE_FLOAT2, 1, PackBytes<float>({1}),
         PackBytes<float>({1, 0})},
        {"float1 from unsigned byte",
         D3DDECLTYPE_FLOAT1,
         25,
         {255},
         PackPadded(PackBytes<float>({1}))},
        {"colour from 3 floats is opaque", D3DDECLTYPE_D3DCOLOR, 3, PackBytes<float>({1, 0.5f, 0}),
         PackPadded(PackBytes<uint32_t>({0xFFFF8000}))},
        {"colour from 4 floats clamps", D3DDECLTYPE_D3DCOLOR, 4, PackBytes<float>({2, -1, 0.2f, 0}),
         PackPadded(PackBytes<uint32_t>({0x00FF0033}))},
        {"colour without source",
         D3DDECLTYPE_D3DCOLOR,
         4,
         {},
         PackPadded(PackBytes<uint32_t>({0xFFFFFFFF}))},
        {"colour from 16-bit high bytes", D3DDECLTYPE_D3DCOLOR, 20,
         PackBytes<uint16_t>({0x1234, 0x5678, 0x9ABC, 0xDEF0}),
         PackPadded(PackBytes<uint32_t>({0xDE9A5612}))},
        {"colour from 16-bit without source",
         D3DDECLTYPE_D3DCOLOR,
         16,
         {},
         PackPadded(PackBytes<uint32_t>({0xFFFFFFF0}))},
        {"colour from 2 bytes pads 0", D3DDECLTYPE_D3DCOLOR, 26, {7, 9}, PackPadded({7, 9, 0, 0})},
        {"ubyte4 truncates and clamps floats", D3DDECLTYPE_UBYTE4, 3,
         PackBytes<float>({1.9f, 300, -5}), PackPadded({1, 255, 0, 0})},
        {"short2 from NaN is 0", D3DDECLTYPE_SHORT2, 2, PackBytes<float>({nan, -2.5f}),
         PackPadded(PackBytes<int16_t>({0, -2}))},
        {"short4 without source", D3DDECLTYPE_SHORT4, 8, {}, PackBytes<int16_t>({0, 0, 0, 0})},
    };
    for (const PackCase& c : cases)
    {
        const NiD3DPackFunction::Routine routine = NiD3DPackFunction::Get(c.destination, c.source);
        // Asserted, because a null routine would be called a few lines further on.
        ASSERT_NE(routine, nullptr) << c.name;
        std::vector<uint8_t> in = c.in;
        in.resize(32); // room for the widest source element
        // An empty input becomes a null data pointer, which selects the routine's default values.
        // A stride of 0 does no harm with a single element.
        NiD3DPackFunction::Source source{c.in.empty() ? nullptr : in.data(), 0, nullptr};
        std::vector<uint8_t> out(8, 0xAB);
        // The return value is the size of the destination type, not the stride of 8 that was
        // passed in.
        EXPECT_EQ(routine(source, out.data(), 8, 1), NiD3DPackFunction::GetTypeSize(c.destination))
            << c.name;
        EXPECT_EQ(out, c.out) << c.name;
    }
}

TEST(NiD3DPackFunctionTest, TypesWithoutRoutineAndVertexMaps)
{
    // A null result covers both a pair with no conversion and a type number outside the table, so
    // callers must test it before calling.
    EXPECT_EQ(NiD3DPackFunction::Get(D3DDECLTYPE_D3DCOLOR, 1), nullptr);
    EXPECT_EQ(NiD3DPackFunction::Get(D3DDECLTYPE_UDEC3, 3), nullptr);
    EXPECT_EQ(NiD3DPackFunction::Get(D3DDECLTYPE_UBYTE4, 29), nullptr);
    EXPECT_EQ(NiD3DPackFunction::Get(D3DDECLTYPE_UNUSED + 1, 3), nullptr);
    EXPECT_EQ(NiD3DPackFunction::Get(D3DDECLTYPE_FLOAT1, 33), nullptr);

    // Elements are fetched through the map, written at the stride.
    const float values[] = {10, 11, 12};
    // Output element 0 takes values[2], which is 12, and element 1 takes values[0], which is 10.
    const uint16_t map[] = {2, 0};
    float out[4] = {-1, -1, -1, -1};
    NiD3DPackFunction::Source source{reinterpret_cast<const uint8_t*>(values), 4, map};
    // A stride of 8 bytes is two floats, so the results land in out[0] and out[2], and out[1] must
    // keep its -1.
    NiD3DPackFunction::Get(D3DDECLTYPE_FLOAT1, 1)(source, reinterpret_cast<uint8_t*>(out), 8, 2);
    EXPECT_EQ(out[0], 12);
    EXPECT_EQ(out[1], -1);
    EXPECT_EQ(out[2], 10);
}

TEST_F(NiD3DShaderDeclarationTest, PacksGeometryIntoItsStream)
{
    NiRefPtr<Decl> declaration = Create(3, 1);
    declaration->SetEntry(0, Decl::SHADERPARAM_NI_POSITION, D3DDECLTYPE_FLOAT3);
    declaration->SetEntry(1, Decl::SHADERPARAM_NI_COLOR, D3DDECLTYPE_D3DCOLOR);
    declaration->SetEntry(2, Decl::SHADERPARAM_NI_TEXCOORD0, D3DDECLTYPE_FLOAT2);
    NiRefPtr<NiTriShapeData> data = D3DShaderTestRenderer::MakeShapeData();
    NiDX9GeometryBufferData* buffers = m_kRenderer.Buffers();

    // Success is signalled by returning the very buffer data that was passed in; failure returns
    // null.
    ASSERT_EQ(declaration->PackUntransformedVB(data, nullptr, nullptr,
                                               NiDX9VertexBufferManager::CHANGE_ALL, buffers, 0),
              buffers);
    // The layout is given by the declaration, so no fixed vertex format code may remain set.
    EXPECT_EQ(buffers->GetFVF(), 0u);
    EXPECT_EQ(buffers->GetVertexDeclaration(), declaration->GetD3DDeclaration());
    EXPECT_EQ(buffers->GetStride(0), 24u);
    // The layout is position at 0, colour at 12 and texture coordinates at 16, so offsets 4 and 20
    // are the second components of position and texture coordinate.
    EXPECT_EQ(Read<float>(*buffers, 2, 4), 4.0f);
    EXPECT_EQ(Read<uint32_t>(*buffers, 1, 12), 0xFFFF8000u);
    EXPECT_EQ(Read<float>(*buffers, 2, 20), 2.5f);
}

TEST_F(NiD3DShaderDeclarationTest, ExtraDataIsReadOnlyWhenItHoldsEveryVertex)
{
    NiRefPtr<Decl> declaration = Create(1, 1);
    // The long form takes stream and entry first, then the parameter, whose low bits are the index
    // of the extra data record, here 0.
    declaration->SetEntry(0, 0, Decl::SHADERPARAM_EXTRA_DATA_MASK | 0, D3DDECLTYPE_FLOAT1,
                          D3DDECLUSAGE_TEXCOORD, 1, 0);
    NiRefPtr<NiTriShapeData> data = D3DShaderTestRenderer::MakeShapeData();
    const float weights[] = {0.5f, 1.5f, 2.5f};

    struct Case
    {
        const char* name;
        uint32_t count;    // of extra data records
        uint32_t elements; // the record holds
        float expected;    // for vertex 2
    };
    const Case cases[] = {
        {"present", 1, 3, 2.5f},
        {"index outside the records", 0, 3, 0.0f},
        {"too few elements", 1, 2, 0.0f},
    };
    for (const Case& c : cases)
    {
        // Cleared per case, so the check at the end sees reports from this case alone.
        g_kDeclReports.clear();
        const Decl::ExtraVertexData extra{weights, NiD3DPackFunction::SOURCE_FLOAT1, 4, c.elements};
        // Starting at -1 separates a zero that was written from a slot that was never touched.
        float out[3] = {-1, -1, -1};
        // Unusable extra data does not fail the packing: the call still succeeds, vertex 2 gets 0
        // and a report is made. Two elements are too few because the mesh has three vertices.
        ASSERT_NE(declaration->PackUntransformedVB(data, nullptr, nullptr,
                                                   NiDX9VertexBufferManager::CHANGE_ALL,
                                                   m_kRenderer.Buffers(), 0, &extra, c.count, out),
                  nullptr)
            << c.name;
        EXPECT_EQ(out[2], c.expected) << c.name;
        // Reports are expected exactly when the value falls back to 0.
        EXPECT_EQ(g_kDeclReports.empty(), c.expected != 0.0f) << c.name;
    }
}

TEST_F(NiD3DShaderDeclarationTest, PartitionsArePackedThroughTheirMapOnlyWhenTheyFit)
{
    NiRefPtr<Decl> declaration = Create(3, 1);
    declaration->SetEntry(0, Decl::SHADERPARAM_NI_POSITION, D3DDECLTYPE_FLOAT3);
    declaration->SetEntry(1, Decl::SHADERPARAM_NI_BLENDWEIGHT, D3DDECLTYPE_FLOAT3);
    declaration->SetEntry(2, Decl::SHADERPARAM_NI_BLENDINDICES, D3DDECLTYPE_UBYTE4);
    NiRefPtr<NiTriShapeData> data = D3DShaderTestRenderer::MakeShapeData();

    NiSkinPartition::PartitionRecord partition;
    partition.m_usVertices = 2;
    partition.m_usBonesPerVertex = 2;
    // Partition vertex 0 is mesh vertex 2 and partition vertex 1 is mesh vertex 0.
    partition.m_pusVertexMap = {2, 0};
    // Weights and palette are indexed by partition vertex, not through the map: with two bones
    // each, vertex 0 owns the first pair and vertex 1 the second.
    partition.m_pfWeights = {0.25f, 0.75f, 1.0f, 0.0f};
    partition.m_pucBonePalette = {1, 0, 0, 3};

    // Must mirror the entries set above in order and size, 12 + 12 + 4 = 28 bytes, because packing
    // writes raw bytes over it.
    struct Vertex
    {
        float position[3];
        float weights[3];
        uint8_t indices[4];
    };
    Vertex out[2] = {};
    ASSERT_NE(declaration->PackUntransformedVB(data, nullptr, &partition,
                                               NiDX9VertexBufferManager::CHANGE_ALL,
                                               m_kRenderer.Buffers(), 0, nullptr, 0, out),
              nullptr);
    EXPECT_EQ(out[0].position[1], 4.0f); // mesh vertex 2
    EXPECT_EQ(out[1].position[1], 0.0f); // mesh vertex 0
    EXPECT_EQ(out[0].weights[1], 0.75f);
    // Two bones fill two of the three stored weights, and the third is 0.
    EXPECT_EQ(out[0].weights[2], 0.0f);
    EXPECT_EQ(out[1].indices[0], 0);
    EXPECT_EQ(out[1].indices[1], 3);

    struct Case
    {
        const char* name;
        void (*spoil)(NiSkinPartition::PartitionRecord&);
    };
    // Each case breaks one condition of a partition that was just packed successfully. The mesh
    // has vertices 0 to 2, so a map value of 3 is one too far, and two vertices with two bones
    // need four weights and four palette entries, so three are too few.
    const Case cases[] = {
        {"five bones per vertex",
         [](NiSkinPartition::PartitionRecord& p) {
             // Both arrays grow to 2 * 5 = 10 entries, so the bone count is the only thing wrong.
             p.m_usBonesPerVertex = 5;
             p.m_pfWeights.resize(10);
             p.m_pucBonePalette.resize(10);
         }},
        {"map beyond the mesh",
         [](NiSkinPartition::PartitionRecord& p) { p.m_pusVertexMap[1] = 3; }},
        {"short map", [](NiSkinPartition::PartitionRecord& p) { p.m_pusVertexMap.resize(1); }},
        {"short weights", [](NiSkinPartition::PartitionRecord& p) { p.m_pfWeights.resize(3); }},
        {"short palette",
         [](NiSkinPartition::PartitionRecord& p) { p.m_pucBonePalette.resize(3); }},
    };
    for (const Case& c : cases)
    {
        // A fresh copy, so that one case's damage does not carry into the next.
        NiSkinPartition::PartitionRecord spoilt = partition;
        c.spoil(spoilt);
        g_kDeclReports.clear();
        EXPECT_EQ(declaration->PackUntransformedVB(data, nullptr, &spoilt,
                                                   NiDX9VertexBufferManager::CHANGE_ALL,
                                                   m_kRenderer.Buffers(), 0, nullptr, 0, out),
                  nullptr)
            << c.name;
        // Unlike missing extra data, a partition that does not fit stops the packing, with a
        // single report.
        EXPECT_EQ(g_kDeclReports.size(), 1u) << c.name;
    }
}

} // namespace
