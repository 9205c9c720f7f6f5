/*
 * Triangle, strip and line geometry is built from short arrays, then asked for triangles, normals,
 * bounds and draw calls whose results can be worked out by hand. MakeStrips supplies strip data
 * shifted by a base index, so that two objects can be told apart, and TriangleOf reads one
 * triangle back. Shapes are also saved and loaded again; data with bad indices can be built and
 * saved, and is refused on loading.
 */
#include "engine/main/GeometryTestSupport.h"

#include "engine/main/geometry/NiLines.h"
#include "engine/main/geometry/NiTriShapeDynamicData.h"
#include "engine/main/geometry/NiTriStrips.h"
#include "engine/main/stream/NiSceneStream.h"

#include <gtest/gtest.h>

#include <array>

namespace {
using TriangleIndices = std::array<uint16_t, 3>;

TriangleIndices TriangleOf(const NiTriBasedGeomData& data, uint16_t t)
{
    TriangleIndices result{};
    // A refused query is only recorded, with the triangle number; the test goes on with whatever
    // result holds.
    EXPECT_TRUE(data.GetTriangleIndices(t, result[0], result[1], result[2])) << t;
    return result;
}

// Two strips, lengths 3 and 4, over indices named after their positions.
NiRefPtr<NiTriStripsData> MakeStrips(uint16_t base)
{
    // Thirty vertices leave room for a base of up to 23, as the strips reach base + 6.
    std::vector<NiPoint3> positions(30);
    for (size_t i = 0; i < positions.size(); ++i)
    {
        positions[i] = NiPoint3(static_cast<float>(i), static_cast<float>(i * i % 7), 0.0f);
    }
    // A strip of n indices gives n - 2 triangles, so lengths 3 and 4 make the 3 triangles passed
    // beside the 2 strips.
    return new NiTriStripsData(
        30, ArrayOf(positions), nullptr, nullptr, nullptr, 0, 0, 3, 2, ArrayOf<uint16_t>({3, 4}),
        ArrayOf<uint16_t>({base, uint16_t(base + 1), uint16_t(base + 2), uint16_t(base + 3),
                           uint16_t(base + 4), uint16_t(base + 5), uint16_t(base + 6)}));
}
} // namespace

TEST(NiTriStripsDataTest, TrianglesKeepTheirWinding)
{
    NiRefPtr<NiTriStripsData> data = MakeStrips(0);
    EXPECT_EQ(TriangleOf(*data, 0), (TriangleIndices{0, 1, 2}));
    // The second strip is s = 3, 4, 5, 6: its triangle 1 is (s2, s1, s3).
    EXPECT_EQ(TriangleOf(*data, 1), (TriangleIndices{3, 4, 5}));
    EXPECT_EQ(TriangleOf(*data, 2), (TriangleIndices{5, 4, 6}));
    uint16_t i0 = 0;
    uint16_t i1 = 0;
    uint16_t i2 = 0;
    // Triangles are numbered 0 to 2 across both strips, so 3 is the first number refused.
    EXPECT_FALSE(data->GetTriangleIndices(3, i0, i1, i2));
}

TEST(NiTriStripsDataTest, AlternatingQueriesOfTwoDataObjects)
{
    NiRefPtr<NiTriStripsData> first = MakeStrips(0);
    NiRefPtr<NiTriStripsData> second = MakeStrips(10);
    for (uint16_t t = 0; t < 3; ++t)
    {
        // Both objects are asked for the same triangle in turn, so a position kept from one must
        // not answer for the other.
        const TriangleIndices a = TriangleOf(*first, t);
        const TriangleIndices b = TriangleOf(*second, t);
        EXPECT_EQ(b,
                  (TriangleIndices{uint16_t(a[0] + 10), uint16_t(a[1] + 10), uint16_t(a[2] + 10)}));
    }
    // Backwards and repeated queries start the walk over.
    EXPECT_EQ(TriangleOf(*first, 2), (TriangleIndices{5, 4, 6}));
    EXPECT_EQ(TriangleOf(*first, 0), (TriangleIndices{0, 1, 2}));
}

TEST(NiTriStripsDataTest, NormalsOfAFlatStripPointUp)
{
    NiRefPtr<NiTriStripsData> data = new NiTriStripsData(
        4, ArrayOf<NiPoint3>({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}}), nullptr, nullptr,
        nullptr, 0, 0, 2, 1, ArrayOf<uint16_t>({4}), ArrayOf<uint16_t>({0, 1, 2, 3}));
    // The data starts without normals. Its triangles are (0, 1, 2) and (2, 1, 3); without the swap
    // in the second, that face would point to -z and turn vertex 3 down.
    data->CalculateNormals();
    for (uint16_t v = 0; v < 4; ++v)
    {
        EXPECT_NEAR(data->GetNormals()[v].z, 1.0f, 1e-3f) << v;
    }
    EXPECT_TRUE(data->GetDirtyFlags() & NiGeometryData::NORMAL_MASK);
}

TEST(NiTriShapeDataTest, SharedNormalGroupsApplyOnlyWithOneGroupPerVertex)
{
    // Two triangles facing +z and +x meet at vertices 1 and 3, which sit
    // at the same place.
    NiRefPtr<NiTriShapeData> data = MakeTriShapeData(
        {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 0, 1}, {1, 1, 0}}, {0, 1, 2, 3, 5, 4});
    // The outer list has one entry per vertex: vertex 1 names 3 and vertex 3 names 1. Their face
    // normals +z and +x then blend to about (0.71, 0, 0.71).
    data->SetSharedNormals({{}, {3}, {}, {1}, {}, {}});
    data->CalculateNormals();
    EXPECT_NEAR(data->GetNormals()[1].x, data->GetNormals()[1].z, 1e-3f);
    EXPECT_GT(data->GetNormals()[1].x, 0.5f);

    // Two groups for six vertices do not fit, so vertex 1 returns to the normal of its own face.
    data->SetSharedNormals({{3}, {1}});
    data->CalculateNormals();
    EXPECT_NEAR(data->GetNormals()[1].z, 1.0f, 1e-3f);
    EXPECT_NEAR(data->GetNormals()[1].x, 0.0f, 1e-3f);
}

TEST(NiTriShapeTest, GetTriangleBeyondSixteenBitEntries)
{
    // 21,846 triangles put the last one's entries past 65,535.
    const uint16_t triangles = 21846;
    std::vector<uint16_t> list(3u * triangles);
    for (uint32_t t = 0; t < triangles; ++t)
    {
        list[3 * t] = static_cast<uint16_t>(t % 3);
        list[3 * t + 1] = static_cast<uint16_t>((t + 1) % 3);
        list[3 * t + 2] = static_cast<uint16_t>((t + 2) % 3);
    }
    NiTriShapePtr shape = new NiTriShape(MakeTriShapeData({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, list));
    NiPoint3* p[3] = {};
    // The last triangle, 21,845, starts at entry 3 * 21,845 = 65,535 and names vertices 2, 0 and
    // 1.
    ASSERT_TRUE(shape->GetTriangle(triangles - 1, p[0], p[1], p[2]));
    const NiPoint3* base = shape->GetVertices();
    // The returned pointers point into the shape's vertex array, so subtracting its start gives
    // the vertex index.
    EXPECT_EQ(p[0] - base, (triangles - 1) % 3);
    EXPECT_EQ(p[2] - base, (triangles + 1) % 3);
    EXPECT_FALSE(shape->GetTriangle(triangles, p[0], p[1], p[2]));
}

TEST(NiTriShapeDynamicDataTest, BoundCoversOnlyActiveVertices)
{
    std::vector<NiPoint3> positions(20, NiPoint3(100, 0, 0));
    for (int i = 0; i < 10; ++i)
    {
        positions[i] = NiPoint3(static_cast<float>(i % 2), 0, 0);
    }
    std::vector<uint16_t> list(30, 0);
    NiRefPtr<NiTriShapeDynamicData> data = new NiTriShapeDynamicData(
        20, ArrayOf(positions), nullptr, nullptr, nullptr, 0, 0, 10, ArrayOf(list), 10, 4);
    EXPECT_EQ(data->GetVertexCount(), 20);
    EXPECT_EQ(data->GetTriangleCount(), 10);
    EXPECT_EQ(data->GetTriListLength(), 30u);
    // The first ten vertices alternate between x = 0 and x = 1, hence 0.5. Counting one of the
    // others at x = 100 would push the radius to about 50.
    EXPECT_FLOAT_EQ(data->GetBound().m_fRadius, 0.5f);
    // A count above the 10 triangles held is cut down to 10.
    data->SetActiveTriangleCount(50);
    EXPECT_EQ(data->GetActiveTriangleCount(), 10);

    uint16_t count = 0;
    const uint16_t* lengths = nullptr;
    const uint16_t* indices = nullptr;
    uint16_t indexCount = 0;
    data->SetActiveTriangleCount(4);
    // Only the four active triangles are handed out: 4 * 3 = 12 indices, while the list keeps its
    // 30.
    data->GetPrimitiveIndices(count, lengths, indices, indexCount);
    EXPECT_EQ(count, 4);
    EXPECT_EQ(indexCount, 12);
}

TEST(NiLinesDataTest, DefaultFlagsJoinPairs)
{
    NiRefPtr<NiLinesData> data =
        new NiLinesData(5, std::make_unique<NiPoint3[]>(5), nullptr, nullptr, 0, 0, nullptr);
    // With no flags given, a 1 joins a vertex to the next: 0 to 1, 2 to 3.
    EXPECT_EQ(std::vector<uint8_t>(data->GetFlags(), data->GetFlags() + 5),
              (std::vector<uint8_t>{1, 0, 1, 0, 1}));
    EXPECT_EQ(data->GetNormals(), nullptr);
}

TEST(NiTriShapeTest, ShapesRoundTripAndDraw)
{
    EnsureGeometryClassesRegistered();
    SceneRecordingRenderer renderer;
    NiRefPtr<NiGeometry> shapes[] = {
        new NiTriShape(MakeTriShapeData({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {0, 1, 2})),
        new NiTriStrips(MakeStrips(20)),
        new NiLines(3, ArrayOf<NiPoint3>({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}), nullptr, nullptr, 0, 0,
                    ArrayOf<uint8_t>({1, 1, 0})),
    };
    // Names pair with shapes by position, so both arrays must keep the same order.
    const char* draws[] = {"DrawTriShape", "DrawTriStrips", "DrawLines"};
    for (size_t i = 0; i < std::size(shapes); ++i)
    {
        shapes[i]->SetShader(new NiShader("Water", 2));
        NiObjectPtr loaded = RoundTrip(shapes[i]);
        ASSERT_TRUE(loaded) << i;
        EXPECT_STREQ(loaded->GetClassName(), shapes[i]->GetClassName());
        EXPECT_TRUE(loaded->IsEqual(shapes[i])) << i;
        auto* geometry = static_cast<NiGeometry*>(loaded.Get());
        ASSERT_TRUE(geometry->GetShader());
        EXPECT_STREQ(geometry->GetShader()->GetName(), "Water");
        EXPECT_EQ(geometry->GetShader()->GetImplementation(), 2u);
        geometry->RenderImmediate(&renderer);
        // The recorder gathers calls from the whole loop, so the last one belongs to this shape.
        EXPECT_EQ(renderer.m_calls.back(), draws[i]);
    }
}

TEST(NiTriShapeTest, CloneSharesModelData)
{
    NiTriShapePtr shape =
        new NiTriShape(MakeTriShapeData({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {0, 1, 2}));
    NiRefPtr<NiObject> copy = shape->Clone();
    EXPECT_EQ(static_cast<NiTriShape*>(copy.Get())->GetModelData(), shape->GetModelData());
    // Null and foreign data are refused.
    auto* clone = static_cast<NiTriShape*>(copy.Get());
    clone->SetModelData(nullptr);
    NiRefPtr<NiLinesData> lines = new NiLinesData(2, nullptr, nullptr, nullptr, 0, 0, nullptr);
    clone->SetModelData(lines);
    EXPECT_EQ(clone->GetModelData(), shape->GetModelData());
}

TEST(NiTriShapeTest, FilesWithIndicesBeyondTheVerticesAreRefused)
{
    EnsureGeometryClassesRegistered();
    struct Case
    {
        const char* what;
        NiRefPtr<NiObject> object;
    };
    // In the last case one strip of 3 indices makes 1 triangle, but 2 are declared and 4 indices
    // are given.
    const Case cases[] = {
        {"triangle", MakeTriShapeData({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {0, 1, 3})},
        {"strip index",
         new NiTriStripsData(3, std::make_unique<NiPoint3[]>(3), nullptr, nullptr, nullptr, 0, 0, 1,
                             1, ArrayOf<uint16_t>({3}), ArrayOf<uint16_t>({0, 1, 7}))},
        {"strip lengths",
         new NiTriStripsData(3, std::make_unique<NiPoint3[]>(3), nullptr, nullptr, nullptr, 0, 0, 2,
                             1, ArrayOf<uint16_t>({3}), ArrayOf<uint16_t>({0, 1, 2, 0}))},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(LoadErrorOf(SaveBytes(c.object)), NiSceneStream::DAMAGED_FILE) << c.what;
    }
    NiRefPtr<NiTriShapeData> shared =
        MakeTriShapeData({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {0, 1, 2});
    // Three groups match the three vertices; the bad part is vertex 9.
    shared->SetSharedNormals({{9}, {}, {}});
    EXPECT_EQ(LoadErrorOf(SaveBytes(shared)), NiSceneStream::DAMAGED_FILE);
}
