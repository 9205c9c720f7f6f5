/*
 * Checks the figures that GraphicStatistics works out from a GraphicStatisticsSource: model
 * extents, counts of geometry, memory and frame rates. FakeStatisticsSource stands in for the
 * running system, and its public fields are filled by each test before CollectStatistics or
 * GetGraphicExtent asks for them. The models are small trees of triangles and lines, so the
 * expected numbers can be worked out by hand.
 */
#include "graphics/system/GraphicStatistics.h"
#include "graphics/system/GraphicStatisticsSource.h"

#include "engine/main/geometry/NiLines.h"
#include "engine/main/scene/NiNode.h"
#include "graphicobjects/FixtureTriangle.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace {
NiRefPtr<NiTriShape> TriangleAt(NiPoint3 a, NiPoint3 b, NiPoint3 c)
{
    NiRefPtr<NiTriShape> shape = MakeFixtureTriangle("far");
    shape->GetVertices()[0] = a;
    shape->GetVertices()[1] = b;
    shape->GetVertices()[2] = c;
    return shape;
}

// A line has vertices but no triangles, so it shows whether the two are counted apart. The array
// is moved into the NiLines, which owns it from then on.
NiRefPtr<NiLines> TwoPointLine()
{
    auto points = std::make_unique<NiPoint3[]>(2);
    points[1] = NiPoint3(1.0f, 1.0f, 1.0f);
    return new NiLines(2, std::move(points), nullptr, nullptr, 0, 0, nullptr);
}

class FakeStatisticsSource : public GraphicStatisticsSource
{
public:
    uint32_t GetRegisteredCount() const override { return registered; }
    void CollectModelRoots(std::vector<NiAVObject*>& roots) const override
    {
        for (const auto& [id, root] : models)
        {
            roots.push_back(root);
        }
    }
    NiAVObject* FindModelRoot(uint32_t objectId) const override
    {
        const auto found = models.find(objectId);
        return found == models.end() ? nullptr : found->second.Get();
    }
    uint32_t GetTextureMemory(GraphicData::TextureMemoryMap& textures) const override
    {
        // Adds its entry without clearing the map, so an entry left from an earlier collection
        // goes away only if CollectStatistics clears the map itself.
        textures[u"grass.dds"].m_uiBytes = 4096;
        return 4096;
    }
    uint32_t GetRenderTextureMemory() const override { return 77; }
    GraphicStatistics::RenderTargets GetRenderTargets() const override { return targets; }
    GraphicStatistics::FrameTimes GetFrameTimes() const override { return times; }

    uint32_t registered = 0;
    std::map<uint32_t, NiRefPtr<NiAVObject>> models;
    GraphicStatistics::RenderTargets targets;
    GraphicStatistics::FrameTimes times;
};
} // namespace

TEST(GraphicStatistics, ExtentsSpanTheModelsVertices)
{
    FakeStatisticsSource source;
    NiRefPtr<NiNode> tree = new NiNode(2);
    tree->AttachChild(MakeFixtureTriangle("one"));
    NiRefPtr<NiNode> below = new NiNode(1);
    below->AttachChild(TriangleAt({1, 5, 0}, {0, 0, 0}, {0, 0, 0}));
    tree->AttachChild(below);
    source.models[1] = tree.Get();
    source.models[2] = new NiNode(0);
    // Along x the extent is 12000 - 10500 = 1500. A box that started at the origin would give
    // 12000 instead.
    source.models[3] = TriangleAt({10500, 0, 0}, {11000, 1, 1}, {12000, 0, 0}).Get();
    struct Case
    {
        uint32_t id;
        NiPoint3 extent;
    };
    const Case cases[] = {
        {1, {5, 5, 3}},
        {2, {0, 0, 0}},                // no vertices
        {3, {1500, 1, 1}},             // far from the origin
        {4, {-10000, -10000, -10000}}, // no model
    };
    for (const Case& c : cases)
    {
        const NiPoint3 extent = GraphicStatistics::GetGraphicExtent(source, c.id);
        EXPECT_EQ(extent.x, c.extent.x) << c.id;
        EXPECT_EQ(extent.y, c.extent.y) << c.id;
        EXPECT_EQ(extent.z, c.extent.z) << c.id;
    }
}

TEST(GraphicStatistics, RecordCountsGeometryMemoryAndRates)
{
    FakeStatisticsSource source;
    GraphicStatistics::Record record;
    // A value that no collection here would produce, so it shows whether the record was written
    // to. With nothing registered, CollectStatistics returns without touching it.
    record.vertices = 7;
    GraphicStatistics::CollectStatistics(source, record);
    EXPECT_EQ(record.vertices, 7u) << "untouched while nothing is registered";

    NiRefPtr<NiNode> tree = new NiNode(3);
    tree->AttachChild(MakeFixtureTriangle("one"));
    tree->AttachChild(TwoPointLine());
    NiRefPtr<NiNode> below = new NiNode(1);
    below->AttachChild(MakeFixtureTriangle("two"));
    tree->AttachChild(below);
    source.models[1] = tree.Get();
    source.models[2] = new NiNode(0);
    // One more than there are models, so that registered objects and objects with a model give
    // different counts. The empty node counts as a model but adds no geometry.
    source.registered = 3;
    // At 32 bits a pixel takes 4 bytes. The shadow size of 1024 gives 4194304 bytes and counts
    // twice, 640 × 480 gives 1228800, and 512 × 512 gives 1048576.
    source.targets = {true, 32, 1024, true, true, 32, 640, 480, 512};
    // Ten frames between 1.0 and 3.0 seconds average 5 per second. The shortest frame of 0.25
    // seconds gives the fastest rate, 4, and the longest of 0.5 gives the slowest, 2.
    source.times = {10, 1.0f, 3.0f, 0.25f, 0.5f};
    record.textures[u"stale.dds"].m_uiBytes = 1;
    GraphicStatistics::CollectStatistics(source, record);
    EXPECT_EQ(record.registered, 3u);
    EXPECT_EQ(record.withModel, 2u);
    EXPECT_EQ(record.geometryObjects, 3u);
    EXPECT_EQ(record.triangles, 2u);
    // Two triangles with three vertices each and one line with two: 3 + 3 + 2 = 8, including the
    // triangle in the nested node.
    EXPECT_EQ(record.vertices, 8u);
    EXPECT_EQ(record.textureMemory, 4096u);
    EXPECT_EQ(record.textures.size(), 1u);
    EXPECT_EQ(record.textures.count(u"grass.dds"), 1u);
    EXPECT_EQ(record.renderTextureMemory, 77u);
    EXPECT_EQ(record.renderTargetMemory, 2u * 4194304 + 1228800 + 1048576);
    EXPECT_EQ(record.frames, 10u);
    EXPECT_FLOAT_EQ(record.averageRate, 5.0f);
    EXPECT_FLOAT_EQ(record.fastestRate, 4.0f);
    EXPECT_FLOAT_EQ(record.slowestRate, 2.0f);
}

TEST(GraphicStatistics, RatesOverNoTimeAndTargetsSwitchedOffCountZero)
{
    GraphicStatistics::Record record;
    // The start and end times are equal and both frame times are 0, so each of the three rates
    // would divide by zero. They come out as 0 instead.
    GraphicStatistics::SetRates({5, 2.0f, 2.0f, 0.0f, 0.0f}, record);
    EXPECT_EQ(record.averageRate, 0.0f);
    EXPECT_EQ(record.fastestRate, 0.0f);
    EXPECT_EQ(record.slowestRate, 0.0f);
    GraphicStatistics::SetRates({0, 0.0f, 4.0f, 0.5f, 0.5f}, record);
    EXPECT_EQ(record.averageRate, 0.0f) << "no frames counted";
    GraphicStatistics::RenderTargets off;
    // A size and a depth in bits are not enough: the shadow map is not marked active, so it adds
    // nothing.
    off.shadowBitsPerPixel = 32;
    off.shadowSize = 1024;
    off.depthActive = true; // but without a format
    off.depthWidth = 640;
    off.depthHeight = 480;
    EXPECT_EQ(GraphicStatistics::RenderTargetMemory(off), 0u);
}
