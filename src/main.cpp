// The program entry and the composition root: it makes the Game, installs
// the services of the built areas in the links of the lower layers, runs the
// start-up order, the main loop and the shutdown. The command line is not read.
#include "actors/ParkWater.h"
#include "actors/actor/ParkActorActions.h"
#include "actors/messages/ParkObjectSync.h"
#include "actors/messages/StateChangeBroadcast.h"
#include "actors/visitor/VisitorItems.h"
#include "ai/AISystemImpl.h"
#include "ai/AITime.h"
#include "ai/CDateImpl.h"
#include "ai/codes/AnimCodes.h"
#include "ai/codes/NeedCodeTableView.h"
#include "ai/codes/NeedCodes.h"
#include "ai/collision/CCellPartitionSystemImpl.h"
#include "ai/collision/CollisionSystemImpl.h"
#include "ai/controllers/ObjectScanController.h"
#include "ai/controllers/ScanControllerTarget.h"
#include "ai/terrain/TerrainClock.h"
#include "ai/terrain/TerrainImpl.h"
#include "ai/weather/CAIWeatherSystemImpl.h"
#include "app/EngineErrorLog.h"
#include "app/FrameServices.h"
#include "app/ServiceLink.h"
#include "app/options/DataRecordList.h"
#include "app/options/OptionTargets.h"
#include "app/options/Options.h"
#include "app/script/InputScript.h"
#include "app/script/RunHarness.h"
#include "app/window/CVideoSystem.h"
#include "app/window/SystemCheck.h"
#include "audio/AudioSystem.h"
#include "buildmode/BuildModeServices.h"
#include "buildmode/BuildSystemImpl.h"
#include "buildmode/CUndoSystemImpl.h"
#include "buildmode/TerraformSystem.h"
#include "buildmode/tools/CBuildToolsImpl.h"
#include "controllers/AppAI.h"
#include "core/ErrorImpl.h"
#include "core/LanguageImpl.h"
#include "core/Singleton.h"
#include "core/SingletonRegistry.h"
#include "core/StringConvert.h"
#include "core/files/FolderRelations.h"
#include "core/files/UserFolders.h"
#include "core/records/DataImpl.h"
#include "core/threads/ThreadManager.h"
#include "devtools/BrowserFolder.h"
#include "devtools/BrowserObject.h"
#include "devtools/CPerformanceStatistics.h"
#include "devtools/DeveloperStates.h"
#include "devtools/DeveloperWindows.h"
#include "devtools/EditObject.h"
#include "economy/EcoSimImpl.h"
#include "economy/MessageSystem.h"
#include "economy/NoticeSystem.h"
#include "economy/Statistic.h"
#include "economy/WayManager.h"
#include "economy/items/Inventory.h"
#include "economy/market/Kontor.h"
#include "economy/market/MarketService.h"
#include "economy/market/MarketingSystem.h"
#include "economy/market/MarketplaceController.h"
#include "editor/DialogSystem.h"
#include "editor/objects/CCustomizerDialog.h"
#include "engine/animation/NiAnimationLibrary.h"
#include "engine/collision/NiCollisionLibrary.h"
#include "engine/main/object/NiMainLibrary.h"
#include "engine/particle/NiParticleLibrary.h"
#include "engine/renderer/NiDX9Renderer.h"
#include "engine/renderer/shaderdesc/NiD3DShaderModule.h"
#include "engine/shaders/effects/NiD3DXEffectShaderLibModule.h"
#include "engine/shaders/nsb/NSBShaderLibModule.h"
#include "environment/AppGraphicData.h"
#include "environment/CLensFlareImpl.h"
#include "environment/EffectOptionTargets.h"
#include "environment/EnvironmentScenery.h"
#include "environment/GraphicSystemData.h"
#include "environment/PostProcessSettings.h"
#include "environment/RadarMap.h"
#include "environment/SkyWaterOptionTargets.h"
#include "environment/grass/GrassFactory.h"
#include "environment/ground/CExteriorAreaImpl.h"
#include "environment/ground/GroundExteriorSource.h"
#include "environment/ground/GroundOptionTargets.h"
#include "environment/ground/GroundSurfaceManager.h"
#include "environment/ground/GroundViewer.h"
#include "environment/terrain/AppTerrain.h"
#include "environment/water/CausticsFlipBook.h"
#include "environment/water/DeepSeaBubbles.h"
#include "environment/water/DeepSeaVolumes.h"
#include "environment/water/WaterSurface.h"
#include "environment/weather/CWeatherSystemImpl.h"
#include "game/Game.h"
#include "game/ScriptGameValues.h"
#include "game/camera/DirectCameraControl.h"
#include "game/camera/DirectCameraControllerImpl.h"
#include "game/input/BuildModeInput.h"
#include "game/input/GamePicking.h"
#include "game/input/ObjectAction.h"
#include "game/input/ObjectSelection.h"
#include "game/input/ObjectSelectionLink.h"
#include "game/input/TestImpl.h"
#include "game/input/developer/DeveloperGraphics.h"
#include "game/input/developer/GameClientConnection.h"
#include "game/input/developer/GameDeveloperWorld.h"
#include "game/input/developer/GameMusic.h"
#include "game/level/GameLevel.h"
#include "game/level/GameWorld.h"
#include "game/level/LevelLists.h"
#include "game/level/LevelSettings.h"
#include "game/level/LoadSaveImpl.h"
#include "game/level/ObjectSetManager.h"
#include "game/links/BuildModeGraphics.h"
#include "game/links/GameAudio.h"
#include "game/links/GameScene.h"
#include "game/links/GameServices.h"
#include "game/quests/AppQuestSystem.h"
#include "game/quests/GameMissions.h"
#include "game/quests/ShowNoticeWithValues.h"
#include "game/recording/GameNetRecording.h"
#include "game/recording/RecordSystem.h"
#include "game/screenshots/GameLevelShot.h"
#include "game/screenshots/ScreenshotHandler.h"
#include "game/users/UserManager.h"
#include "graphicobjects/data/GraphicData.h"
#include "graphics/batch/BatchRenderer.h"
#include "graphics/device/DXDevice.h"
#include "graphics/device/DeviceSelectionDialog.h"
#include "graphics/effects/PostProcessingService.h"
#include "graphics/focus/CFocusSystemImpl.h"
#include "graphics/focus/HighlightVisualisation.h"
#include "graphics/gui/CursorSystemImpl.h"
#include "graphics/gui/GuiGraphicSystem.h"
#include "graphics/gui/GuiRendererDX.h"
#include "graphics/gui/SpriteTransformPool.h"
#include "graphics/scene/CameraSystem.h"
#include "graphics/scene/LightSystem.h"
#include "graphics/scene/PlantSystemService.h"
#include "graphics/screenshot/ScreenshotService.h"
#include "graphics/screenshot/ScreenshotWriter.h"
#include "graphics/screenshot/ScreenshotWriterLink.h"
#include "graphics/shaders/ShaderHelper.h"
#include "graphics/shadow/DepthMap.h"
#include "graphics/shadow/ShadowMapping.h"
#include "graphics/system/GraphicOptionTargets.h"
#include "graphics/system/GraphicSettings.h"
#include "graphics/system/GraphicSystemImpl.h"
#include "graphics/textures/DXTextureFactory.h"
#include "graphics/water/MirrorWater.h"
#include "gui/GuiApplicationWin.h"
#include "gui/GuiTextureView.h"
#include "gui/Manager.h"
#include "gui/ScriptWidgets.h"
#include "gui/StdValues.h"
#include "gui/dialogs/Console.h"
#include "gui/widgets/LoadBar.h"
#include "gui/widgets/ToolTip.h"
#include "objects/GameObject.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "objects/world/PlantSystem.h"
#include "online/OnlineServices.h"
#include "online/client/ClientConnectionManager.h"
#include "online/client/ClientLocationManager.h"
#include "online/locationservice/LocationServiceConnectionManager.h"
#include "online/locationservice/LocationServiceLocationManager.h"
#include "online/locationservice/ServiceHost.h"
#include "online/transport/NetConnection.h"
#include "panels/GameOrders.h"
#include "panels/GameSessionLink.h"
#include "panels/PanelServices.h"
#include "panels/ShopLink.h"
#include "panels/TradeShopLink.h"
#include "panels/command/GuiCommand.h"
#include "panels/menus/GuiAchievementMenu.h"
#include "panels/menus/GuiCampaignMenu.h"
#include "panels/menus/GuiDeposit.h"
#include "panels/menus/GuiFrontMenu.h"
#include "panels/menus/GuiFrontMenuBuildoptions.h"
#include "panels/menus/GuiFrontMenuInventory.h"
#include "panels/menus/GuiFrontMenuMMO.h"
#include "panels/menus/GuiFrontend.h"
#include "panels/menus/GuiHelpMenu.h"
#include "panels/menus/GuiIngameOptions.h"
#include "panels/menus/GuiNewsMenu.h"
#include "panels/menus/GuiRadarMap.h"
#include "panels/menus/GuiUserManager.h"
#include "panels/piemenu/GuiPieMenu.h"
#include "panels/piemenu/PieMenuAddRailOrder.h"
#include "panels/statistics/GuiStatistics.h"
#include "panels/status/GuiAnimalStatus.h"
#include "panels/status/GuiAvatarStatus.h"
#include "panels/status/GuiAvatarStatusQuestlist.h"
#include "panels/status/GuiNeedStatus.h"
#include "panels/status/GuiSkills.h"
#include "park/ParkServices.h"
#include "park/online/LocationSection.h"
#include "park/online/PortalLink.h"
#include "parkdata/AppGameObject.h"
#include "platform/win32/DebugOutput.h"
#include "platform/win32/FileSystem.h"
#include "platform/win32/MessageBox.h"
#include "platform/window/HostWindow.h"
#include "platform/window/WinControls.h"
#include "platform/winsock/Winsock.h"
#include "quest/QuestPanelsLink.h"
#include "quest/QuestServices.h"
#include "quest/QuestSystem.h"
#include "screens/DeveloperBrowserLink.h"
#include "screens/GUIChat.h"
#include "screens/GameIcons.h"
#include "screens/GameInputGui.h"
#include "screens/GameScreens.h"
#include "screens/GuiAppObjectBrowser.h"
#include "screens/GuiNotice.h"
#include "screens/QuestScreens.h"
#include "screens/ScreenServices.h"
#include "screens/frontend/GUILogin.h"
#include "screens/frontend/GuiStartup.h"
#include "screens/settings/GuiColorSetting.h"
#include "screens/widgets/GuiMouseGestures.h"
#include "tradescreens/PanelSelectionHooks.h"
#include "tradescreens/buildmenu/BuildMenuStamp.h"
#include "tradescreens/buildmenu/GuiBuildoptions.h"
#include "tradescreens/buildmenu/GuiBuildoptionsSub.h"
#include "tradescreens/buildmenu/GuiCustomize.h"
#include "tradescreens/buildmenu/GuiFrontendBuildoptions.h"
#include "tradescreens/objectinfo/GuiObjectInfo.h"
#include "tradescreens/objectinfo/GuiTradeShopInfo.h"
#include "tradescreens/objectinfo/ObjectInfoCostLength.h"
#include "tradescreens/parklists/GuiAnimalList.h"
#include "tradescreens/parklists/GuiFacilityList.h"
#include "tradescreens/parklists/GuiNewsList.h"
#include "tradescreens/parklists/GuiPlantList.h"
#include "tradescreens/parklists/GuiStaffList.h"
#include "tradescreens/parklists/GuiVisitorList.h"
#include "tradescreens/trade/GuiGoods.h"
#include "tradescreens/trade/GuiInventory.h"
#include "tradescreens/trade/GuiShop.h"
#include "tradescreens/trade/GuiTradeShop.h"
#include "tradescreens/trade/GuiUpgrades.h"

#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <new>
#include <string>
#include <utility>
#include <vector>

namespace {

// The AI clock's ticks in a game day: the calendar's and the variable schema's.
constexpr int64_t kTicksPerDay = 500;

// A service started and stopped by functions of its area; reset, when
// given, answers the device's reset.
class FunctionService final : public ServiceLink
{
public:
    FunctionService(std::function<bool()> start, std::function<void()> stop,
                    std::function<bool(bool)> reset)
        : m_start(std::move(start)), m_stop(std::move(stop)), m_reset(std::move(reset))
    {
    }
    bool Initialize() override { return m_start(); }
    void Shutdown() override
    {
        if (m_stop)
        {
            m_stop();
        }
    }
    bool OnDeviceReset(bool before) override { return !m_reset || m_reset(before); }

private:
    std::function<bool()> m_start;
    std::function<void()> m_stop;
    std::function<bool(bool)> m_reset;
};

// A section of save games and location files that a service reads and
// writes through functions of its own form. A service that writes no section
// gives no save function.
class FunctionSection final : public LocationSection
{
public:
    FunctionSection(std::function<bool(XMLDocument&, int32_t)> load,
                    std::function<bool(XMLDocument&)> save)
        : m_load(std::move(load)), m_save(std::move(save))
    {
    }
    bool Save(XMLDocument& document) override { return !m_save || m_save(document); }
    bool Load(XMLDocument& document, int32_t version) override { return m_load(document, version); }

private:
    std::function<bool(XMLDocument&, int32_t)> m_load;
    std::function<bool(XMLDocument&)> m_save;
};

// Where applied options go that are not the graphic system's: the volumes
// to the audio system, the tooltip options to the GUI's tooltip; the values of
// services not built yet are kept here.
class ProgramOptionTargets final : public OptionTargets
{
public:
    bool Set(OptionTarget target, double value) override
    {
        m_values[target] = value;
        AudioSystem& audio = AUDIOSYSTEM();
        switch (target)
        {
        case OptionTarget::MusicVolume:
            audio.SetMusicVolume(static_cast<uint32_t>(value));
            break;
        case OptionTarget::SoundVolume:
            audio.SetSoundVolume(static_cast<float>(value));
            break;
        case OptionTarget::SpeechVolume:
            audio.SetSpeechVolume(static_cast<float>(value));
            break;
        case OptionTarget::Tooltip:
        case OptionTarget::TooltipDelay:
            return gui::GUITOOLTIP().ApplyOption(target, value);
        default:
            break;
        }
        return true;
    }
    double Get(OptionTarget target) const override
    {
        const auto found = m_values.find(target);
        return found == m_values.end() ? 0.0 : found->second;
    }
    // The feature words are the graphic settings', read through the graphic targets.
    uint32_t GetAvailableFeatures() const override { return 0; }
    uint32_t GetEnabledFeatures() const override { return 0; }
    void SetEnabledFeatures(uint32_t /*bits*/) override {}

private:
    std::map<OptionTarget, double> m_values;
};

std::vector<std::unique_ptr<ServiceLink>>& InstalledServices()
{
    static std::vector<std::unique_ptr<ServiceLink>> services;
    return services;
}

void InstallService(const char* name, std::function<bool()> start, std::function<void()> stop,
                    std::function<bool(bool)> reset = nullptr)
{
    auto& services = InstalledServices();
    services.push_back(
        std::make_unique<FunctionService>(std::move(start), std::move(stop), std::move(reset)));
    FRAMESERVICES().services[String(name)] = services.back().get();
}

ErrorImpl& StartupLog(uint32_t line)
{
    return ERRORLOG().At(u"Source\\Application", line);
}

// The GUI's Direct3D modules on the renderer's device: the text renderer
// with the style defaults' font, then the device object, the texture
// factory and the sprite-transform pool.
bool InitDxModuls(Game& game)
{
    NiDX9Renderer* renderer = game.GetRenderer();
    if (!renderer)
    {
        return false;
    }
    IDirect3DDevice9* device = renderer->GetD3DDevice();
    const gui::StdValues& style = gui::GUISTDVALUES();
    GuiRendererDX& text = GUIRENDERERDX();
    text.SetScreenHeight(game.GetHeight());
    if (!text.Initialize(device, style.GetFont(), style.fontSize))
    {
        StartupLog(__LINE__).Error("Init dx moduls. Could not create GUIRENDERERDX!");
        return false;
    }
    if (!device)
    {
        StartupLog(__LINE__).Error("Init dx moduls. Could not create dxdevice!");
        return false;
    }
    DXDEVICE().SetDevice(device);
    DXTEXTUREFACTORY();
    SPRITETRANSFORMPOOL();
    return true;
}

// What drives a run from outside: the run command's frame count and
// screenshot, and its scripted player with the GUI's widgets it clicks and
// reads. Both count every frame, those of modal loops too, so a run given N
// frames ends after N frames whatever its script still waits for.
class RunDrivers
{
public:
    bool IsPlaying() const { return m_script.IsActive(); }
    bool HasFailed() const { return m_script.HasFailed(); }
    // A headless run that a frame count or a script drives counts its time in frames: its
    // frames, screenshots and checks then do not depend on how fast the machine is.
    bool CountsTimeInFrames() const
    {
        return !platform::HasHostDisplay() && (m_harness.IsActive() || m_script.IsActive());
    }
    void AfterFrame(Application& application)
    {
        m_harness.AfterFrame(application);
        m_script.AfterFrame(application, &m_widgets, &m_gameValues);
    }

private:
    RunHarness m_harness = RunHarness::FromEnvironment();
    InputScript m_script = InputScript::FromEnvironment();
    gui::ScriptWidgets m_widgets;
    ScriptGameValues m_gameValues;
};

// Nobody answers the GUI's dialogs once the program has quit, also while it
// starts up, nor in a headless run unless a script still plays.
bool NobodyAnswers(const Game& game, const RunDrivers& drivers)
{
    return game.HasQuit() || (!platform::HasHostDisplay() && !drivers.IsPlaying());
}

// Answers the open modal windows as closed and the later ones at once, so that
// neither a quit nor a script's end is held up by a dialog that waits.
void AnswerDialogsUnattended()
{
    gui::Manager& manager = gui::GUIMANAGER();
    manager.SetUnattended(true);
    const std::vector<gui::Container*> modals = manager.GetModals();
    for (gui::Container* modal : modals)
    {
        modal->Hide();
    }
}

// The objects the composition root makes itself: the option targets in their
// chain (graphics, sky and water, weather effects, ground, then the program's
// own), the water surface, the exterior area's ground source, the screenshot
// slot and the run's drivers. They go before the services' singletons do.
struct ProgramParts
{
    ProgramOptionTargets programTargets;
    GroundOptionTargets groundTargets{GROUNDVIEWER(), &programTargets};
    WaterSurface water;
    EffectOptionTargets effectTargets{WEATHERSYSTEM(), LENSFLARE(), DEEP_SEA_BUBBLES(),
                                      DEEP_SEA_VOLUMES(), &groundTargets};
    SkyWaterOptionTargets skyWaterTargets{EXTERIORAREA(), &water, &effectTargets};
    GraphicOptionTargets targets{GRAPHICSYSTEM(), &skyWaterTargets};
    GroundExteriorSource groundExterior{GROUNDSURFACEMANAGER(), GROUNDVIEWER()};
    ScreenshotService screenshots;
    GrassFactory grassFactory{TERRAIN(), GROUNDSURFACEMANAGER()};
    BatchRenderer batches;
    PostProcessingService post{&POSTPROCESSSETTINGS()};
    PlantSystemService plants{PLANTSYSTEM()};
    RunDrivers drivers;

    GraphicServiceSlots Slots()
    {
        GraphicServiceSlots slots;
        slots.screenshots = &screenshots;
        slots.ground = &GROUNDVIEWER();
        slots.water = &water;
        slots.caustics = &CAUSTICSFLIPBOOK();
        slots.exterior = &EXTERIORAREA();
        slots.weather = &WEATHERSYSTEM();
        slots.lensFlare = &LENSFLARE();
        slots.deepSeaBubbles = &DEEP_SEA_BUBBLES();
        slots.deepSeaVolumes = &DEEP_SEA_VOLUMES();
        slots.shadow = &SHADOWMAPPING();
        slots.mirror = &MIRRORWATER();
        slots.depth = &DEPTHMAP();
        slots.batching = &batches;
        slots.focus = &FOCUSSYSTEM();
        slots.highlight = &HIGHLIGHTVISUALISATION();
        slots.post = &post;
        slots.plants = &plants;
        return slots;
    }
};

// The graphics core: cursors, the GUI's Direct3D modules, the shader set-up,
// the GUI graphic system, the camera, light and graphic systems, and the
// links through which the lower layers reach them.
void InstallGraphicsServices(Game& game, ProgramParts& parts)
{
    FrameServices& frame = FRAMESERVICES();
    ParkServices& park = PARKSERVICES();
    GraphicSystemImpl& graphics = GRAPHICSYSTEM();
    frame.cursor = &CURSORSYSTEM();
    frame.graphics = &graphics;
    park.graphics = &graphics;
    park.cameras = &CAMERASYSTEM();
    park.lights = &LIGHTSYSTEM();
    park.focus = &FOCUSSYSTEM();
    FOCUSSYSTEM().SetGroundViewer(&GROUNDVIEWER());
    // The ground and the water receive the sun's shadow map; the water mirrors the
    // reflection pass's picture through its camera.
    GROUNDVIEWER().SetShadowMapping(&SHADOWMAPPING());
    parts.water.SetPasses(&MIRRORWATER(), &SHADOWMAPPING());
    // The game states' cameras, ground viewer, indications, picking and icons.
    static GameScene scene;
    GAMESERVICES().scene = &scene;
    frame.selectDevice = [](HWND window) {
        return DeviceSelectionDialog().ShowDeviceSelection(window, window);
    };
    frame.setupShaderSystem = [](const WStringList& folders) {
        GRAPHICSETTINGS().shaderFolders = folders;
        std::vector<std::string> narrow;
        for (const WString& folder : folders)
        {
            narrow.emplace_back(WideToNarrow(folder).c_str());
        }
        return ShaderHelper::SetupShaderSystem(narrow);
    };
    graphics.SetServiceSlots(parts.Slots());
    InstallService(
        "MIRRORWATER", [] { return MIRRORWATER().Initialize(MIRRORWATER().GetSize()); },
        [] { MIRRORWATER().Release(); });

    InstallService(
        "CURSORSYSTEM",
        [&game] { return CURSORSYSTEM().Initialize(game.GetHandle(), game.m_castPathList); },
        [] { CURSORSYSTEM().Release(); });
    InstallService(
        "RENDERCURSOR",
        [&game] {
            return CURSORSYSTEM().InitializeRenderCursor(game.GetRenderer(), game.GetWidth(),
                                                         game.GetHeight());
        },
        nullptr);
    InstallService(
        "GUIRENDERERDX", [&game] { return InitDxModuls(game); }, nullptr,
        [](bool before) {
            if (before)
            {
                GUIRENDERERDX().OnLostDevice();
            }
            else
            {
                GUIRENDERERDX().OnResetDevice();
            }
            return true;
        });
    InstallService(
        "GUIGRAPHICSYSTEM", [] { return GUIGRAPHICSYSTEM().Initialize(); }, nullptr);
    InstallService(
        "CAMERASYSTEM",
        [] {
            CAMERASYSTEM().Initialize();
            return true;
        },
        [] { CAMERASYSTEM().Initialize(); });
    // The lights read the master light from saves and location files; they write no section.
    static FunctionSection lightSection(
        [](XMLDocument& document, int32_t) { return LIGHTSYSTEM().Load(document); }, nullptr);
    InstallService(
        "LIGHTSYSTEM",
        [] {
            PARKSERVICES().lightSection = &lightSection;
            return LIGHTSYSTEM().Initialize();
        },
        [] {
            PARKSERVICES().lightSection = nullptr;
            LIGHTSYSTEM().Release();
        });
    InstallService(
        "GRAPHICSYSTEM",
        [] {
            const GraphicSettings& settings = GRAPHICSETTINGS();
            GROUNDVIEWER().SetShaderVersions(settings.vertexShaderVersion,
                                             settings.pixelShaderVersion);
            return GRAPHICSYSTEM().Initialize();
        },
        [] { GRAPHICSYSTEM().Shutdown(); },
        [](bool before) { return GRAPHICSYSTEM().OnDeviceReset(before); });
}

// The ground below the graphics core: the surface table, read from the
// "ground" folder at start-up, and the tile viewer, which the terrain and the
// collision system tell of changed cells.
void InstallEnvironmentServices(ProgramParts& parts)
{
    GroundSurfaceManager& surfaces = GROUNDSURFACEMANAGER();
    TERRAIN().SetGroundServices(&surfaces, &GROUNDVIEWER());
    PLANTSYSTEM().SetGrassFactory(&parts.grassFactory);
    // The AI weather sways the plants with the wind.
    PARKSERVICES().plants = &parts.plants;
    COLLISIONSYSTEM().SetGroundSurfaces(&surfaces);
    EXTERIORAREA().SetGroundSource(&parts.groundExterior);
    // The game terrain reads its settings when made, so it is made at the
    // terrain's start-up step, after the data folders; it holds the terrain's
    // part of level files.
    InstallService(
        "TERRAIN",
        [] {
            PARKSERVICES().terrainSection = &APPTERRAIN();
            PARKSERVICES().appTerrain = &APPTERRAIN();
            return true;
        },
        [] {
            PARKSERVICES().terrainSection = nullptr;
            PARKSERVICES().appTerrain = nullptr;
        });
    // The radar map draws the view area as the camera controller's mode asks.
    InstallService(
        "RADARMAP",
        [] {
            RADARMAP().SetCameraModeQuery([] { return DIRECTCAMERACONTROLLER().IsFlying(); });
            GAMESERVICES().markOnRadarMap = [](uint32_t id) { RADARMAP().SetMarkedObject(id); };
            return RADARMAP().Initialize();
        },
        [] {
            GAMESERVICES().markOnRadarMap = nullptr;
            RADARMAP().SetCameraModeQuery(nullptr);
            RADARMAP().Shutdown();
        });
    InstallService(
        "GROUNDSURFACEMANAGER",
        [] { return GROUNDSURFACEMANAGER().Initialize(GetGuiRelation(u"ground")); },
        [] { GROUNDSURFACEMANAGER().Shutdown(); });
    // The visible weather, which the AI weather drives.
    InstallService(
        "WEATHERSYSTEM",
        [] {
            PARKSERVICES().weather = &WEATHERSYSTEM();
            return WEATHERSYSTEM().Initialize();
        },
        [] {
            WEATHERSYSTEM().Shutdown();
            PARKSERVICES().weather = nullptr;
        });
}

// The world below the game: the graphic data registry, the worker threads,
// the cell partition, the AI system and its clock, weather and date, and the
// object manager.
void InstallWorldServices(Game& game)
{
    InstallService(
        "GUISTDVALUES", [] { return gui::GUISTDVALUES().Initialize(); }, nullptr);
    InstallService(
        "GRAPHICDATA",
        [&game] {
            GraphicData& data = GRAPHICDATA();
            data.SetCastRoots(game.m_castPathList);
            const WString& quality = game.GetSettings().textureQuality;
            if (!quality.empty() && quality != u"none")
            {
                data.SetTextureQuality(quality);
            }
            PARKSERVICES().graphicData = &data;
            FRAMESERVICES().graphicData = &data;
            return data.Initialize(game.NeedsCastCheck());
        },
        [] {
            PARKSERVICES().graphicData = nullptr;
            FRAMESERVICES().graphicData = nullptr;
            GRAPHICDATA().Clear();
        });
    // The game's hooks: the variable schema and removal callback of every park
    // object, and on the registry the paths of animations and white ambient of models.
    InstallService(
        "GAMECALLBACKS",
        [] {
            AppGameObject::Initialize();
            APPGRAPHICDATA().Initialize();
            return true;
        },
        nullptr);
    InstallService(
        "THREADMANAGER", [] { return THREADMANAGER().Start(); }, [] { THREADMANAGER().Stop(); });
    // The animation and need code tables, which the AI's controllers read; the
    // variable schema reads the need table to give actors their need variables
    // (satisfactions, candidate lists), without which no actor has a need.
    InstallService(
        "CODES",
        [] {
            if (!AnimCodes::Build() || !NeedCodes::Build())
            {
                return false;
            }
            static const NeedCodeTableView needTable;
            AppGameObject::Services services = AppGameObject::GetServices();
            services.needs = &needTable;
            services.ticksPerDay = kTicksPerDay;
            AppGameObject::SetServices(services);
            return true;
        },
        [] {
            AppGameObject::Services services = AppGameObject::GetServices();
            services.needs = nullptr;
            AppGameObject::SetServices(services);
        });
    InstallService(
        "CELLPARTITIONSYSTEM",
        [] {
            return CELLPARTITIONSYSTEM().Initialize(
                {static_cast<int32_t>(HEATRADIATOR), static_cast<int32_t>(COOLINGUNIT)});
        },
        [] { CELLPARTITIONSYSTEM().Release(); });
    InstallService(
        "COLLISIONSYSTEM",
        [] {
            COLLISIONSYSTEM().ApplyStartupSettings();
            return true;
        },
        [] { COLLISIONSYSTEM().Release(); });
    InstallService(
        "AISYSTEM",
        [] {
            AISystemImpl& ai = AISYSTEM();
            ai.AddController("objectscan", new ObjectScanController, 0);
            static ScanControllerTarget scans;
            ai.SetScanTarget(&scans);
            AITIME().SyncTerrainTime();
            return ai.Initialize();
        },
        [] { AISYSTEM().Release(); });
    InstallService(
        "GAMEOBJECTMANAGER",
        [] {
            GAMEOBJECTMANAGER();
            return true;
        },
        [] { GAMEOBJECTMANAGER().RemoveAllObjects(); });
    static FunctionSection weatherSection(
        [](XMLDocument& document, int32_t) { return AIWEATHERSYSTEM().Load(document); },
        [](XMLDocument& document) { return AIWEATHERSYSTEM().Save(document); });
    InstallService(
        "AIWEATHERSYSTEM",
        [] {
            PARKSERVICES().weatherSection = &weatherSection;
            return AIWEATHERSYSTEM().Initialize();
        },
        [] { PARKSERVICES().weatherSection = nullptr; });
    // The calendar counts the AI clock's ticks.
    FRAMESERVICES().aiTicks = [] { return static_cast<uint64_t>(AITIME().GetCount()); };
    InstallService(
        "GLOBALDATE",
        [] {
            CDateImpl& date = GLOBALDATE();
            date.SetTicksPerDay(kTicksPerDay);
            date.SetDate(2012, 1, 1);
            return true;
        },
        nullptr);
}

// The terrain's fixed-step clock runs on the AI clock's run time, which a loaded
// level's tick count does not set back.
void InstallTerrainClock()
{
    AITime::SetTerrainClock(&TerrainClock::SetLastStepTime);
}

// The customiser dialog's preview draws with the graphic system.
void InstallCustomizerPreview()
{
    CCustomizerDialog::SetGraphicsHost(&GRAPHICSYSTEM());
}

// The actor AI and the object controllers: the helpers that the lower layers
// reach, and the AI callback with the controller kinds, whose start clears the
// level's setting flags first.
void InstallActorServices()
{
    static ParkActorActions actors;
    static ParkObjectSync objectSync;
    static ParkWater water;
    static StateChangeBroadcast stateChanges;
    static VisitorItems visitorItems;
    ParkServices& park = PARKSERVICES();
    park.visitorItems = &visitorItems;
    park.actors = &actors;
    park.targetStateListener = &stateChanges;
    park.objectSync = &objectSync;
    park.water = &water;
    InstallService(
        "APPAI",
        [] {
            LevelOptions& options = LEVELSETTINGS().options;
            options.unlimitedCreditLine = false;
            options.unlockedFacilities = false;
            options.lockedParkLevel = false;
            return APPAI().Initialize();
        },
        [] { APPAI().Release(); });
}

// The game's users, level lists, level settings, save games and object sets.
void InstallGameServices(Game& game)
{
    ParkServices& park = PARKSERVICES();
    park.users = &USERMANAGER();
    park.objectSets = &Singleton<ObjectSetManager>::Instance();
    park.levelSettingsSection = &LEVELSETTINGS();
    park.levelSettings = &LEVELSETTINGS();
    park.graphicSettingsSection = &GRAPHICSYSTEMDATA();
    park.locationStates = &game;
    park.cameraController = &DIRECTCAMERACONTROLLER();
    // The level reset of the terrain, the avatar's walk through a portal, and the
    // game states' world.
    static GameLevel level;
    park.level = &level;
    struct PortalsForPark final : PortalLink
    {
        void UsePortal(GameObjectPtr portal) override
        {
            ObjectAction::UsePortal(std::move(portal));
        }
    };
    static PortalsForPark portals;
    park.portals = &portals;
    static GameWorld world;
    GAMESERVICES().world = &world;
    LOADSAVE().SetPlayerData(&USERMANAGER());
    LEVELLISTS().startLocation = [&game](const WString& savePath, const String& questName) {
        game.SetLocationState(savePath, NarrowToWide(questName), LevelLists::kPlayState, false);
    };
    InstallService(
        "USERMANAGER", [] { return USERMANAGER().Initialize(); }, nullptr);
    // Game recordings, screenshots and level shots, and the player's and
    // developer's input actions.
    park.records = &RECORDSYSTEM();
    InstallService(
        "RECORDSYSTEM", [] { return RECORDSYSTEM().Initialize(); },
        [] { RECORDSYSTEM().Shutdown(); });
    InstallService(
        "SCREENSHOTHANDLER", [&game] { return SCREENSHOTHANDLER().Initialize(game.GetRenderer()); },
        [] { SCREENSHOTHANDLER().Release(); });
    InstallService(
        "TEST", [] { return TEST().InitializeAfterGUI(); }, [] { TEST().Release(); });
}

// The park camera the player steers: the camera controller reaches the
// camera system, the collision system's ground and the graphics core's
// picking through its link.
void InstallCameraControl()
{
    static DirectCameraControl control;
    DirectCameraControllerImpl::SetLink(&control);
}

// The park's bank, messages, marketing and the notices' settings.
void InstallEconomyServices(const Game& game)
{
    ParkServices& park = PARKSERVICES();
    // The bank is reached through its slot alone; the registry still orders its destruction.
    EcoSimImpl& bank = Singleton<EcoSimImpl>::Instance();
    park.ecoSim = &bank;
    park.economySection = &bank;
    park.marketing = &MARKETINGSYSTEM();
    park.marketingSection = &MARKETINGSYSTEM();
    park.messageSection = &MESSAGESYSTEM();
    park.inventory = &INVENTORYSERVICE();
    park.kontor = &KONTORSERVICE();
    park.statistics = &STATISTIC();
    park.statisticsSection = &STATISTIC();
    park.messages = &MESSAGESYSTEM();
    park.ways = &WAYMANAGER();
    park.market = &Singleton<MarketService>::Instance();
    APPAI().SetControllerFactory("market", &MarketplaceController::Create);
    InstallService(
        "GAMEPRESTART",
        [&game] {
            NOTICESYSTEM().Initialize(game.m_initPathList);
            return true;
        },
        nullptr);
    InstallService(
        "ECOSIM", [&bank] { return bank.Init(); }, nullptr);
    InstallService(
        "STATISTIC", [] { return STATISTIC().Initialize(); }, nullptr);
    InstallService(
        "MARKETINGSYSTEM",
        [] {
            MARKETINGSYSTEM().Clear();
            return true;
        },
        nullptr);
}

// The two object information panels: screens by accessor, the selection's panel for the
// game's selection and the trade-shop panel for the build tools' refusals.
void InstallObjectInfoPanels()
{
    ScreenServices& screens = SCREENSERVICES();
    screens.screens["GUIOBJECTINFO"] = [] { return &GUIOBJECTINFO(); };
    screens.screens["GUITRADESHOPINFO"] = [] { return &GUITRADESHOPINFO(); };
    GAMESERVICES().objectInfo = &GUIOBJECTINFO();
    BUILDMODESERVICES().tradeShopInfo = &GUITRADESHOPINFO();
}

// Build mode: the undo stack and the terraforming that the terrain, the park
// objects and the economy reach through their links, and the build system.
void InstallBuildModeServices()
{
    ParkServices& park = PARKSERVICES();
    park.undo = &UNDOSYSTEM();
    park.terraform = &TERRAFORMSYSTEM();
    park.build = &BUILDSYSTEM();
    BUILDMODESERVICES().fenceTools = &BUILDTOOLS();
    // The planned length the object information header prices: one for the program's life.
    BUILDMODESERVICES().quantity = &ObjectInfoCostLength::Instance();
    static BuildModeInput input;
    GAMESERVICES().buildTools = &input;
    // The ground under the pointer, the camera and the focus display of the object in hand.
    static BuildModeGraphics graphics;
    BUILDMODESERVICES().picks = &graphics;
    BUILDMODESERVICES().focus = &graphics;
    BUILDMODESERVICES().groundView = &graphics;
    InstallService(
        "BUILDSYSTEM", [] { return BUILDSYSTEM().Initialize(); }, nullptr);
    InstallService(
        "BUILDTOOLS", [] { return BUILDTOOLS().Initialize(); }, [] { BUILDTOOLS().Shutdown(); });
    InstallService(
        "TERRAFORMSYSTEM", [] { return TERRAFORMSYSTEM().Initialize(); },
        [] { TERRAFORMSYSTEM().Shutdown(); });
}

// The level editor's dialog registry: the park reaches its dialogs through it;
// "Init Dialogsystem." hands it the main window, and shutdown closes every
// slot in ascending order.
void InstallEditorServices(const Game& game)
{
    PARKSERVICES().dialogs = &DIALOGSYSTEM();
    InstallService(
        "DIALOGSYSTEM",
        [&game] {
            DialogSystem& dialogs = DIALOGSYSTEM();
            dialogs.SetParentWindow(game.GetHandle());
            dialogs.SetInstance(nullptr);
            InitCommonControls();
            return true;
        },
        [] {
            for (uint32_t slot = 0; slot < DialogSystem::kSlotCount; ++slot)
            {
                DIALOGSYSTEM().CloseIfOpen(slot);
            }
        });
}

// The quest system, which park objects and the user manager reach through
// their link; in developer mode quest files are looked up afresh each time.
// Mission commands reach the level lists and the game through the missions.
void InstallQuestServices(Game& game)
{
    PARKSERVICES().quests = &QUESTSYSTEM();
    static GameMissions missions(game);
    QUESTSERVICES().missions = &missions;
    InstallService(
        "QUESTSYSTEM",
        [&game] { return QUESTSYSTEM().Initialize(game.m_initPathList, game.IsDeveloperMode()); },
        [] { QUESTSYSTEM().Release(); });
    // The game's quest classes, callbacks and GUI hooks.
    InstallService(
        "APPQUESTSYSTEM", [] { return APPQUESTSYSTEM().Initialize(); }, nullptr);
}

// The services of the areas built so far.
// The login screen's fields, filled from the settings file before the screen loads.
void InstallLoginFields()
{
    GAMESERVICES().setLoginUserName = [](const WString& name) {
        GUILOGIN().SetStoredUserName(WideToNarrow(name));
    };
    GAMESERVICES().setLoginPassword = [](const WString& password) {
        GUILOGIN().SetStoredPassword(WideToNarrow(password));
    };
}

void InstallServices(Game& game, OptionTargets& targets, RunDrivers& drivers)
{
    // A scripted run checks a saved park against the park its load leaves.
    LOADSAVE().KeepStoredObjectsDigest(drivers.IsPlaying());
    game.SetTimeCountedInFrames(drivers.CountsTimeInFrames());
    // The GUI's hooks into the application come before any widget: without
    // them no layout table is found and every screen stays empty.
    InstallService(
        "GUIINTERFACES",
        [] {
            gui::GUIAPPLICATION();
            return true;
        },
        nullptr);
    FrameServices& frame = FRAMESERVICES();
    OPTIONS().SetTargets(&targets);
    // The data service's records become game objects, which hold typed values.
    DATA().SetObjectFactory(&GameObject::MakeRecordObject);
    GAMESERVICES().drawGui = [] {
        if (gui::Manager* manager = gui::Manager::Find())
        {
            manager->Draw();
        }
    };
    frame.guiStateReset = [] {
        if (gui::Manager* manager = gui::Manager::Find())
        {
            manager->EndModal();
        }
    };
    frame.loadBar = []() -> LoadBarLink* {
        gui::Manager* manager = gui::Manager::Find();
        return manager ? manager->GetLoadBar() : nullptr;
    };
    frame.videoPlayer = &CVIDEOSYSTEM();
    frame.readDataList = ReadDataRecordList;
    frame.quitQuestion = [] {
        return gui::GUIMANAGER().ShowMessageBox(u"captionexitgame", u"textquit", 8, 9, 10,
                                                u"save & exit", u"exit", u"cancel", u"global");
    };
    frame.guiWarning = [](std::u16string_view caption, std::u16string_view text) {
        LanguageImpl& language = LANGUAGE();
        const WString captionKey(caption);
        const WString textKey(text);
        gui::GUIMANAGER().ShowMessageBox(language.GetText(captionKey.c_str()),
                                         language.GetText(textKey.c_str()), 0, 11, 11);
    };
    frame.pauseAudio = [](bool pause) { AUDIOSYSTEM().PauseOutput(pause); };

    InstallService(
        "GUITEXTUREVIEW", [] { return gui::GUITEXTUREVIEW().Initialize(); }, nullptr);
    InstallService(
        "GUIMANAGER",
        [&game, &drivers] {
            gui::Manager& manager = gui::GUIMANAGER();
            manager.SetFullscreen(game.IsFullscreen());
            if (!manager.Initialize("Verdana", reinterpret_cast<uintptr_t>(game.GetHandle()),
                                    game.GetWidth(), game.GetHeight()))
            {
                return false;
            }
            manager.SetDebug(game.GetSettings().debug);
            // A headless run has nobody to click a modal box away, unless a
            // script plays: its boxes go to the log, and the frame goes on.
            manager.SetUnattended(NobodyAnswers(game, drivers));
            // Warnings, quest commands and the quest system's GUI hooks reach it.
            PARKSERVICES().gui = &manager;
            PARKSERVICES().console = &gui::GUICONSOLE();
            return true;
        },
        [] {
            PARKSERVICES().gui = nullptr;
            PARKSERVICES().console = nullptr;
            if (gui::Manager* manager = gui::Manager::Find())
            {
                manager->Shutdown();
            }
        });
    // The application's frame and message pump for the GUI's modal loops, and
    // the graphics' rebuild of a parent whose subordinates change.
    InstallService(
        "GUICALLBACKS",
        [&game, &drivers] {
            // The frames of modal loops are frames of the run's drivers too.
            gui::GUIMANAGER().SetApplicationCallbacks([&game] { return game.PumpMessage(); },
                                                      [&game, &drivers] {
                                                          game.Tick();
                                                          drivers.AfterFrame(game);
                                                          if (NobodyAnswers(game, drivers))
                                                          {
                                                              AnswerDialogsUnattended();
                                                          }
                                                      });
            GRAPHICSYSTEM().ListenToSubordination();
            return true;
        },
        nullptr);
    InstallService(
        "GUISCREENS",
        [&game] {
            gui::GUITOOLTIP().Init();
            // The start-up order sets the object panels to load on demand: their slots first.
            InstallObjectInfoPanels();
            const uint32_t role = game.GetNetworkRole();
            InitGui({game.GetStartState(), (role & Game::kRoleClient) != 0,
                     (role & Game::kRoleServer) != 0});
            PARKSERVICES().notices = &GUINOTICE();
            PARKSERVICES().mouseGestures = &GUIMOUSEGESTURES();
            PARKSERVICES().inventoryScreen = &GUIINVENTORY();
            QUESTSERVICES().shop = &GUISHOP();
            return true;
        },
        [] { ReleaseGameIcons(); });
    // Sounds of objects, actors, weather and message boxes, and the music's part of saves.
    static FunctionSection audioSection(
        [](XMLDocument& document, int32_t version) {
            return AUDIOSYSTEM().Load(document, version);
        },
        [](XMLDocument& document) {
            AUDIOSYSTEM().Save(document);
            return true;
        });
    InstallService(
        "AUDIOSYSTEM",
        [&game] {
            static GameAudio gameAudio;
            PARKSERVICES().audio = &AUDIOSYSTEM();
            PARKSERVICES().audioSection = &audioSection;
            GAMESERVICES().audio = &gameAudio;
            return AUDIOSYSTEM().Initialize(game.GetHandle());
        },
        [] {
            PARKSERVICES().audio = nullptr;
            PARKSERVICES().audioSection = nullptr;
            GAMESERVICES().audio = nullptr;
            AUDIOSYSTEM().Release();
        });
}

// The front-end screens: the notice pop-up and the instruction panel as the
// park, the game and the quests reach them, and the application's quit.
void InstallScreenServices(Game& game)
{
    static QuestScreens questScreens;
    QUESTSERVICES().screens = &questScreens;
    // The build category bar, made by the GUI start-up; the panels reach it as a link.
    SCREENSERVICES().screens["GUIFRONTENDBUILDOPTIONS"] = [] {
        GuiFrontendBuildoptions& bar = GUIFRONTENDBUILDOPTIONS();
        PANELSERVICES().categoryBar = &bar;
        return &bar;
    };
    GAMESERVICES().showNotice = [](std::string_view key) {
        GUINOTICE().ShowNotice(NoticeData(key));
    };
    // One argument fills the text's placeholder; two fill the first two.
    GAMESERVICES().showNoticeWith = [](std::string_view key, const WStringList& arguments) {
        NoticeData notice(key);
        if (arguments.size() >= 2)
        {
            ShowNoticeWithValues(GUINOTICE(), notice, arguments[0], arguments[1]);
            return;
        }
        if (!arguments.empty())
        {
            notice.parameter = arguments.front();
        }
        GUINOTICE().ShowNotice(notice);
    };
    SCREENSERVICES().quitDialog = [&game](bool ask, bool restart, bool save) {
        game.QuitDialog(ask, restart, save);
    };
}

// The screens and the GUI as the game's states and input actions reach them.
void InstallGameScreens()
{
    static GameScreens screens;
    static GameInputGui inputGui;
    GAMESERVICES().screens = &screens;
    GAMESERVICES().inputGui = &inputGui;
}

// The inventory and the shop as the front end reaches them: created on first use.
void InstallTradeScreens()
{
    SCREENSERVICES().screens["GUIINVENTORY"] = [] { return &GUIINVENTORY(); };
    SCREENSERVICES().screens["GUISHOP"] = [] { return &GUISHOP(); };
    // The park lists the front menu toggles, and the news list.
    SCREENSERVICES().screens["GUIANIMALLIST"] = [] { return &GUIANIMALLIST(); };
    SCREENSERVICES().screens["GUIFACILITYLIST"] = [] { return &GUIFACILITYLIST(); };
    SCREENSERVICES().screens["GUIPLANTLIST"] = [] { return &GUIPLANTLIST(); };
    SCREENSERVICES().screens["GUIVISITORLIST"] = [] { return &GUIVISITORLIST(); };
    SCREENSERVICES().screens["GUINEWSLIST"] = [] { return &GUINEWSLIST(); };
    SCREENSERVICES().getInventoryMode = [] { return GUIINVENTORY().GetMode(); };
    SCREENSERVICES().closeShop = [](int32_t how) { GUISHOP().Close(how != 0); };
    SCREENSERVICES().resetInventorySelection = [] { GUIINVENTORY().ClearSelection(); };
    // The talk command opens a trader's shop for the avatar: the customer is the shop's key.
    struct ShopForPanels final : ShopLink
    {
        void Open(uint32_t objectId, uint32_t avatarId) override
        {
            GUISHOP().Open(objectId, static_cast<int32_t>(avatarId));
        }
    };
    static ShopForPanels shopForPanels;
    PANELSERVICES().shop = &shopForPanels;
    // The status windows ask the animal list, which is made when first asked.
    struct AnimalListForPanels final : GuiAnimalListLink
    {
        uint32_t GetSelectedAnimalId() const override
        {
            return GUIANIMALLIST().GetSelectedAnimalId();
        }
        void HideList() override { GUIANIMALLIST().HideList(); }
    };
    static AnimalListForPanels animalListForPanels;
    PANELSERVICES().animalList = &animalListForPanels;
    // The staff list the front menu toggles, the goods and upgrades panels the pie menu opens,
    // and the object panels following the park's selection.
    SCREENSERVICES().screens["GUISTAFFLIST"] = [] { return &GUISTAFFLIST(); };
    SCREENSERVICES().screens["GUIGOODS"] = [] { return &GUIGOODS(); };
    SCREENSERVICES().screens["GUIUPGRADES"] = [] { return &GUIUPGRADES(); };
    PanelSelectionHooks::Install();
    // The input actions and the screens select through the object actions.
    static ObjectSelection objectSelection;
    GAMESERVICES().selection = &objectSelection;
    static GamePicking picking;
    GAMESERVICES().picking = &picking;
    SCREENSERVICES().selectAnimal = [](uint32_t id) { GUIANIMALLIST().SelectPickedAnimal(id); };
    GAMESERVICES().refreshAnimalList = [] { GUIANIMALLIST().Refresh(); };
}

// The online roles: the client's session, or the location service with the login service it
// hosts, whose accounts live in the user's data folder under "server".
void InstallOnlineServices(Game& game)
{
    // The game's states, its selection, the login screen and the active user as the online
    // managers reach them.
    struct OnlineLinks final : OnlineGameLink, GuiLoginLink, ActiveUserLink
    {
        explicit OnlineLinks(Game& game) : game(game) {}
        String GetCurrentStateName() const override { return game.GetCurrentStateName(); }
        void SetLocationState(std::string_view name) override
        {
            WString location;
            game.GetCurrentLocation(location);
            game.SetLocationState(location, u"", name, false);
        }
        void Deselect() override
        {
            if (ObjectSelectionLink* selection = GAMESERVICES().selection)
            {
                selection->Deselect(true);
            }
        }
        void ShowLogin() override { GUILOGIN().Show(); }
        void SetActiveUserId(uint32_t userId) override { USERMANAGER().SetActiveUserId(userId); }
        Game& game;
    };
    static OnlineLinks links(game);
    ONLINESERVICES().game = &links;
    ONLINESERVICES().login = &links;
    ONLINESERVICES().users = &links;
    static EnvironmentScenery scenery;
    ONLINESERVICES().scenery = &scenery;
    // The chat window shows the lines of other users once the client's start-up made it.
    SCREENSERVICES().screens["GUICHAT"] = [] {
        GUIChat& chat = GUICHAT();
        CLIENTCONNECTIONMANAGER().SetChatSession(&chat);
        return &chat;
    };
    SCREENSERVICES().clientConnection = &CLIENTCONNECTIONMANAGER();
    InstallService(
        "CLIENTCONNECTION",
        [] {
            CLIENTCONNECTIONMANAGER().SetLocationEntry(&CLIENTLOCATIONMANAGER());
            PARKSERVICES().client = &CLIENTLOCATIONMANAGER();
            return CLIENTCONNECTIONMANAGER().Initialize();
        },
        [] {
            CLIENTCONNECTIONMANAGER().Shutdown();
            PARKSERVICES().client = nullptr;
        });
    static std::unique_ptr<ServiceHost> host;
    InstallService(
        "LOCATIONSERVICECONNECTION",
        [] {
            AccountBook accounts;
            const std::filesystem::path folder(platform::ToHostPath(GetAppDataFolder()));
            if (!accounts.Load(folder / "server" / "accounts"))
            {
                // The host reads the console log first: why nobody can log in belongs there.
                StartupLog(__LINE__).Console("No player can log in: #", accounts.GetRefusal());
            }
            host = std::make_unique<ServiceHost>(std::move(accounts));
            LocationServiceConnectionManager& service = LOCATIONSERVICECONNECTIONMANAGER();
            service.SetObjectService(host.get());
            service.SetLocationEntry(&LOCATIONSERVICELOCATIONMANAGER());
            PARKSERVICES().locationService = &LOCATIONSERVICELOCATIONMANAGER();
            if (!service.Initialize())
            {
                return false;
            }
            const uint32_t address =
                winsock::inet_addr(service.GetObjectServiceAddressText().c_str());
            host->Attach(*service.GetConnection(), address, service.GetObjectServicePort());
            // The port the host listens on, for the client's "netserverport".
            StartupLog(__LINE__).Console("LocationService listens on #",
                                         service.GetObjectServiceAddressText() + ":" +
                                             ToString(service.GetObjectServicePort()));
            // The location-service state connects the object service once its location loaded.
            return true;
        },
        [] {
            LOCATIONSERVICECONNECTIONMANAGER().Disconnect();
            LOCATIONSERVICECONNECTIONMANAGER().SetObjectService(nullptr);
            PARKSERVICES().locationService = nullptr;
            host.reset();
        });
}

// The in-game panels and the trade shop in their start-up and hide slots, the
// shop as the panels reach it, and the radar map as the quest commands make it.
void InstallPanelServices()
{
    struct RadarMapForQuests final : QuestPanelsLink
    {
        void EnsureRadarMap() override { GUIRADARMAP(); }
    };
    static RadarMapForQuests radarMapForQuests;
    QUESTSERVICES().panels = &radarMapForQuests;
    // The trade-shop bar is made on first use, once the GUI runs: made here, it would outlive
    // the textures of its layout at shutdown.
    struct TradeShopForPanels final : TradeShopLink
    {
        // Asking does not make the bar: one not made yet is in no shop mode.
        bool IsShopMode() const override
        {
            return Singleton<GuiTradeShop>::Exists() && GUITRADESHOP().IsShopMode();
        }
        void SelectShop(const WString& category) override { GUITRADESHOP().SelectShop(category); }
        void LeaveTradeShopMode() override { GUITRADESHOP().LeaveTradeShopMode(); }
    };
    static TradeShopForPanels tradeShop;
    PANELSERVICES().tradeShop = &tradeShop;
    auto& slots = SCREENSERVICES().screens;
    // The park states show the trade-shop bar by its class name.
    slots["GUITRADESHOP"] = [] { return &GUITRADESHOP(); };
    slots["GUIFRONTMENU"] = [] { return &GUIFRONTMENU(); };
    slots["GUIFRONTMENUBUILDOPTIONS"] = [] { return &GUIFRONTMENUBUILDOPTIONS(); };
    slots["GUIFRONTMENUINVENTORY"] = [] { return &GUIFRONTMENUINVENTORY(); };
    slots["GUIACHIEVEMENTMENU"] = [] { return &GUIACHIEVEMENTMENU(); };
    slots["GUIRADARMAP"] = [] { return &GUIRADARMAP(); };
    slots["GUIUSERMANAGER"] = [] { return &GUIUSERMANAGER(); };
    slots["GUICAMPAIGNMENU"] = [] { return &GUICAMPAIGNMENU(); };
    SCREENSERVICES().refreshFrontMenuInventory = [] {
        GUIFRONTMENUINVENTORY().UpdateActiveStates();
    };
}

// The build menu and its item-grid sub-menu in their start-up and hide slots; the panels
// and bars reach the menu as their build-menu link once it is made.
void InstallBuildMenu()
{
    auto& slots = SCREENSERVICES().screens;
    slots["GUIBUILDOPTIONS"] = [] {
        GuiBuildoptions& menu = GUIBUILDOPTIONS();
        PANELSERVICES().buildMenu = &menu;
        return &menu;
    };
    slots["GUIBUILDOPTIONSSUB"] = [] { return &GUIBUILDOPTIONSSUB(); };
    GAMESERVICES().refreshBuildMenu = [] { GUIBUILDOPTIONS().ReselectAfterChange(true); };
    // The quest command that hides build categories has the build menu list its categories again.
    SCREENSERVICES().refreshBuildCategories = GAMESERVICES().refreshBuildMenu;
    slots["GUICUSTOMIZE"] = [] { return &GUICUSTOMIZE(); };
    // The colour panel that the customise and inventory screens show and hide.
    slots["GUICOLORSETTING"] = [] { return &GUICOLORSETTING(); };
    SCREENSERVICES().openCustomize = [] { GUICUSTOMIZE().Open(); };
}

// The object panels: the pie menu and the command panel, created on first use
// through their slots, with the game's own orders behind their command items.
// The pie menu's connector is drawn after the scene, before the GUI.
void InstallPanels()
{
    static GameOrders orders;
    GameOrdersLink::Install(&orders);
    // Build mode stamps an object through the build menu and runs the add-rail order itself.
    static BuildMenuStamp stamp;
    BUILDMODESERVICES().buildMenu = &stamp;
    static PieMenuAddRailOrder addRail;
    BUILDMODESERVICES().pieMenu = &addRail;
    SCREENSERVICES().screens["GUIPIEMENU"] = []() -> GuiAppContainer* { return &GUIPIEMENU(); };
    SCREENSERVICES().screens["GUICOMMAND"] = []() -> GuiAppContainer* { return &GUICOMMAND(); };
    GAMESERVICES().placePieMenu = [](NiCamera& /*camera*/) {
        if (Singleton<GuiPieMenu>::Exists())
        {
            GUIPIEMENU().DrawConnector();
        }
    };
}

// The head-up bars, the options screen and the staff skills panel: the deposit
// bar refreshed by the economy, the front-end bar keeping the save name, the
// online bar, and the game's session behind their saves, loads and restarts.
void InstallHeadUpBars(Game& game)
{
    struct GameSession final : GameSessionLink
    {
        explicit GameSession(Game& running) : game(running) {}
        SaveOutcome SaveGame(WString& name) override { return game.SaveGameWithOutcome(name); }
        WString GetSaveFolder() const override
        {
            return game.m_savePathList.empty() ? WString() : game.m_savePathList.front();
        }
        bool SaveLocation(const WString& folder, const WString& name) override
        {
            return LOADSAVE().SaveLocation(folder, name, true);
        }
        void StoreSavedLocation(const WString& path) override { game.StoreSavedLocation(path); }
        void SetLocationState(std::string_view state, const WString& location) override
        {
            game.SetLocationState(location, WString(), state, false);
        }
        int32_t RestartLevel(const String& fileName) override
        {
            StartSettings settings;
            LEVELSETTINGS().GetOptions(settings.options);
            LevelLists& lists = LEVELLISTS();
            if (lists.IsCampaignMission(fileName))
            {
                return lists.StartCampaignMission(fileName, settings);
            }
            return lists.FreeMaps().Find(fileName) ? lists.StartFreeGameMap(fileName, settings)
                                                   : LevelLists::kNotStarted;
        }
        void TakeScreenshot() override { SCREENSHOTHANDLER().TakeScreenshot(); }
        bool IsScreenshotWriterIdle() override
        {
            const ScreenshotWriterLink* link = GRAPHICSYSTEM().GetServiceSlots().screenshots;
            ScreenshotWriter* writer = link ? link->GetWriter() : nullptr;
            return !writer || writer->IsWriteDone();
        }
        Game& game;
    };
    static GameSession session(game);
    PANELSERVICES().gameSession = &session;
    auto& slots = SCREENSERVICES().screens;
    slots["GUIDEPOSIT"] = [] {
        GuiDeposit& deposit = GUIDEPOSIT();
        PARKSERVICES().deposit = &deposit;
        return &deposit;
    };
    slots["GUIFRONTEND"] = [] { return &GUIFRONTEND(); };
    slots["GUIINGAMEOPTIONS"] = [] { return &GUIINGAMEOPTIONS(); };
    slots["GUIFRONTMENUMMO"] = [] { return &GUIFRONTMENUMMO(); };
    slots["GUISKILLS"] = [] { return &GUISKILLS(); };
    SCREENSERVICES().setFrontEndSaveName = [](const WString& saveName) {
        GUIFRONTEND().currentSaveName = saveName;
    };
    // The save dialog offers the front end's current save name.
    GAMESERVICES().parkName = [] { return GUIFRONTEND().currentSaveName; };
}

// The status panels in their start-up and hide slots; the need status
// follows the avatar from the entry into a location state to its exit.
void InstallStatusPanels()
{
    auto& slots = SCREENSERVICES().screens;
    slots["GUINEWSMENU"] = [] { return &GUINEWSMENU(); };
    slots["GUINEEDSTATUS"] = [] { return &GUINEEDSTATUS(); };
    slots["GUIAVATARSTATUS"] = [] { return &GUIAVATARSTATUS(); };
    slots["GUIANIMALSTATUS"] = [] { return &GUIANIMALSTATUS(); };
    slots["GUIAVATARSTATUSQUESTLIST"] = [] { return &GUIAVATARSTATUSQUESTLIST(); };
    slots["GUIHELPMENU"] = [] { return &GUIHELPMENU(); };
    // The object information panel keeps a shown help screen on the object it displays.
    SCREENSERVICES().showHelpObject = [](const GameObject* object) {
        if (object)
        {
            GUIHELPMENU().ShowObject(*object);
        }
    };
    slots["GUISTATISTICS"] = [] {
        GuiStatistics& statistics = GUISTATISTICS();
        PANELSERVICES().statistics = &statistics;
        return &statistics;
    };
    QUESTSERVICES().questList = &GUIAVATARSTATUSQUESTLIST();
    GAMESERVICES().refreshQuestList = [] { GUIAVATARSTATUSQUESTLIST().RebuildList(); };
    GAMESERVICES().locationStateEntered = [] { GUINEEDSTATUS().StartWatching(); };
    GAMESERVICES().locationStateLeft = [] { GUINEEDSTATUS().StopWatching(); };
}

// The game's object-browser screen on the developer windows.
class DeveloperBrowsers final : public DeveloperBrowserLink
{
public:
    bool IsFolderBrowserShownAtOnce() const override
    {
        return gui::GUIBROWSERFOLDER().IsShownAtOnce();
    }
    WString GetCurrentFolder() const override { return gui::GUIBROWSEROBJECT().GetFolder(); }
    WString GetSelectedFolder() const override
    {
        return gui::GUIBROWSERFOLDER().GetSelectedFolder();
    }
    void SelectFolderOf(uint32_t objectId) override
    {
        gui::GUIBROWSERFOLDER().SelectFolderOfObject(objectId);
    }
    void ClearFolderSelection() override { gui::GUIBROWSERFOLDER().ClearSelection(); }
    bool IsObjectBrowserInitialised() const override { return gui::GUIBROWSEROBJECT().IsBuilt(); }
    bool IsObjectBrowserVisible() const override { return gui::GUIBROWSEROBJECT().IsVisible(); }
    WString GetSelectedRowText() const override
    {
        const gui::Button* row = gui::GUIBROWSEROBJECT().GetSelectedRow();
        return row ? row->GetName() : WString();
    }
    void SelectObject(uint32_t objectId) override
    {
        gui::GUIBROWSEROBJECT().SelectObjectById(objectId);
    }
    void ClearObjectList() override { gui::GUIBROWSEROBJECT().ClearFolder(); }
    // Setting the folder drops the selected row and rebuilds now when the
    // browser is visible, at its next show otherwise.
    void SetObjectFolder(const WString& folder) override
    {
        gui::GUIBROWSEROBJECT().SetFolder(folder);
    }
    void ResetSelectedRow() override
    {
        gui::GUIBROWSEROBJECT().SetFolder(gui::GUIBROWSEROBJECT().GetFolder());
    }
    void MarkObjectListForRebuild() override { ResetSelectedRow(); }
    bool IsEditorVisible() const override { return gui::GUIEDITOBJECT().IsVisible(); }
    uint32_t GetEditorPickedObject() const override
    {
        const gui::EditObject& editor = gui::GUIEDITOBJECT();
        return editor.HasObject() ? editor.GetObjectId() : 0;
    }
    void SetEditedObject(uint32_t objectId) override
    {
        gui::GUIEDITOBJECT().SetObjectById(objectId);
    }
    void ClearEditor(bool) override { gui::GUIEDITOBJECT().ClearObject(); }
};

// The developer windows, started after the GUI manager and toggled together
// by the game; the performance statistics: started after the developer
// windows, told of device resets, and writing their reports into the log
// folder at shutdown.
void InstallDeveloperTools()
{
    InstallService(
        "PERFORMANCESTATISTICS", [] { return PERFORMANCESTATISTICS().Initialize(); },
        [] { PERFORMANCESTATISTICS().Release(); },
        [](bool before) {
            if (before)
            {
                PERFORMANCESTATISTICS().OnDeviceLost();
            }
            else
            {
                PERFORMANCESTATISTICS().OnDeviceReset();
            }
            return true;
        });
    InstallService(
        "GUIBROWSERFOLDER", [] { return gui::GUIBROWSERFOLDER().Create(); }, nullptr);
    InstallService(
        "GUIBROWSEROBJECT", [] { return gui::GUIBROWSEROBJECT().Create(); }, nullptr);
    InstallService(
        "GUIEDITOBJECT", [] { return gui::GUIEDITOBJECT().Create(); }, nullptr);
    DEVTOOLSERVICES().editor = &gui::GUIEDITOBJECT();
    static DeveloperWindows windows;
    FRAMESERVICES().developerTools = &windows;
    static DeveloperBrowsers browsers;
    SCREENSERVICES().developerBrowser = &browsers;
    // The object browser follows the park's selection.
    GAMESERVICES().objectBrowser = &GUIAPPOBJECTBROWSER();
    // The debug, performance-test and DS editor states.
    static DeveloperStates states;
    GAMESERVICES().developer = &states;
    FRAMESERVICES().writeReports = [](const WString& folder, bool memory) {
        CPerformanceStatistics& statistics = PERFORMANCESTATISTICS();
        WString status;
        statistics.Update(status);
        statistics.DumpStatistics(folder + u"statistics.log");
        if (memory)
        {
            statistics.DumpMemory(folder + u"memory.log");
        }
    };
}

// The developer actions' switches and passes of the running graphics, over
// the program's post-processing and water surface.
void InstallDeveloperGraphics(ProgramParts& parts)
{
    static DeveloperGraphics graphics(&parts.post, &parts.water);
    GAMESERVICES().developerGraphics = &graphics;
}

// The developer tools' world, the client's timed session work and the session recording of
// the role's connection.
void InstallDeveloperOnlineLinks(const Game& game)
{
    static GameDeveloperWorld world;
    GAMESERVICES().developerWorld = &world;
    static GameClientConnection client;
    GAMESERVICES().clientConnection = &client;
    static const GameNetRecording recording(game, [] {
        return GameNetRecording::Connections{CLIENTCONNECTIONMANAGER().GetConnection(),
                                             LOCATIONSERVICECONNECTIONMANAGER().GetConnection()};
    });
    GAMESERVICES().openNetRecording = [](const WString& path, bool replay) {
        recording.Open(path, replay);
    };
}

// The developer actions' music on the audio system, and the level shot's
// cameras and display settings on the graphics core.
void InstallMusicAndLevelShot()
{
    static GameMusic music;
    static GameLevelShot levelShot;
    GAMESERVICES().music = &music;
    GAMESERVICES().levelShot = &levelShot;
}

int RunGame()
{
    // The instance handle: a token of this process, read by the window.
    static int instance = 0;
    Window::s_instance = &instance;
    std::unique_ptr<Game> game = std::make_unique<Game>();
    NiMainLibrary::Register();
    NiCollisionLibrary::Register();
    NiAnimationLibrary::Register();
    NiParticleLibrary::Register();
    NiDX9Renderer::RegisterLibrary();
    NiD3DShaderModule::RegisterLibrary();
    NSBShaderLibModule::Register();
    NiD3DXEffectShaderLibModule::Register();
    InstallEngineErrorLog();
    auto parts = std::make_unique<ProgramParts>();
    InstallGraphicsServices(*game, *parts);
    InstallEnvironmentServices(*parts);
    InstallWorldServices(*game);
    InstallTerrainClock();
    InstallActorServices();
    InstallGameServices(*game);
    InstallCameraControl();
    InstallEconomyServices(*game);
    InstallBuildModeServices();
    InstallQuestServices(*game);
    InstallLoginFields();
    InstallEditorServices(*game);
    InstallCustomizerPreview();
    InstallServices(*game, parts->targets, parts->drivers);
    InstallScreenServices(*game);
    InstallGameScreens();
    InstallTradeScreens();
    InstallOnlineServices(*game);
    InstallPanelServices();
    InstallPanels();
    InstallHeadUpBars(*game);
    InstallStatusPanels();
    InstallBuildMenu();
    InstallDeveloperTools();
    InstallDeveloperGraphics(*parts);
    InstallDeveloperOnlineLinks(*game);
    InstallMusicAndLevelShot();
    SystemCheck systemCheck(*game, [] { return NiDX9Renderer::GetAdapterInfo(); });
    systemCheck.audioFolders = [](const WString& folder) { AUDIOSYSTEM().AddAudioFolder(folder); };
    systemCheck.graphicsSettings = [](const GraphicsStartupSettings& graphics) {
        GRAPHICSETTINGS().Apply(graphics);
        // The terrain simulates water once the graphics are configured; until
        // then it refuses to be made.
        TERRAIN().SetWaterOn(true);
        TERRAIN().SetWaterUnavailable(false);
    };
    FRAMESERVICES().startupConfig = &systemCheck;
    // A quit during start-up (the window closed while loading) ends the run before its loop;
    // a start-up that fails otherwise (a second start among them) ends it as failed.
    const bool started = game->Initialize();
    const bool startupFailed = !started && !game->HasQuit();
    if (started && game->BeginRunning())
    {
        while (game->IsRunning())
        {
            if (!game->PumpMessage())
            {
                game->Tick();
                parts->drivers.AfterFrame(*game);
            }
        }
        ReleaseCapture();
    }
    game->Shutdown();
    const bool scriptFailed = parts->drivers.HasFailed();
    PARKSERVICES() = ParkServices();
    QUESTSERVICES() = QuestServices();
    game.reset();
    OPTIONS().SetTargets(nullptr);
    GRAPHICSYSTEM().SetServiceSlots(GraphicServiceSlots());
    TERRAIN().SetGroundServices(nullptr, nullptr);
    COLLISIONSYSTEM().SetGroundSurfaces(nullptr);
    EXTERIORAREA().SetGroundSource(nullptr);
    // The developer graphics point into the parts freed next; the other links
    // and hooks hold the game or services destroyed below.
    GAMESERVICES() = GameServices();
    parts.reset();
    FRAMESERVICES() = FrameServices();
    InstalledServices().clear();
    SingletonRegistry::Instance().DestroyAll();
    return scriptFailed || startupFailed ? 1 : 0;
}
} // namespace

int main()
{
    try
    {
        return RunGame();
    }
    catch (const std::bad_alloc& exception)
    {
        OutputDebugStringW(u"bad stuff happened!");
        OutputDebugStringA(exception.what());
        MessageBoxA(nullptr, exception.what(), "bad alloc exception raised", MB_ICONERROR);
    }
    catch (const std::exception& exception)
    {
        OutputDebugStringW(u"bad stuff happened!\n");
        OutputDebugStringA(exception.what());
        MessageBoxA(nullptr, exception.what(), "exception raised.", MB_ICONERROR);
    }
    catch (...)
    {
        OutputDebugStringW(u"bad stuff happened!\n");
        MessageBoxW(nullptr, u"unknown exception occured, programm is terminated. sorry :<",
                    u"unknown exception raised.", MB_ICONERROR);
    }
    return 0;
}
