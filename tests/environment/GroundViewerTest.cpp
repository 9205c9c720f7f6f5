/*
 * Checks the viewer's life cycle and bookkeeping: building and rebuilding tiles, marking them
 * dirty, updating those in view, drawing, and the options that steer it. Changed grid cells only
 * mark tiles in sets, one set for each kind of data. Update later works through the marked tiles
 * the camera sees and leaves the others marked. A rebuild is recognised by a new root node, which
 * is why the tests hold on to the old one.
 */
#include "environment/ground/GroundViewer.h"
#include "GroundFixture.h"
#include "engine/main/scene/NiCamera.h"
#include "engine/renderer/FakeDX9Renderer.h"
#include "environment/ground/GroundOptionTargets.h"

#include <algorithm>

namespace {
class GroundViewerTest : public GroundFixture
{
protected:
    // Replaces terrain and viewer on each call, so references from an earlier call must not be
    // used afterwards.
    GroundViewer& MakeViewer(int32_t tiles, int32_t cellsPerTile, uint16_t resolution,
                             float cellSize = 1.0f)
    {
        terrain = MakeTerrain(tiles, cellsPerTile, cellSize);
        viewer = std::make_unique<GroundViewer>(*terrain, surfaces);
        EXPECT_TRUE(viewer->Initialize(resolution, false));
        return *viewer;
    }
    // An orthographic camera looking straight down on the square of the centre
    // and half side given.
    static NiCamera* TopDownCamera(float x, float y, float half)
    {
        NiCamera* camera = new NiCamera;
        NiRotMatrix rotation;
        // The columns are the camera's view direction, up and right: down the z axis, with y up
        // and x to the right in the picture.
        rotation.SetColumns(NiPoint3(0.0f, 0.0f, -1.0f), NiPoint3(0.0f, 1.0f, 0.0f),
                            NiPoint3(1.0f, 0.0f, 0.0f));
        camera->SetRotate(rotation);
        // From 5000 up, the depth range of 1 to 10000 reaches well below the ground at height 0.
        camera->SetTranslate(NiPoint3(x, y, 5000.0f));
        camera->SetViewFrustum(NiViewFrustum(-half, half, half, -half, 1.0f, 10000.0f, true));
        // The world transform must be brought up to date before the camera is used for culling.
        camera->Update(0.0f, true);
        return camera;
    }

    std::unique_ptr<TerrainImpl> terrain;
    std::unique_ptr<GroundViewer> viewer;
};
} // namespace

TEST_F(GroundViewerTest, ResolutionIsClampedAndMissingSettingsKeepDefaults)
{
    // Resolutions are held within 1 to 5: 0 becomes 1 and 9 becomes 5.
    for (const auto& [asked, used] : {std::pair<uint16_t, uint16_t>{0, 1}, {9, 5}, {3, 3}})
    {
        GroundViewer& ground = MakeViewer(1, 5, asked);
        EXPECT_EQ(ground.terrainResolution, used) << asked;
        EXPECT_TRUE(ground.IsBuilt()) << asked;
        // Without a "groundviewer" record: no caustic frames, one play a second.
        EXPECT_EQ(ground.numCaustMaps, 0);
        EXPECT_EQ(ground.numCaustLoopsPerSec, 1.0f);
        EXPECT_EQ(ground.pickShader, GroundViewer::kPickShader);
    }
    // Held, so that a rebuilt root cannot take the freed one's address.
    const NiNodePtr root = viewer->GetRootNode();
    // The loop ended at resolution 3, so asking for 3 again succeeds and keeps the tiles, while 2
    // rebuilds them.
    EXPECT_TRUE(viewer->SetLevel(3));
    EXPECT_EQ(viewer->GetRootNode(), root);
    EXPECT_TRUE(viewer->SetLevel(2));
    EXPECT_NE(viewer->GetRootNode(), root);
    viewer->Release();
    EXPECT_EQ(viewer->pickShader, 0);
    EXPECT_FALSE(viewer->IsBuilt());
}

// The graphic system asks the ground to fit the terrain at start-up, when
// the terrain may still be empty, and after every level load.
TEST_F(GroundViewerTest, FittingTheTerrainBuildsOnlyForANewSize)
{
    terrain = std::make_unique<TerrainImpl>(u"terrain", u".");
    viewer = std::make_unique<GroundViewer>(*terrain, surfaces);
    // The terrain has no size yet, so there is nothing to build and the call reports failure.
    EXPECT_FALSE(viewer->FitTerrain(false));
    EXPECT_FALSE(viewer->IsBuilt());

    terrain->SetGroundServices(&surfaces, nullptr);
    terrain->SetWaterUnavailable(false);
    ASSERT_TRUE(terrain->Initialize(1, 5, 1.0f, 1));
    EXPECT_TRUE(viewer->FitTerrain(false));
    EXPECT_TRUE(viewer->IsBuilt());
    const int32_t smallTile = viewer->GetVertsPerTile();
    const NiNodePtr root = viewer->GetRootNode();
    // The size has not changed, so the call succeeds and keeps the existing tiles.
    EXPECT_TRUE(viewer->FitTerrain(false));
    EXPECT_EQ(viewer->GetRootNode(), root);

    // The same terrain object is initialised again, so the viewer's reference to it stays good and
    // only the size differs.
    ASSERT_TRUE(terrain->Initialize(2, 9, 1.0f, 1));
    EXPECT_TRUE(viewer->FitTerrain(false));
    EXPECT_NE(viewer->GetRootNode(), root);
    EXPECT_GT(viewer->GetVertsPerTile(), smallTile);
}

TEST_F(GroundViewerTest, ChangedCellsMarkTheTileBelowAndLeftOfABorder)
{
    GroundViewer& ground = MakeViewer(16, 17, 1);
    ASSERT_EQ(ground.GetTilesPerSide(), 16);
    EXPECT_TRUE(ground.GetDirtySurfaceTiles().empty());
    // The grid has 257 vertices a side and tiles of 16 cells. Vertex 32 is the border between
    // tiles 1 and 2 and counts for tile 1. The indices -1 and 257 * 257 lie just outside the grid
    // and are ignored.
    ground.MarkSurfacesChanged({32, -1, 257 * 257});
    EXPECT_EQ(ground.GetDirtySurfaceTiles(), (std::set<int32_t>{1}));
    // Column 32, row 32 is a corner and falls to tile 1 + 1 * 16 = 17; one column further right it
    // is 18.
    ground.MarkVerticesChanged({32 + 32 * 257, 33 + 32 * 257});
    EXPECT_EQ(ground.GetDirtyVertexTiles(), (std::set<int32_t>{17, 18}));
    // The last column and the last row still belong to the last tiles, 15 and 255, not to tiles
    // past the edge.
    ground.MarkLayerChanged({256, 257 * 257 - 1});
    EXPECT_EQ(ground.GetDirtyLayerTiles(), (std::set<int32_t>{15, 255}));
    EXPECT_TRUE(ground.GetDirtyDeepSeaTiles().empty());
}

TEST_F(GroundViewerTest, UpdateRebuildsOnlyTheTilesInView)
{
    GroundViewer& ground = MakeViewer(16, 17, 1);
    EXPECT_EQ(ground.InvalidateAllTiles(), 256);
    // The lower left quarter: tile columns and rows 0 to 7 of 16-unit tiles.
    NiRefPtr<NiCamera> camera = TopDownCamera(64.0f, 64.0f, 50.0f);
    // Cleared first, to show that Update itself sets it.
    ground.sceneDirty = false;
    EXPECT_TRUE(ground.Update(camera));
    EXPECT_TRUE(ground.sceneDirty);
    for (const std::set<int32_t>* dirty :
         {&ground.GetDirtySurfaceTiles(), &ground.GetDirtyVertexTiles(),
          &ground.GetDirtyLayerTiles()})
    {
        // Of the 256 tiles 8 * 8 = 64 are in view and were rebuilt, so 192 stay marked for a later
        // update.
        EXPECT_EQ(dirty->size(), 192u);
        EXPECT_TRUE(std::none_of(dirty->begin(), dirty->end(),
                                 [](int32_t t) { return t % 16 < 8 && t / 16 < 8; }));
    }
    // No deep-sea effect: its set waits.
    EXPECT_EQ(ground.GetDirtyDeepSeaTiles().size(), 256u);
    // Without a camera there is no culling, and the remaining marked tiles are rebuilt as well.
    EXPECT_TRUE(ground.Update(nullptr));
    EXPECT_TRUE(ground.GetDirtySurfaceTiles().empty());
    EXPECT_TRUE(ground.GetDirtyVertexTiles().empty());
    EXPECT_TRUE(ground.GetDirtyLayerTiles().empty());
}

TEST_F(GroundViewerTest, DrawingSwitchesDeviceFogOffAndBack)
{
    FakeDX9Renderer renderer;
    // A reference to the device's own log, so it shows later calls without being fetched again.
    auto& log = static_cast<RecordingDevice9*>(renderer.GetD3DDevice())->GetLog();
    GroundViewer& ground = MakeViewer(1, 5, 1);
    NiRefPtr<NiCamera> camera = TopDownCamera(2.0f, 2.0f, 10.0f);
    for (const bool fog : {true, false})
    {
        log.ClearCalls();
        ground.fogEnabled = fog;
        ground.DrawGround(*camera);
        // State 28 is the device's fog switch. Drawing turns it off first and afterwards sets it
        // to fogEnabled, so with fog disabled 0 is written twice.
        const std::vector<std::string> expected = {
            "SetRenderState(28, 0)", "SetRenderState(28, " + std::to_string(fog ? 1 : 0) + ")"};
        std::vector<std::string> fogCalls;
        // Drawing makes other device calls too, so only those for the fog state are compared, in
        // order.
        std::copy_if(
            log.GetCalls().begin(), log.GetCalls().end(), std::back_inserter(fogCalls),
            [](const std::string& call) { return call.rfind("SetRenderState(28,", 0) == 0; });
        EXPECT_EQ(fogCalls, expected) << fog;
    }
    // Without tiles nothing is drawn and the fog is left alone.
    ground.Release();
    log.ClearCalls();
    ground.DrawGround(*camera);
    EXPECT_TRUE(log.GetCalls().empty());
}

TEST_F(GroundViewerTest, GroundOptionsRebuildOrWaitAndPassOthersOn)
{
    // Records what reaches the next targets.
    class NextTargets : public OptionTargets
    {
    public:
        bool Set(OptionTarget target, double) override
        {
            last = target;
            return true;
        }
        double Get(OptionTarget) const override { return 7.0; }
        uint32_t GetAvailableFeatures() const override { return 0; }
        uint32_t GetEnabledFeatures() const override { return 0; }
        void SetEnabledFeatures(uint32_t) override {}
        OptionTarget last = OptionTarget::MusicVolume;
    } next;

    terrain = MakeTerrain(1, 5);
    viewer = std::make_unique<GroundViewer>(*terrain, surfaces);
    GroundOptionTargets options(*viewer, &next);
    // Before the tiles exist the resolution waits for the build.
    EXPECT_TRUE(options.Set(OptionTarget::TerrainResolution, 9.0));
    EXPECT_FALSE(viewer->IsBuilt());
    ASSERT_TRUE(viewer->Initialize(viewer->terrainResolution, false));
    // The 9 asked for is held at 5 by the build: 4 cells * 5 + 1 = 21 vertices. With tiles in
    // place, setting 2 below rebuilds at once, to 4 * 2 + 1 = 9.
    EXPECT_EQ(viewer->GetVertsPerTile(), 21);
    EXPECT_TRUE(options.Set(OptionTarget::TerrainResolution, 2.0));
    EXPECT_EQ(viewer->GetVertsPerTile(), 9);
    EXPECT_EQ(options.Get(OptionTarget::TerrainResolution), 2.0);
    // A negative resolution is refused rather than clamped as 0 is.
    EXPECT_FALSE(options.Set(OptionTarget::TerrainResolution, -1.0));

    EXPECT_TRUE(options.Set(OptionTarget::DeepSeaEffect, 1.0));
    EXPECT_EQ(options.Get(OptionTarget::DeepSeaEffect), 1.0);
    // Fur is not a ground option, so both Set and Get go to the next targets.
    EXPECT_TRUE(options.Set(OptionTarget::Fur, 1.0));
    EXPECT_EQ(next.last, OptionTarget::Fur);
    EXPECT_EQ(options.Get(OptionTarget::Fur), 7.0);
}
