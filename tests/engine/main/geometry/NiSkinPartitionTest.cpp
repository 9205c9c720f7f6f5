/*
 * Small skinned meshes are cut into partitions, and the records that come out are compared with
 * lists worked out by hand. SkinOf and Mesh build the inputs; MakePartitions then takes them with
 * the bone limit of a partition, the weight limit of a vertex and a flag that forces a bone
 * palette. How the two limits relate decides the form of the weights. A partitioned result is also
 * saved, loaded again, and refused once an index in its bytes is damaged.
 */
#include "engine/main/GeometryTestSupport.h"

#include "engine/main/geometry/skin/NiSkinData.h"
#include "engine/main/geometry/skin/NiSkinPartition.h"
#include "engine/main/stream/NiSceneStream.h"

#include <gtest/gtest.h>

namespace {
// Builds skin data from per-vertex influences (bone, weight).
NiRefPtr<NiSkinData> SkinOf(uint32_t bones,
                            const std::vector<std::vector<std::pair<uint16_t, float>>>& vertices)
{
    std::vector<NiSkinData::BoneData> boneData(bones);
    // Skin data stores weights per bone, so the per-vertex lists are turned around here. Each bone
    // index must be below the bone count, since boneData is not grown.
    for (size_t v = 0; v < vertices.size(); ++v)
    {
        for (const auto& [bone, weight] : vertices[v])
        {
            boneData[bone].m_kWeights.push_back({static_cast<uint16_t>(v), weight});
        }
    }
    return new NiSkinData(NiXform(), std::move(boneData));
}

// Vertices on a line, each at its own position.
NiRefPtr<NiTriShapeData> Mesh(uint16_t vertices, const std::vector<uint16_t>& triangles)
{
    std::vector<NiPoint3> positions;
    for (uint16_t v = 0; v < vertices; ++v)
    {
        // Putting y at v * v bends the row into a parabola, so three different vertices never lie
        // on one line and their triangle has area.
        positions.emplace_back(static_cast<float>(v), static_cast<float>(v * v), 0.0f);
    }
    return MakeTriShapeData(positions, triangles);
}
} // namespace

TEST(NiSkinPartitionTest, EqualLimitsStoreOneWeightPerPartitionBone)
{
    NiRefPtr<NiTriShapeData> mesh = Mesh(4, {0, 1, 2, 1, 3, 2});
    NiRefPtr<NiSkinData> skin =
        SkinOf(3, {{{0, 1.0f}}, {{0, 0.5f}, {1, 0.5f}}, {{1, 2.0f}}, {{2, 1.0f}}});
    NiSkinPartitionPtr partition = new NiSkinPartition;
    ASSERT_TRUE(partition->MakePartitions(*mesh, *skin, 4, 4, false));
    ASSERT_EQ(partition->GetPartitionCount(), 1u);
    const NiSkinPartition::PartitionRecord& record = partition->GetPartition(0);
    // Three real bones padded with bone 0 up to four.
    EXPECT_EQ(record.m_pusBones, (std::vector<uint16_t>{0, 1, 2, 0}));
    // With both limits at four, a vertex holds one weight for each slot of the bone list, four
    // floats in a row. Vertices 1 and 2 thus fill floats 4 to 11, the range compared below.
    EXPECT_EQ(record.m_usBonesPerVertex, 4);
    EXPECT_EQ(record.m_pusVertexMap, (std::vector<uint16_t>{0, 1, 2, 3}));
    EXPECT_EQ(record.m_pusTriList, (std::vector<uint16_t>{0, 1, 2, 1, 3, 2}));
    // Vertex 1: half on bones 0 and 1; vertex 2's weight 2 is normalised.
    EXPECT_EQ(std::vector<float>(record.m_pfWeights.begin() + 4, record.m_pfWeights.begin() + 12),
              (std::vector<float>{0.5f, 0.5f, 0, 0, 0, 1.0f, 0, 0}));
    // Slot i of a vertex already means entry i of the bone list, so no palette is needed; forcing
    // one yields the plain order 0, 1, 2, 3.
    EXPECT_FALSE(record.m_bHasBonePalette);

    NiSkinPartitionPtr forced = new NiSkinPartition;
    ASSERT_TRUE(forced->MakePartitions(*mesh, *skin, 4, 4, true));
    EXPECT_EQ(std::vector<uint8_t>(forced->GetPartition(0).m_pucBonePalette.begin(),
                                   forced->GetPartition(0).m_pucBonePalette.begin() + 4),
              (std::vector<uint8_t>{0, 1, 2, 3}));
}

TEST(NiSkinPartitionTest, PaletteModeSplitsByBonesAndSortsWeights)
{
    // Two separate triangles on disjoint bone pairs, with at most two bones
    // per partition and one per vertex.
    NiRefPtr<NiTriShapeData> mesh = Mesh(6, {0, 1, 2, 3, 4, 5});
    NiRefPtr<NiSkinData> skin = SkinOf(4, {{{0, 0.25f}, {1, 0.75f}},
                                           {{0, 1.0f}},
                                           {{1, 1.0f}},
                                           {{2, 1.0f}},
                                           {{3, 1.0f}},
                                           {{3, 1.0f}}});
    NiSkinPartitionPtr partition = new NiSkinPartition;
    ASSERT_TRUE(partition->MakePartitions(*mesh, *skin, 2, 1, false));
    ASSERT_EQ(partition->GetPartitionCount(), 2u);
    const NiSkinPartition::PartitionRecord& first = partition->GetPartition(0);
    EXPECT_EQ(first.m_pusBones, (std::vector<uint16_t>{0, 1}));
    EXPECT_EQ(first.m_usBonesPerVertex, 1);
    // Vertex 0 keeps only its heavier bone 1, at palette position 1.
    EXPECT_EQ(first.m_pfWeights, (std::vector<float>{1.0f, 1.0f, 1.0f}));
    // An entry picks a bone by its place in the partition's list: vertices 0 and 2 use place 1,
    // vertex 1 uses place 0.
    EXPECT_EQ(first.m_pucBonePalette, (std::vector<uint8_t>{1, 0, 1}));
    EXPECT_EQ(partition->GetPartition(1).m_pusVertexMap, (std::vector<uint16_t>{3, 4, 5}));
}

TEST(NiSkinPartitionTest, PaletteWeightsLargestFirstWithPadding)
{
    NiRefPtr<NiTriShapeData> mesh = Mesh(3, {0, 1, 2});
    NiRefPtr<NiSkinData> skin = SkinOf(2, {{{0, 0.25f}, {1, 0.75f}}, {{0, 1.0f}}, {{1, 1.0f}}});
    NiSkinPartitionPtr partition = new NiSkinPartition;
    ASSERT_TRUE(partition->MakePartitions(*mesh, *skin, 4, 3, false));
    const NiSkinPartition::PartitionRecord& record = partition->GetPartition(0);
    // Two bones are padded to three entries, the weight limit, and not to the bone limit of four.
    EXPECT_EQ(record.m_pusBones, (std::vector<uint16_t>{0, 1, 0}));
    EXPECT_EQ(std::vector<float>(record.m_pfWeights.begin(), record.m_pfWeights.begin() + 3),
              (std::vector<float>{0.75f, 0.25f, 0.0f}));
    EXPECT_EQ(
        std::vector<uint8_t>(record.m_pucBonePalette.begin(), record.m_pucBonePalette.begin() + 3),
        (std::vector<uint8_t>{1, 0, 0}));
}

TEST(NiSkinPartitionTest, ReductionThatLosesAnInfluenceFails)
{
    // Each vertex of the triangle hangs on one bone of its own: three bones
    // cannot be cut to two without leaving a vertex without influence.
    NiRefPtr<NiTriShapeData> mesh = Mesh(3, {0, 1, 2});
    NiRefPtr<NiSkinData> skin = SkinOf(3, {{{0, 1.0f}}, {{1, 1.0f}}, {{2, 1.0f}}});
    NiSkinPartitionPtr partition = new NiSkinPartition;
    EXPECT_FALSE(partition->MakePartitions(*mesh, *skin, 2, 2, false));
    // A refused call leaves no partitions behind, and the same object serves for the next attempt.
    EXPECT_EQ(partition->GetPartitionCount(), 0u);
    // The lightest bone of a shared vertex is dropped instead.
    NiRefPtr<NiSkinData> shared =
        SkinOf(3, {{{0, 0.9f}, {2, 0.1f}}, {{1, 1.0f}}, {{1, 0.5f}, {0, 0.5f}}});
    // Bone 2 carries only 0.1 of vertex 0, which still has bone 0 after the cut, so two bones are
    // enough and no vertex is left bare.
    EXPECT_TRUE(partition->MakePartitions(*mesh, *shared, 2, 2, false));
    EXPECT_EQ(partition->GetPartition(0).m_pusBones, (std::vector<uint16_t>{0, 1}));
}

TEST(NiSkinPartitionTest, DegenerateTrianglesBelongToNoPartition)
{
    NiRefPtr<NiTriShapeData> mesh = Mesh(5, {0, 1, 2, 3, 3, 4});
    NiRefPtr<NiSkinData> skin =
        SkinOf(1, {{{0, 1.0f}}, {{0, 1.0f}}, {{0, 1.0f}}, {{0, 1.0f}}, {{0, 1.0f}}});
    NiSkinPartitionPtr partition = new NiSkinPartition;
    ASSERT_TRUE(partition->MakePartitions(*mesh, *skin, 4, 4, false));
    ASSERT_EQ(partition->GetPartitionCount(), 1u);
    // The second triangle names vertex 3 twice, so it is not counted, and vertices 3 and 4, used
    // by no other triangle, stay out of the map.
    EXPECT_EQ(partition->GetPartition(0).m_pusVertexMap, (std::vector<uint16_t>{0, 1, 2}));
    EXPECT_EQ(partition->GetPartition(0).m_usTriangles, 1);
}

TEST(NiSkinPartitionTest, RoundTripsAndRefusesForeignIndices)
{
    EnsureGeometryClassesRegistered();
    NiRefPtr<NiTriShapeData> mesh = Mesh(4, {0, 1, 2, 1, 3, 2});
    NiRefPtr<NiSkinData> skin =
        SkinOf(3, {{{0, 1.0f}}, {{0, 0.5f}, {1, 0.5f}}, {{1, 2.0f}}, {{2, 1.0f}}});
    NiSkinPartitionPtr partition = new NiSkinPartition;
    ASSERT_TRUE(partition->MakePartitions(*mesh, *skin, 2, 1, false));
    NiObjectPtr loaded = RoundTrip(partition);
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(loaded->IsEqual(partition));

    std::vector<char> bytes = SaveBytes(partition);
    // The first triangle index of the first record sits right before its
    // has-palette byte; pointing it past the vertices damages the file.
    const NiSkinPartition::PartitionRecord& record = partition->GetPartition(0);
    const size_t paletteBytes = record.m_pucBonePalette.size();
    size_t after = bytes.size();
    // Step back over the later records, from the last to record 1, to find where record 0 ends.
    // With a count of 2 the body runs once, for p = 1; with a count of 1 it does not run.
    for (uint32_t p = partition->GetPartitionCount(); p-- > 1;)
    {
        const auto& later = partition->GetPartition(p);
        after -= 10 + 2 * later.m_pusBones.size() + 1 + 2 * later.m_pusVertexMap.size() + 1 +
                 4 * later.m_pfWeights.size() + 1 + 2 * later.m_pusTriList.size() + 1 +
                 later.m_pucBonePalette.size();
    }
    // The file ends with the root list: count and one link id.
    after -= 8;
    const size_t triList = after - paletteBytes - 1 - 2 * record.m_pusTriList.size();
    // Whichever half of the 16-bit index this byte is, the value becomes at least 127, far beyond
    // the four vertices.
    bytes[triList] = static_cast<char>(0x7F);
    EXPECT_EQ(LoadErrorOf(bytes), NiSceneStream::DAMAGED_FILE);
}
