/*
 * Builds small triangle data by hand and checks what it computes, stores, compares and writes to a
 * stream. Most tests get a three-vertex triangle from one helper, whose array contents depend on
 * the index, so a single element shows whether a block was placed or copied correctly. The stream
 * tests register the geometry classes first, send the data through a round trip and compare the
 * result with the source. Sorting and empty data use their own constructor calls because they need
 * other vertex counts.
 */
#include "engine/main/GeometryTestSupport.h"

#include "engine/main/geometry/NiTriShapeData.h"
#include "engine/main/stream/NiAllocGroup.h"
#include "engine/main/stream/NiSceneStream.h"

#include <gtest/gtest.h>

namespace {
// Normal i has z = i + 1 and texture pair i has u = i, so a value read back tells which index it
// came from. An array that is not asked for is passed as null.
NiRefPtr<NiTriShapeData> MakeData(uint16_t sets, uint16_t method, bool normals, bool colors)
{
    const uint16_t vertices = 3;
    // Any nonzero method means three blocks of vectors, one each for normals, binormals and
    // tangents: 3 x 3 = 9 entries instead of 3.
    const uint32_t normalCount = vertices * (method ? 3u : 1u);
    auto normalArray = normals ? std::make_unique<NiPoint3[]>(normalCount) : nullptr;
    for (uint32_t i = 0; normals && i < normalCount; ++i)
    {
        normalArray[i] = NiPoint3(0.0f, 0.0f, static_cast<float>(i + 1));
    }
    auto colorArray =
        colors ? ArrayOf<NiColorA>({{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}}) : nullptr;
    auto textures = sets ? std::make_unique<NiTexCoordPair[]>(sets * vertices) : nullptr;
    // With no sets the bound is 0, so the null texture array is never indexed.
    for (uint32_t i = 0; i < sets * vertices; ++i)
    {
        textures[i] = NiTexCoordPair(static_cast<float>(i), 0.5f);
    }
    return new NiTriShapeData(vertices, ArrayOf<NiPoint3>({{0, 0, 0}, {2, 0, 0}, {0, 2, 0}}),
                              std::move(normalArray), std::move(colorArray), std::move(textures),
                              sets, method, 1, ArrayOf<uint16_t>({0, 1, 2}));
}
} // namespace

TEST(NiGeometryDataTest, ConstructionComputesBoundAndFlags)
{
    NiRefPtr<NiTriShapeData> data = MakeData(2, 0x1000, true, false);
    EXPECT_EQ(data->GetTextureSets(), 2);
    EXPECT_EQ(data->GetNormalBinormalTangentMethod(), 0x1000);
    EXPECT_EQ(data->GetConsistency(), NiGeometryData::MUTABLE);
    // The centre is the middle of the box from (0, 0, 0) to (2, 2, 0), not the average of the
    // vertices, which would be (2/3, 2/3, 0).
    EXPECT_EQ(data->GetBound().m_kCenter, NiPoint3(1, 1, 0));
    // The second set starts after the first set's three pairs.
    EXPECT_EQ(data->GetTextureSet(1)->u, 3.0f);
    EXPECT_EQ(data->GetTextureSet(2), nullptr);
    NiRefPtr<NiTriShapeData> next = MakeData(0, 0, false, false);
    // IDs are handed out in sequence, so no other geometry data may be created between the two
    // MakeData calls. The cast lets the expected value wrap from 65535 to 0.
    EXPECT_EQ(static_cast<uint16_t>(data->GetID() + 1), next->GetID());
}

TEST(NiGeometryDataTest, BlockSizeCountsThreeNormalsPerVertexWithTangents)
{
    // Positions 36, normals 3 x 36, colours 48, two texture sets 48.
    EXPECT_EQ(MakeData(2, 0x1000, true, true)->GetBlockAllocationSize(), 36u + 108u + 48u + 48u);
    EXPECT_EQ(MakeData(0, 0, true, false)->GetBlockAllocationSize(), 36u + 36u);
}

TEST(NiGeometryDataTest, CreateTexturesReplacesOnlyForAnotherSetCount)
{
    NiRefPtr<NiTriShapeData> data = MakeData(1, 0, false, false);
    NiTexCoordPair* before = data->GetTextures();
    // With the same set count and no forced reset, both the array and its contents stay: pair 1
    // still has the u of 1 that MakeData gave it.
    data->CreateTextures(false, 1);
    EXPECT_EQ(data->GetTextures(), before);
    EXPECT_EQ(data->GetTextures()[1].u, 1.0f);
    // The flag clears the pairs even though the count is unchanged.
    data->CreateTextures(true, 1);
    EXPECT_EQ(data->GetTextures()[1].u, 0.0f);
    data->CreateTextures(false, 3);
    EXPECT_EQ(data->GetTextureSets(), 3);
    ASSERT_NE(data->GetTextureSet(2), nullptr);
}

TEST(NiGeometryDataTest, CreateNormalsAndColorsInitialise)
{
    // The nonzero method makes CreateNormals allocate 3 x 3 = 9 vectors, so index 8 below is the
    // last valid one.
    NiRefPtr<NiTriShapeData> data = MakeData(0, 0x2000, false, false);
    data->CreateNormals(true);
    data->CreateColors(true);
    EXPECT_EQ(data->GetNormals()[8], NiPoint3::ZERO);
    // Fresh colours are opaque black, with alpha 1, not all zeros.
    EXPECT_EQ(data->GetColors()[2], NiColorA(0, 0, 0, 1));
}

TEST(NiGeometryDataTest, ColourPresenceMakesDataUnequalEitherWay)
{
    NiRefPtr<NiTriShapeData> plain = MakeData(1, 0, true, false);
    NiRefPtr<NiTriShapeData> colored = MakeData(1, 0, true, true);
    // Compared from both sides, since a check made only when the left operand has colours would
    // miss one of the two cases.
    EXPECT_FALSE(plain->IsEqual(colored));
    EXPECT_FALSE(colored->IsEqual(plain));
    // The two objects have different IDs, so equality must not depend on the ID.
    EXPECT_TRUE(plain->IsEqual(MakeData(1, 0, true, false)));
}

TEST(NiGeometryDataTest, RoundTripKeepsArraysAndDropsChangeBits)
{
    EnsureGeometryClassesRegistered();
    for (uint16_t method : {uint16_t{0}, uint16_t{0x1000}})
    {
        NiRefPtr<NiTriShapeData> data = MakeData(2, method, true, true);
        // Change bits are mixed with the consistency value in the same flags; after loading only
        // the consistency may remain.
        data->SetDirtyFlags(NiGeometryData::STATIC | NiGeometryData::NORMAL_MASK);
        data->SetKeepFlags(3);
        NiObjectPtr loaded = RoundTrip(data);
        ASSERT_TRUE(loaded);
        EXPECT_TRUE(loaded->IsEqual(data));
        auto* copy = static_cast<NiTriShapeData*>(loaded.Get());
        EXPECT_EQ(copy->GetDirtyFlags(), NiGeometryData::STATIC);
        // Reads the last stored vector: index 8 with z = 9 when there are three blocks, index 2
        // with z = 3 when there is one.
        EXPECT_EQ(copy->GetNormals()[method ? 8 : 2], NiPoint3(0, 0, method ? 9.0f : 3.0f));
    }
}

TEST(NiGeometryDataTest, EmptyDataRoundTrips)
{
    EnsureGeometryClassesRegistered();
    NiRefPtr<NiTriShapeData> data =
        new NiTriShapeData(0, nullptr, nullptr, nullptr, nullptr, 0, 0, 0, nullptr);
    NiObjectPtr loaded = RoundTrip(data);
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(loaded->IsEqual(data));
    // Without vertices there is nothing to enclose, so the radius must be exactly zero.
    EXPECT_EQ(static_cast<NiGeometryData*>(loaded.Get())->GetBound().m_fRadius, 0.0f);
}

TEST(NiGeometryDataTest, SortVerticesOrdersByPositionThenColour)
{
    NiRefPtr<NiTriShapeData> data = new NiTriShapeData(
        4, ArrayOf<NiPoint3>({{1, 0, 0}, {0, 5, 0}, {1, 0, 0}, {0, 1, 0}}), nullptr,
        ArrayOf<NiColorA>({{0.5f, 0, 0, 1}, {0, 0, 0, 1}, {0.25f, 0, 0, 1}, {0, 0, 0, 1}}), nullptr,
        0, 0, 0, nullptr);
    std::unique_ptr<uint16_t[]> order;
    std::unique_ptr<uint16_t[]> inverse;
    data->SortVertices(NiGeometryData::SORT_POSITION | NiGeometryData::SORT_COLOR, order, inverse);
    // Vertices 3 and 1 have x = 0 and come first, ordered by y (1 before 5). Vertices 2 and 0
    // share a position, so red decides: 0.25 before 0.5.
    EXPECT_EQ(std::vector<uint16_t>(order.get(), order.get() + 4),
              (std::vector<uint16_t>{3, 1, 2, 0}));
    for (uint16_t k = 0; k < 4; ++k)
    {
        // The inverse leads from an old index to its sorted place: order[0] is 3, so inverse[3] is
        // 0.
        EXPECT_EQ(inverse[order[k]], k);
    }
    // The same pair ties on position and differs on colour, which shows that the mask selects what
    // is compared.
    EXPECT_EQ(data->CompareVertices(0, 2, NiGeometryData::SORT_POSITION), 0);
    EXPECT_EQ(data->CompareVertices(0, 2, NiGeometryData::SORT_COLOR), 1);
}

TEST(NiGeometryDataTest, GroupCarvedDataRoundTrips)
{
    EnsureGeometryClassesRegistered();
    NiRefPtr<NiTriShapeData> data = MakeTriShapeData({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {0, 1, 2});
    data->CreateColors(true);
    // The size of this group does not carry over: the loaded copy has a group that fits its arrays
    // exactly.
    data->SetAllocGroup(new NiAllocGroup(1024));
    NiObjectPtr loaded = RoundTrip(data);
    ASSERT_TRUE(loaded);
    auto* copy = static_cast<NiTriShapeData*>(loaded.Get());
    ASSERT_TRUE(copy->GetAllocGroup());
    // Positions and colours: 36 + 48 bytes carved from the file's group.
    EXPECT_EQ(copy->GetAllocGroup()->GetSize(), 84u);
    EXPECT_EQ(copy->GetAllocGroup()->GetUseCount(), 2u);
    EXPECT_TRUE(copy->IsEqual(data));
}
