// Level shots on the real camera system, graphic system, graphic settings and
// graphic data: what the overhead camera's frame is drawn with, and what is
// back in place once the shot is over.
#include "game/screenshots/GameLevelShot.h"

#include "ai/terrain/TerrainImpl.h"
#include "engine/main/scene/NiCamera.h"
#include "engine/renderer/NiDX9Renderer.h"
#include "game/screenshots/ScreenshotHandler.h"
#include "game/states/StateTestSupport.h"
#include "graphicobjects/data/GraphicData.h"
#include "graphics/scene/CameraSystem.h"
#include "graphics/system/GraphicSettings.h"
#include "graphics/system/GraphicSystemImpl.h"
#include "park/ParkServices.h"
#include "support/InstalledGraphicSystem.h"
#include "support/InstalledService.h"
#include "support/NullRenderer.h"
#include "support/TempFolder.h"

#include <filesystem>

namespace {

class GameLevelShotTest : public GameStateTest
{
protected:
    GameLevelShotTest()
    {
        game.SetRenderer(renderer);
        GAMESERVICES().levelShot = &levelShot;
        // A camera of the level as the master, looking with a frustum of its own.
        master = GAMEOBJECTMANAGER().RegisterObject(u"camera", u"levelshot", 0);
        master->GetVariable<float>(ZOOM) = 2.0f;
        cameras.CreateCamera(master);
        cameras.SetMaster(master->id);
    }
    ~GameLevelShotTest() override
    {
        GRAPHICSETTINGS() = settings;
        game.SetRenderer(nullptr);
    }

    // Makes the game ready for a level shot of the level "forest".
    void ReadyForAShot()
    {
        game.SetGameInitialised(true);
        ASSERT_NE(users.AddUser(u"anna"), 0u);
        STATETEST().SetLocation(u"maps\\Forest.lvl");
        ChangeTo("jyq3test");
    }

    InstalledService<CameraSystem, &ParkServices::cameras> cameras;
    InstalledService<GraphicData, &ParkServices::graphicData> registry;
    const GraphicSettings settings = GRAPHICSETTINGS();
    NiRefPtr<NullRendererOf<NiDX9Renderer>> renderer = new NullRendererOf<NiDX9Renderer>;
    InstalledGraphicSystem graphics;
    GameLevelShot levelShot{graphics};
    ScreenshotHandler handler;
    GameObjectPtr master;
};

TEST_F(GameLevelShotTest, TheFrameIsDrawnFromAboveAndEverythingChangedIsRestored)
{
    ReadyForAShot();
    graphics.SetGridType(2);
    graphics.SetFarMultiplier(3.0f);
    graphics.SetHideMultiplier(4.0f);
    GRAPHICSETTINGS().capabilities = kFeatureIcons;
    GRAPHICSETTINGS().options = kFeatureIcons | 0x400;
    NiCamera* const masterCamera = cameras.GetCurrentCamera();
    ASSERT_NE(masterCamera, nullptr);
    const float top = masterCamera->GetViewFrustum().m_fTop;
    // Moved since its camera was last made: the shot's end rebuilds it.
    const NiPoint3 moved(7.0f, 8.0f, 9.0f);
    master->GetVariable<NiPoint3>(TRANSLATION) = moved;

    // The level pictures' cast as it was scanned before the shot, then its
    // files as they are when the shot is over.
    TempFolder castRoot;
    castRoot.Write("levelshots/oldlevel.png", "png");
    registry.SetCastRoots({castRoot.Wide()});
    registry.ScanCastRoots(u".", true, false);
    ASSERT_TRUE(registry.FindEntry(u"levelshots", u"oldlevel"));
    std::filesystem::remove(castRoot.Host("levelshots/oldlevel.png"));
    castRoot.Write("levelshots/forest.png", "png");

    struct Frame
    {
        uint32_t master = 0;
        NiPoint3 position;
        float farFactor = 0.0f;
        float hideFactor = 0.0f;
        int32_t grid = -1;
        uint32_t options = 0;
    } drawn;
    int draws = 0;
    GAMESERVICES().drawGui = [&] {
        ++draws;
        drawn.master = cameras.GetMaster();
        if (NiNode* node = cameras.GetCameraNode(drawn.master))
        {
            drawn.position = node->GetTranslate();
        }
        drawn.farFactor = graphics.GetFarMultiplier();
        drawn.hideFactor = graphics.GetHideMultiplier();
        drawn.grid = graphics.GetGridType();
        drawn.options = GRAPHICSETTINGS().options;
    };
    const size_t objects = GAMEOBJECTMANAGER().GetObjectCount();

    ASSERT_TRUE(handler.TakeLevelShot());

    ASSERT_EQ(draws, 1);
    EXPECT_NE(drawn.master, master->id);
    const float half = TERRAIN().GetWorldSize() * 0.5f;
    EXPECT_EQ(drawn.position, NiPoint3(half, half, half / top));
    EXPECT_FLOAT_EQ(drawn.farFactor, 100.0f);
    EXPECT_FLOAT_EQ(drawn.hideFactor, 80.2f);
    EXPECT_EQ(drawn.grid, 0);
    EXPECT_EQ(drawn.options, 0x400u);

    EXPECT_EQ(cameras.GetMaster(), master->id);
    EXPECT_EQ(cameras.GetCurrentCamera(), masterCamera);
    EXPECT_EQ(cameras.GetCameraNode(master->id)->GetTranslate(), moved);
    EXPECT_EQ(cameras.GetCameraNode(drawn.master), nullptr);
    EXPECT_EQ(GAMEOBJECTMANAGER().GetObjectCount(), objects);
    EXPECT_FLOAT_EQ(graphics.GetFarMultiplier(), 3.0f);
    EXPECT_FLOAT_EQ(graphics.GetHideMultiplier(), 4.0f);
    EXPECT_EQ(graphics.GetGridType(), 2);
    EXPECT_EQ(GRAPHICSETTINGS().options, kFeatureIcons | 0x400u);
    EXPECT_TRUE(registry.FindEntry(u"levelshots", u"forest"));
    EXPECT_FALSE(registry.FindEntry(u"levelshots", u"oldlevel"));
}

TEST_F(GameLevelShotTest, TheCameraHeightNeedsAFrustumThatOpensUpwards)
{
    master->GetVariable<float>(ZOOM) = 4.0f;
    cameras.UpdateCamera(master);
    const float usable = cameras.GetCurrentCamera()->GetViewFrustum().m_fTop;
    ASSERT_GT(usable, 0.0f);
    EXPECT_FLOAT_EQ(levelShot.GetFrustumTop(), usable);

    // A zero aspect ratio flattens the frustum to nothing.
    if (!master->FindVariableQuiet<float>(ASPECT))
    {
        master->AddVariable<float>("aspect", 0.0f);
    }
    master->GetVariable<float>(ASPECT) = 0.0f;
    cameras.UpdateCamera(master);
    ASSERT_EQ(cameras.GetCurrentCamera()->GetViewFrustum().m_fTop, 0.0f);
    EXPECT_EQ(levelShot.GetFrustumTop(), GameLevelShot::kDefaultFrustumTop);

    cameras.SetMaster(0);
    EXPECT_EQ(levelShot.GetFrustumTop(), GameLevelShot::kDefaultFrustumTop);
}

} // namespace
