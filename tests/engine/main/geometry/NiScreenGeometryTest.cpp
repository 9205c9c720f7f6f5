/*
 * Checks how screen polygons become shared vertex and triangle buffers, and how a single screen
 * polygon draws itself. Polygons are first added to numbered slots; RebuildBuffers then packs them
 * one after another into the arrays that the tests read. Slots may be empty, and the arrays may be
 * larger than their used part, so indices and counts are checked separately. The stream tests
 * cover a full round trip and a file whose polygon has too few vertices.
 */
#include "engine/main/GeometryTestSupport.h"

#include "engine/main/geometry/screen/NiScreenGeometry.h"
#include "engine/main/geometry/screen/NiScreenPolygon.h"
#include "engine/main/properties/NiAlphaProperty.h"
#include "engine/main/scene/NiCamera.h"
#include "engine/main/stream/NiSceneStream.h"

#include <gtest/gtest.h>

namespace {
using Point = NiScreenGeometryData::Point;

// Takes three indices for each current triangle, so entries left over from a larger earlier build
// are not included.
std::vector<uint16_t> TriList(const NiScreenGeometryData& data)
{
    return std::vector<uint16_t>(data.GetTriList(),
                                 data.GetTriList() + 3 * data.GetTriangleCount());
}
} // namespace

TEST(NiScreenGeometryDataTest, RectangleBecomesAFan)
{
    EnsureGeometryClassesRegistered();
    NiScreenGeometryDataPtr data = new NiScreenGeometryData;
    // Coordinates are taken as pixels, so no renderer is needed to supply a back buffer size.
    data->SetPixelAccurate(true);
    EXPECT_EQ(data->AddRectangle(10, 20, 30, 40, nullptr, nullptr, 0), 0);
    // Adding a polygon fills its slot; the arrays read below are built by this call.
    data->RebuildBuffers();
    ASSERT_EQ(data->GetActiveVertexCount(), 4);
    const NiPoint3* v = data->GetVertices();
    // Width 30 and height 40 put the opposite corner at (10 + 30, 20 + 40) = (40, 60). The corners
    // run along the height first, then along the width.
    EXPECT_EQ(v[0], NiPoint3(10, 20, 0));
    EXPECT_EQ(v[1], NiPoint3(10, 60, 0));
    EXPECT_EQ(v[2], NiPoint3(40, 60, 0));
    EXPECT_EQ(v[3], NiPoint3(40, 20, 0));
    // Every triangle starts at the polygon's first vertex: (0, 1, 2), then (0, 2, 3).
    EXPECT_EQ(TriList(*data), (std::vector<uint16_t>{0, 1, 2, 0, 2, 3}));
    EXPECT_EQ(data->GetDirtyFlags() & NiGeometryData::DIRTY_MASK, NiGeometryData::DIRTY_MASK);
}

TEST(NiScreenGeometryDataTest, TwoQuadsColoursAndBackBufferScale)
{
    EnsureGeometryClassesRegistered();
    NiRefPtr<SceneRecordingRenderer> renderer = new SceneRecordingRenderer(800, 600);
    NiScreenGeometryDataPtr data = new NiScreenGeometryData;
    // Without pixel accuracy the coordinates are fractions of the back buffer: 0.5 x 800 = 400 and
    // 0.5 x 600 = 300.
    data->AddRectangle(0.5f, 0.5f, 0.25f, 0.25f, nullptr, nullptr, 0);
    data->AddRectangle(0, 0, 1, 1,
                       ArrayOf<NiColorA>({{1, 1, 1, 1}, {1, 1, 1, 1}, {1, 1, 1, 1}, {1, 0, 0, 1}}),
                       ArrayOf<NiTexCoordPair>({{0, 0}, {0, 1}, {1, 1}, {1, 0}}), 1);
    data->RebuildBuffers();
    EXPECT_EQ(data->GetActiveVertexCount(), 8);
    EXPECT_EQ(data->GetTriangleCount(), 4);
    EXPECT_EQ(data->GetVertices()[0], NiPoint3(400, 300, 0));
    // The second quad's indices are shifted by the 4 vertices packed ahead of it.
    EXPECT_EQ(TriList(*data), (std::vector<uint16_t>{0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7}));
    // One polygon with colours gives the whole buffer colours; vertices of a polygon without them
    // are filled with zeros. Vertex 7 is corner 3 of the second quad.
    EXPECT_EQ(data->GetColors()[0], NiColorA(0, 0, 0, 0));
    EXPECT_EQ(data->GetColors()[7], NiColorA(1, 0, 0, 1));
    // Texture pairs follow the same rule: zero for the first quad, and vertex 6 gets corner 2 of
    // the second.
    EXPECT_EQ(data->GetTextureSet(0)[2].u, 0.0f);
    EXPECT_EQ(data->GetTextureSet(0)[6].u, 1.0f);

    // Shrinking keeps the larger arrays; the active count tells the used part.
    data->RemoveAllPolygons();
    data->AddRectangle(0, 0, 1, 1, nullptr, nullptr, 0);
    data->RebuildBuffers();
    EXPECT_EQ(data->GetVertexCount(), 8);
    EXPECT_EQ(data->GetActiveVertexCount(), 4);
    EXPECT_EQ(data->GetTriangleCount(), 2);
    // No remaining polygon has colours, so none are reported.
    EXPECT_EQ(data->GetColors(), nullptr);
}

TEST(NiScreenGeometryDataTest, ReuseOfFreeSlotsAndRefusedPolygons)
{
    NiScreenGeometryDataPtr data = new NiScreenGeometryData;
    data->SetReuseFreeSlots(true);
    EXPECT_EQ(data->AddRectangle(0, 0, 1, 1, nullptr, nullptr, 0), 0);
    EXPECT_EQ(data->AddRectangle(0, 0, 2, 2, nullptr, nullptr, 0), 1);
    // The slot is emptied, not closed up, so polygon 1 keeps its index.
    ASSERT_TRUE(data->RemovePolygon(0));
    EXPECT_EQ(data->GetPolygon(0), nullptr);
    // With reuse switched on the new polygon takes the empty slot 0 instead of a new slot 2.
    EXPECT_EQ(data->AddRectangle(0, 0, 3, 3, nullptr, nullptr, 0), 0);
    // Two points cannot form a triangle, so the polygon is refused and no slot is added.
    EXPECT_EQ(data->AddPolygon(2, ArrayOf<Point>({{0, 0}, {1, 1}}), nullptr, nullptr, 0),
              NiScreenGeometryData::InvalidPolygon);
    EXPECT_EQ(data->GetPolygonCount(), 2u);
}

TEST(NiScreenGeometryDataTest, RoundTripAndDamagedPolygons)
{
    EnsureGeometryClassesRegistered();
    NiScreenGeometryDataPtr data = new NiScreenGeometryData;
    data->SetPixelAccurate(true);
    data->SetReuseFreeSlots(true);
    data->AddRectangle(1, 2, 3, 4,
                       ArrayOf<NiColorA>({{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 1, 1}}),
                       nullptr, 0);
    // Two texture sets for three corners need six pairs, stored set after set: the second set
    // begins at the fourth pair.
    data->AddPolygon(3, ArrayOf<Point>({{0, 0}, {5, 0}, {0, 5}}), nullptr,
                     ArrayOf<NiTexCoordPair>({{0, 0}, {1, 0}, {0, 1}, {0, 0}, {2, 0}, {0, 2}}), 2);
    data->AddRectangle(0, 0, 1, 1, nullptr, nullptr, 0);
    // Leaves an empty last slot, so the round trip also covers a slot without a polygon.
    data->RemovePolygon(2);
    data->RebuildBuffers();
    NiRefPtr<NiScreenGeometry> geometry = new NiScreenGeometry(data);
    NiObjectPtr loaded = RoundTrip(geometry);
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(loaded->IsEqual(geometry));

    std::vector<char> bytes = SaveBytes(data);
    // The last slot is empty: its 16-bit vertex count sits before the root
    // list (count and one link id). Two vertices make the file damaged.
    bytes[bytes.size() - 10] = 2;
    EXPECT_EQ(LoadErrorOf(bytes), NiSceneStream::DAMAGED_FILE);
}

TEST(NiScreenPolygonTest, DrawsWithItsOwnStatesAndRoundTrips)
{
    EnsureGeometryClassesRegistered();
    const NiPoint3 corners[3] = {{0, 0, 0}, {10, 0, 0}, {0, 10, 0}};
    const NiColorA colors[3] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
    NiScreenPolygonPtr polygon = new NiScreenPolygon(3, corners, nullptr, colors);
    NiRefPtr<NiAlphaProperty> alpha = new NiAlphaProperty;
    polygon->AttachProperty(alpha);

    NiRefPtr<SceneRecordingRenderer> renderer = new SceneRecordingRenderer;
    polygon->Draw(renderer);
    EXPECT_EQ(renderer->m_calls.back(), "DrawScreenPolygon");
    // The polygon is not part of any scene, so its property has to reach the renderer through a
    // state of its own.
    EXPECT_EQ(renderer->GetCurrentPropertyState()->GetProperty(NiProperty::ALPHA), alpha.Get());
    EXPECT_EQ(renderer->GetCurrentEffectState(), nullptr);
    EXPECT_FALSE(renderer->GetStateOverride());

    NiObjectPtr loaded = RoundTrip(polygon);
    ASSERT_TRUE(loaded);
    auto* copy = static_cast<NiScreenPolygon*>(loaded.Get());
    EXPECT_EQ(copy->GetColors()[2], colors[2]);
    EXPECT_EQ(copy->GetTextures(), nullptr);
    // Loading creates a new alpha property, so it is compared by class name, not by address.
    EXPECT_STREQ(copy->GetPropertyState()->GetProperty(NiProperty::ALPHA)->GetClassName(),
                 "NiAlphaProperty");
    // A type that was never attached resolves to the shared default object, so here the address
    // can be compared.
    EXPECT_EQ(copy->GetPropertyState()->GetProperty(NiProperty::FOG),
              NiProperty::GetDefaultProperty(NiProperty::FOG));
}
