/*
 * Drives the alpha-blended grass through whole updates: a terrain is built, a camera placed,
 * Update called, and the draw list and vertices are read back. Update gathers cells ahead of the
 * camera, fades blades by distance and sorts the entries far to near. An entry names its blade by
 * index and takes four vertices, in list order, in the shape's data. The fixture's helpers show
 * what the latest Update left, so MakeGrass and an Update have to come before them.
 */
#include "environment/grass/GrassAlphaBlend.h"
#include "GrassConstants.h"
#include "GrassFixture.h"
#include "engine/main/geometry/NiTriShapeDynamicData.h"
#include "engine/main/scene/NiCamera.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class GrassAlphaBlendTest : public GrassFixture
{
protected:
    // Grass on a terrain of 200-unit cells: 17 x 17 by default.
    GrassAlphaBlend& MakeGrass(int32_t tiles = 2, int32_t cellsPerTile = 9)
    {
        // The terrain comes first because the grass is built on it, and the surface settings are
        // loaded before Initialize. ASSERT cannot be used in a function that returns a value,
        // hence EXPECT.
        MakeGrassTerrain(tiles, cellsPerTile, 200.0f);
        grass = std::make_unique<GrassAlphaBlend>(*terrain, surfaces);
        EXPECT_TRUE(surfaces.LoadSettings());
        EXPECT_TRUE(grass->Initialize(static_cast<uint32_t>(CellCount())));
        return *grass;
    }
    // Standing on the ground at (x, y), looking along +x.
    NiCamera& CameraAt(float x, float y)
    {
        NiRotMatrix rotation;
        // The camera looks along the first column, with up in the second and right in the third.
        // Update has to follow, because the world direction comes from the updated transform.
        rotation.SetColumns(NiPoint3(1.0f, 0.0f, 0.0f), NiPoint3(0.0f, 0.0f, 1.0f),
                            NiPoint3(0.0f, -1.0f, 0.0f));
        camera->SetRotate(rotation);
        camera->SetTranslate(NiPoint3(x, y, 0.0f));
        camera->Update(0.0f, true);
        EXPECT_EQ(camera->GetWorldDirection(), NiPoint3(1.0f, 0.0f, 0.0f));
        return *camera;
    }
    std::vector<GrassAlphaBlend::DrawEntry> EntriesOf(int32_t cell) const
    {
        // The list is ordered by distance, so the entries of one cell need not be adjacent and the
        // whole list is scanned.
        std::vector<GrassAlphaBlend::DrawEntry> entries;
        std::copy_if(grass->GetEntries().begin(), grass->GetEntries().end(),
                     std::back_inserter(entries),
                     [cell](const GrassAlphaBlend::DrawEntry& e) { return e.cell == cell; });
        return entries;
    }
    NiTriShapeDynamicData& ShapeData() const
    {
        return static_cast<NiTriShapeDynamicData&>(*grass->GetShape()->GetModelData());
    }

    // A member of the derived class is destroyed before those of the base, so the grass goes
    // before the terrain it refers to.
    std::unique_ptr<GrassAlphaBlend> grass;
    NiRefPtr<NiCamera> camera = new NiCamera;
};

} // namespace

TEST_F(GrassAlphaBlendTest, TheNearBandFadesTheSecondHalfOfACellsBlades)
{
    GrassAlphaBlend& blend = MakeGrass();
    // 3000 / 200 = 15 cells each way plus the middle one make 31 a side. With 4 blades a cell this
    // leaves 8 vertices a blade, twice what one entry uses.
    ASSERT_EQ(ShapeData().GetVertexCount(), 8 * 4 * 31 * 31);
    // The cell at (2000, 1600), with the fade starting at 2000.
    const int32_t cell = 10 + 8 * 17;
    struct Case
    {
        float distance;
        size_t entries;
        size_t halfAlpha;
    };
    // At 400 all four blades are opaque, at 750 two of them have half alpha, and at 1200 those two
    // have left the list.
    for (const Case& c : {Case{400.0f, 4, 0}, Case{750.0f, 4, 2}, Case{1200.0f, 2, 0}})
    {
        ASSERT_TRUE(blend.Update(&CameraAt(2000.0f - c.distance, 1600.0f), 0.0f));
        const auto entries = EntriesOf(cell);
        EXPECT_EQ(entries.size(), c.entries) << c.distance;
        EXPECT_EQ(std::count_if(entries.begin(), entries.end(),
                                [](const auto& e) { return e.alpha == 0.5f; }),
                  c.halfAlpha)
            << c.distance;
        // Together with the count above this adds up to the number of entries, so an entry with
        // another alpha value would fail the test.
        EXPECT_EQ(std::count_if(entries.begin(), entries.end(),
                                [](const auto& e) { return e.alpha == 1.0f; }),
                  c.entries - c.halfAlpha)
            << c.distance;
    }
    // Blending mixes with what is already drawn, so farther blades must come first. This looks at
    // the last of the three updates.
    EXPECT_TRUE(
        std::is_sorted(blend.GetEntries().begin(), blend.GetEntries().end(),
                       [](const auto& a, const auto& b) { return a.distance > b.distance; }))
        << "far to near";
    EXPECT_EQ(ShapeData().GetActiveVertexCount(), 4 * blend.GetEntries().size());
}

TEST_F(GrassAlphaBlendTest, OnlyCellsAheadAndStrictlyInsideTheRadiusAreGathered)
{
    GrassAlphaBlend& blend = MakeGrass();
    std::vector<std::pair<int32_t, float>> cells;
    const NiPoint3 eye(1000.0f, 1600.0f, 0.0f);
    // The eye stands on cell (5, 8). Cells (6, 7) and (6, 9) are about 283 units away, while (6,
    // 10) is about 447 away and so outside the radius.
    ASSERT_TRUE(blend.GatherGrassCells(eye, NiPoint3(1.0f, 0.0f, 0.0f), 400.0f, cells));
    const auto gathered = [&cells](int32_t column, int32_t row) {
        return std::any_of(cells.begin(), cells.end(),
                           [&](const auto& c) { return c.first == column + row * 17; });
    };
    EXPECT_TRUE(gathered(6, 8));
    EXPECT_FALSE(gathered(7, 8)) << "exactly at the radius";
    EXPECT_FALSE(gathered(4, 8)) << "behind";
    EXPECT_FALSE(gathered(5, 9)) << "beside";
    EXPECT_EQ(cells.size(), 3u) << "(6, 7), (6, 8), (6, 9)";

    // Cells of a surface without an atlas row carry no grass.
    Ground(6 + 8 * 17).baseSurface = 5;
    // The vector still holds the first result, so cell (6, 8) can vanish only if a gathering
    // replaces the contents instead of appending to them.
    ASSERT_TRUE(blend.GatherGrassCells(eye, NiPoint3(1.0f, 0.0f, 0.0f), 400.0f, cells));
    EXPECT_FALSE(gathered(6, 8));
}

TEST_F(GrassAlphaBlendTest, WindMovesOnlyTheTopsAndOnlyWhileAnimated)
{
    GrassAlphaBlend& blend = MakeGrass();
    for (const bool animated : {false, true})
    {
        blend.SetAnimation(animated);
        ASSERT_TRUE(blend.Update(&CameraAt(1000.0f, 1600.0f), 0.0f));
        // Update refills the list, so the entry is fetched anew in each pass. The last entry is
        // the nearest blade, and its quad is the last four vertices written.
        const GrassAlphaBlend::DrawEntry& entry = blend.GetEntries().back();
        const GrassBlade& blade = blend.GetBlades()[entry.blade];
        const NiPoint3* quad = ShapeData().GetVertices() + 4 * (blend.GetEntries().size() - 1);
        // At time 0 every sway factor is 1.
        const float shift = animated ? 1.0f : 0.0f;
        EXPECT_FLOAT_EQ(quad[0].x, blade.start.x);
        EXPECT_FLOAT_EQ(quad[3].x, blade.start.x + shift * blade.swayX) << animated;
        EXPECT_FLOAT_EQ(quad[2].y, blade.end.y + shift * blade.swayY) << animated;
    }
}

TEST_F(GrassAlphaBlendTest, HeightReportsMarkCellsForTheirNextGathering)
{
    GrassAlphaBlend& blend = MakeGrass();
    const int32_t cell = 10 + 8 * 17;
    // A surface report is accepted but does not mark the cell.
    EXPECT_TRUE(blend.CellsChanged(GrassRenderer::kSurfacesChanged, {cell}));
    EXPECT_FALSE(blend.GetCellRecord(cell).dirty);
    // The terrain has 17 * 17 = 289 cells, so -1 and 100000 lie outside it. They must be passed
    // over without spoiling the report for the valid cell.
    EXPECT_TRUE(blend.CellsChanged(GrassRenderer::kHeightsChanged, {cell, -1, 100000}));
    EXPECT_TRUE(blend.GetCellRecord(cell).dirty);
    // Far out a dirty cell shows all its blades, faded out, with fresh heights.
    terrain->GetGroundGrid().Heights().GetCell(cell) = 0.01f;
    // The height changed after the report and still counts, because the blades are rebuilt when
    // the cell is gathered and not when the report arrives.
    ASSERT_TRUE(blend.Update(&CameraAt(800.0f, 1600.0f), 0.0f));
    const auto entries = EntriesOf(cell);
    // A clean cell at this distance of 1200 lists two entries. The rebuilt one lists the faded
    // pair as well, at alpha 0.
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(std::count_if(entries.begin(), entries.end(),
                            [](const auto& e) { return e.alpha == 0.0f; }),
              2);
    EXPECT_FALSE(blend.GetCellRecord(cell).dirty);
    EXPECT_GT(blend.GetBlades()[entries[0].blade].start.z, -2.0f);
}

TEST_F(GrassAlphaBlendTest, GeometryLimitsHoldForTinyCellsAndWideHideFactors)
{
    // 8Q for cells of 0.01 units lies far past 32 bits.
    {
        // 3000 / 0.01 gives 600001 cells a side, about 1.2e13 vertices at 32 a cell. The block
        // ends before MakeGrass replaces the terrain this grass refers to.
        MakeGrassTerrain(1, 5, 0.01f);
        GrassAlphaBlend tiny(*terrain, surfaces);
        EXPECT_FALSE(tiny.Initialize(static_cast<uint32_t>(CellCount())));
        EXPECT_EQ(tiny.GetShape(), nullptr);
    }

    // A hide factor above one must not gather past the geometry's room.
    SetDecal<float>("hidedistance", 6000.0f);
    GrassAlphaBlend& blend = MakeGrass(4, 17);
    // Raised after Initialize has sized the geometry. Five times 6000 would reach every cell of
    // this 12800-unit terrain, yet the entries have to stay below 6000.
    graphics.SetHideMultiplier(5.0f);
    ASSERT_TRUE(blend.Update(&CameraAt(0.0f, 6400.0f), 0.0f));
    for (const auto& entry : blend.GetEntries())
    {
        ASSERT_LT(entry.distance, 6000.0f);
    }
    EXPECT_LE(ShapeData().GetActiveVertexCount(), ShapeData().GetVertexCount());
    EXPECT_GT(ShapeData().GetActiveVertexCount(), 0);

    // Has to exist before Draw, because its constructor installs it as the receiver of the global
    // constants.
    GrassConstants constants;
    blend.Draw(*camera, true);
    EXPECT_EQ(constants.values["AlphaBlend"], std::vector<uint8_t>{1});
}

TEST(GrassAlphaBlendSpan, ATerrainWithoutCellsHasNoCellsInReach)
{
    // SpanCells is static, so no terrain is needed. Zero and negative input both give 0 cells.
    EXPECT_EQ(GrassAlphaBlend::SpanCells(0.0f), 0u);
    EXPECT_EQ(GrassAlphaBlend::SpanCells(-1.0f), 0u);
    EXPECT_GT(GrassAlphaBlend::SpanCells(100.0f), 0u);
}
