/*
 * Works the new-map dialog through its edit boxes and buttons and reads the results back from the
 * global terrain, mirror water, ground surface and level-save objects. The fixture seeds those
 * objects before the dialog opens, since opening is what fills the controls. Size takes effect on
 * the Create button, while height limits, water height and the mirror box apply as soon as they
 * change. Tests therefore differ in whether they click Create after typing.
 */
#include "editor/level/NewMapDialog.h"
#include "EditorDialogFixture.h"
#include "ai/terrain/TerrainImpl.h"
#include "environment/ground/GroundSurfaceManager.h"
#include "environment/ground/GroundViewer.h"
#include "environment/terrain/AppTerrain.h"
#include "environment/water/WaterSettings.h"
#include "game/level/LoadSaveImpl.h"
#include "graphics/water/MirrorWater.h"
#include "gui/Manager.h"
#include "park/ParkServices.h"
#include "support/CapturedLog.h"
#include "support/InstalledGraphicSystem.h"
#include "support/InstalledService.h"

#include <cmath>

namespace {
using Terrain = NewMapDialog;

class NewMapDialogTest : public EditorDialogFixture
{
protected:
    NewMapDialogTest()
    {
        // The terrain member is constructed before this body runs, so the limits land on the
        // terrain that the tests read.
        TERRAIN().SetHeightLimits(-150.0F, 900.0F);
        LOADSAVE().SetLevelName(u"meadow.loc");
        GroundSurfaceManager& surfaces = GROUNDSURFACEMANAGER();
        surfaces.surfaceNames = {u"rock", u"grass", u"sand"};
        // Index 1 is "grass". It is neither the first nor the last entry, so a reset to 0 would
        // show in the refused-size test.
        surfaces.defaultSurface = 1;
    }
    ~NewMapDialogTest() override
    {
        // This body runs before the members terrain and gui are destroyed. Leaving the closing to
        // a base destructor would keep windows open past the end of both.
        dialogs.CloseAll();
        LOADSAVE().SetLevelName(WString());
        Singleton<GroundSurfaceManager>::Destroy();
    }

    InstalledService<AppTerrain, &ParkServices::appTerrain> terrain;
    // Not initialised: its boxes are the system's.
    InstalledService<gui::Manager, &ParkServices::gui> gui;
};

TEST_F(NewMapDialogTest, OpeningShowsTheMapsSizeLimitsAndWater)
{
    // Set before Open, because the dialog reads the water state when it fills its controls.
    MIRRORWATER().SetWaterLevel(-12.5F);
    MIRRORWATER().SetEnabled(true);
    ASSERT_NE(Open(DialogSystem::kTerrain), nullptr);
    EXPECT_EQ(Text(Terrain::kSize), std::to_string(TERRAIN().GetTiles()));
    EXPECT_EQ(Text(Terrain::kMinHeight), "-150");
    EXPECT_EQ(Text(Terrain::kMaxHeight), "900");
    EXPECT_EQ(Text(Terrain::kWaterHeight), "-12.5");
    EXPECT_TRUE(Checked(Terrain::kMirror));
    // Two clicks switch the mirror off and on again, without Create in between.
    Click(Terrain::kMirror);
    EXPECT_FALSE(MIRRORWATER().IsEnabled());
    Click(Terrain::kMirror);
    EXPECT_TRUE(MIRRORWATER().IsEnabled());
}

TEST_F(NewMapDialogTest, SizesOutsideOneToTenAreRefused)
{
    ASSERT_NE(Open(DialogSystem::kTerrain), nullptr);
    const int32_t tiles = TERRAIN().GetTiles();
    // Text that is no number reads as 0, so "big" is refused with the same message as "0". The
    // minus sign of "-3" survives parsing.
    for (const auto& [text, logged] :
         {std::pair{u"0", "invalid map size: 0"}, std::pair{u"11", "invalid map size: 11"},
          std::pair{u"-3", "invalid map size: -3"}, std::pair{u"big", "invalid map size: 0"}})
    {
        // A new log for each pass, as "0" and "big" expect the same line and an older match would
        // hide a failure.
        CapturedLog log;
        Type(Terrain::kSize, text);
        Click(Terrain::kCreate);
        EXPECT_NE(std::find(log.debugs.begin(), log.debugs.end(), logged), log.debugs.end())
            << logged;
        EXPECT_EQ(TERRAIN().GetTiles(), tiles);
        EXPECT_EQ(LOADSAVE().GetLevelName(), WString(u"meadow.loc"));
    }
    // No ground chosen: the ground index stays.
    EXPECT_EQ(GROUNDSURFACEMANAGER().defaultSurface, 1);
}

TEST_F(NewMapDialogTest, SizeTenAsksForTheDefaultGridAndForgetsTheLevelName)
{
    ASSERT_NE(Open(DialogSystem::kTerrain), nullptr);
    // 10 is the largest size accepted; 11 is refused in the test above.
    Type(Terrain::kSize, u"10");
    Click(Terrain::kCreate);
    // Without a "terrain" record: 32 cells of 200 a tile side, as the base
    // terrain records them.
    EXPECT_EQ(TERRAIN().GetTiles(), 10);
    EXPECT_EQ(TERRAIN().GetCellsPerTileSide(), 32);
    EXPECT_FLOAT_EQ(TERRAIN().GetCellSize(), 200.0F);
    EXPECT_TRUE(LOADSAVE().GetLevelName().empty());
}

TEST_F(NewMapDialogTest, HeightLimitsApplyWhileTyping)
{
    ASSERT_NE(Open(DialogSystem::kTerrain), nullptr);
    // The label warns about -2000, but any finite value is applied.
    Type(Terrain::kMinHeight, u"-2500");
    EXPECT_FLOAT_EQ(TERRAIN().GetMinHeight(), -2500.0F);
    Type(Terrain::kMaxHeight, u"1234.5");
    EXPECT_FLOAT_EQ(TERRAIN().GetMaxHeight(), 1234.5F);
    // The first two hold no number, and 1e99 is beyond the largest float (about 3.4e38), so it is
    // not finite. The limit typed earlier stays.
    for (const char16_t* ignored : {u"", u"-", u"1e99"})
    {
        // Set at once: typed a key at a time, "1e9" would apply on the way.
        SetWindowTextW(Item(Terrain::kMinHeight), ignored);
        EXPECT_FLOAT_EQ(TERRAIN().GetMinHeight(), -2500.0F) << platform::Utf16ToUtf8(ignored);
    }
    // Reset without a "terrain" record only shows the current limits.
    Click(Terrain::kReset);
    EXPECT_EQ(Text(Terrain::kMinHeight), "-2500");
    EXPECT_FLOAT_EQ(TERRAIN().GetMaxHeight(), 1234.5F);
}

TEST_F(NewMapDialogTest, WaterHeightMovesTheMirrorAndRedrawsTheGroundAndIsKeptForSaving)
{
    // The program's mirror pass, as the running game installs it.
    InstalledGraphicSystem graphics;
    GraphicServiceSlots slots;
    slots.mirror = &MIRRORWATER();
    graphics.SetServiceSlots(slots);
    // The starting height of -100 differs from the typed 7, while x and y must survive the change.
    MIRRORWATER().SetWaterPlane(NiPoint3(0.0F, 0.0F, 1.0F), NiPoint3(3.0F, 4.0F, -100.0F));
    ASSERT_NE(Open(DialogSystem::kTerrain), nullptr);
    Type(Terrain::kWaterHeight, u"7");
    const MirrorWater& mirror = MIRRORWATER();
    EXPECT_FLOAT_EQ(mirror.GetWaterHeight(), 7.0F);
    // The reflection plane runs through (3, 4, -7).
    EXPECT_FLOAT_EQ(mirror.GetPlane().m_fConstant, -7.0F);
    EXPECT_FLOAT_EQ(TERRAIN().GetWaterLevel(), 7.0F);
    EXPECT_FLOAT_EQ(WATERSETTINGS().current[WaterSettings::WaterHeight], 7.0F);
    EXPECT_TRUE(GROUNDVIEWER().GetDirtySurfaceTiles().contains(0));
    // The fixture does not reset the water settings, so the 7 would otherwise reach later tests.
    Singleton<WaterSettings>::Destroy();
}
} // namespace
