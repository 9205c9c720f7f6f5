// The program entry and the composition root: it makes the Game, installs
// the services of the built areas in the links of the lower layers, runs the
// start-up order, the main loop and the shutdown. The command line is not read.
#include "actors/ActorInstaller.h"
#include "ai/AIInstaller.h"
#include "ai/collision/CollisionSystemImpl.h"
#include "ai/terrain/TerrainImpl.h"
#include "app/EngineErrorLog.h"
#include "app/FrameServices.h"
#include "app/options/DataRecordList.h"
#include "app/options/OptionTargets.h"
#include "app/options/Options.h"
#include "app/script/InputScript.h"
#include "app/script/RunHarness.h"
#include "app/services/ServiceInstaller.h"
#include "app/window/SystemCheck.h"
#include "audio/AudioSystem.h"
#include "buildmode/BuildModeInstaller.h"
#include "buildmode/BuildModeParts.h"
#include "controllers/AppAI.h"
#include "core/LanguageImpl.h"
#include "core/Singleton.h"
#include "core/SingletonRegistry.h"
#include "core/records/DataImpl.h"
#include "devtools/DevToolsInstaller.h"
#include "economy/EconomyInstaller.h"
#include "economy/MessageSystem.h"
#include "economy/Statistic.h"
#include "editor/DialogSystem.h"
#include "editor/EditorInstaller.h"
#include "engine/animation/NiAnimationLibrary.h"
#include "engine/collision/NiCollisionLibrary.h"
#include "engine/main/object/NiMainLibrary.h"
#include "engine/particle/NiParticleLibrary.h"
#include "engine/renderer/NiDX9Renderer.h"
#include "engine/renderer/shaderdesc/NiD3DShaderModule.h"
#include "engine/shaders/effects/NiD3DXEffectShaderLibModule.h"
#include "engine/shaders/nsb/NSBShaderLibModule.h"
#include "environment/CLensFlareImpl.h"
#include "environment/EffectOptionTargets.h"
#include "environment/EnvironmentInstaller.h"
#include "environment/PostProcessSettings.h"
#include "environment/SkyWaterOptionTargets.h"
#include "environment/grass/GrassFactory.h"
#include "environment/ground/CExteriorAreaImpl.h"
#include "environment/ground/GroundExteriorSource.h"
#include "environment/ground/GroundOptionTargets.h"
#include "environment/ground/GroundSurfaceManager.h"
#include "environment/ground/GroundViewer.h"
#include "environment/water/CausticsFlipBook.h"
#include "environment/water/DeepSeaBubbles.h"
#include "environment/water/DeepSeaVolumes.h"
#include "environment/water/WaterSurface.h"
#include "environment/weather/CWeatherSystemImpl.h"
#include "game/Game.h"
#include "game/GameInstaller.h"
#include "game/ScriptGameValues.h"
#include "game/level/LoadSaveImpl.h"
#include "game/links/GameAudio.h"
#include "game/links/GameServices.h"
#include "graphicobjects/GraphicObjectsInstaller.h"
#include "graphicobjects/data/GraphicData.h"
#include "graphics/GraphicsInstaller.h"
#include "graphics/batch/BatchRenderer.h"
#include "graphics/effects/PostProcessingService.h"
#include "graphics/focus/CFocusSystemImpl.h"
#include "graphics/focus/HighlightVisualisation.h"
#include "graphics/scene/CameraSystem.h"
#include "graphics/scene/LightSystem.h"
#include "graphics/scene/PlantSystemService.h"
#include "graphics/screenshot/ScreenshotService.h"
#include "graphics/shadow/DepthMap.h"
#include "graphics/shadow/ShadowMapping.h"
#include "graphics/system/GraphicOptionTargets.h"
#include "graphics/system/GraphicSettings.h"
#include "graphics/system/GraphicSystemImpl.h"
#include "graphics/water/MirrorWater.h"
#include "gui/GuiApplicationWin.h"
#include "gui/GuiInstaller.h"
#include "gui/GuiTextureView.h"
#include "gui/Manager.h"
#include "gui/ScriptWidgets.h"
#include "gui/dialogs/Console.h"
#include "gui/widgets/LoadBar.h"
#include "gui/widgets/ToolTip.h"
#include "objects/GameObject.h"
#include "objects/world/PlantSystem.h"
#include "online/OnlineInstaller.h"
#include "panels/PanelInstaller.h"
#include "park/ParkServices.h"
#include "park/online/FunctionSection.h"
#include "park/ui/GuiManager.h"
#include "parkdata/ParkDataInstaller.h"
#include "platform/win32/DebugOutput.h"
#include "platform/win32/MessageBox.h"
#include "platform/window/HostWindow.h"
#include "quest/QuestInstaller.h"
#include "quest/QuestServices.h"
#include "screens/GameIcons.h"
#include "screens/ScreenInstaller.h"
#include "screens/ScreenSingleton.h"
#include "screens/frontend/GuiStartup.h"
#include "screens/widgets/GuiMouseGestures.h"
#include "tradescreens/TradeScreenInstaller.h"
#include "tradescreens/trade/GuiInventory.h"

#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <new>
#include <string>

namespace {

// Where applied options go that are not the graphic system's: the volumes
// to the audio system, the tooltip options to the GUI's tooltip; the values of
// services not built yet are kept here.
class ProgramOptionTargets final : public OptionTargets
{
public:
    explicit ProgramOptionTargets(AudioSystem& audio) : m_audio(audio) {}

    bool Set(OptionTarget target, double value) override
    {
        m_values[target] = value;
        switch (target)
        {
        case OptionTarget::MusicVolume:
            m_audio.SetMusicVolume(static_cast<uint32_t>(value));
            break;
        case OptionTarget::SoundVolume:
            m_audio.SetSoundVolume(static_cast<float>(value));
            break;
        case OptionTarget::SpeechVolume:
            m_audio.SetSpeechVolume(static_cast<float>(value));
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
    AudioSystem& m_audio;
    std::map<OptionTarget, double> m_values;
};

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
void AnswerDialogsUnattended(gui::Manager& manager)
{
    manager.SetUnattended(true);
    const std::vector<gui::Container*> modals = manager.GetModals();
    for (gui::Container* modal : modals)
    {
        modal->Hide();
    }
}

// The objects the composition root makes itself: the audio system, which it
// hands to the services that drive it, the graphic system, the graphic data
// registry, the option targets in their chain (graphics, sky and water,
// weather effects, ground, then the program's own), the water surface, the
// visible weather, the exterior area's ground source, the screenshot slot, the
// scene's cameras and lights, the focus display, the player's messages, the
// park statistics, the AI adapter, the editor's dialog registry and the run's
// drivers. They go before the services' singletons do.
struct ProgramParts
{
    AudioSystem& audio = Singleton<AudioSystem>::Instance();
    GraphicSystemImpl graphics;
    CameraSystem cameras;
    LightSystem lights;
    GraphicData graphicData;
    ProgramOptionTargets programTargets{audio};
    GroundOptionTargets groundTargets{GROUNDVIEWER(), &programTargets};
    WaterSurface water;
    CWeatherSystemImpl weather;
    EffectOptionTargets effectTargets{weather, LENSFLARE(), DEEP_SEA_BUBBLES(), DEEP_SEA_VOLUMES(),
                                      &groundTargets};
    SkyWaterOptionTargets skyWaterTargets{EXTERIORAREA(), &water, &effectTargets};
    GraphicOptionTargets targets{graphics, &skyWaterTargets};
    GroundExteriorSource groundExterior{GROUNDSURFACEMANAGER(), GROUNDVIEWER()};
    ScreenshotService screenshots;
    CFocusSystemImpl focus;
    MessageSystem messages;
    Statistic statistics;
    AppAI appAI;
    DialogSystem dialogs;
    GrassFactory grassFactory{TERRAIN(), GROUNDSURFACEMANAGER(), &SHADOWMAPPING()};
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
        slots.weather = &weather;
        slots.lensFlare = &LENSFLARE();
        slots.deepSeaBubbles = &DEEP_SEA_BUBBLES();
        slots.deepSeaVolumes = &DEEP_SEA_VOLUMES();
        slots.shadow = &SHADOWMAPPING();
        slots.mirror = &MIRRORWATER();
        slots.depth = &DEPTHMAP();
        slots.batching = &batches;
        slots.focus = &focus;
        slots.highlight = &HIGHLIGHTVISUALISATION();
        slots.post = &post;
        slots.plants = &plants;
        return slots;
    }
};

// The GUI's hooks into the application frame, the GUI manager under the run's
// drivers, the screens' start-up, and the audio system with its part of saves.
void InstallServices(Game& game, GraphicSystemImpl& graphics, OptionTargets& targets,
                     RunDrivers& drivers, AudioSystem& audio,
                     std::unique_ptr<gui::Manager>& guiManager)
{
    // A scripted run checks a saved park against the park its load leaves.
    LOADSAVE().KeepStoredObjectsDigest(drivers.IsPlaying());
    game.SetTimeCountedInFrames(drivers.CountsTimeInFrames());
    // The GUI's hooks into the application come before any widget: without
    // them no layout table is found and every screen stays empty.
    ServiceInstaller::Install(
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
    frame.readDataList = ReadDataRecordList;
    // Without a GUI to ask, the program exits as it does without a question.
    frame.quitQuestion = [] {
        GuiManager* boxes = PARKSERVICES().gui;
        return boxes ? boxes->ShowMessageBox(u"captionexitgame", u"textquit", 8, 9, 10,
                                             u"save & exit", u"exit", u"cancel", u"global")
                     : 9;
    };
    frame.guiWarning = [](std::u16string_view caption, std::u16string_view text) {
        LanguageImpl& language = LANGUAGE();
        const WString captionKey(caption);
        const WString textKey(text);
        if (GuiManager* boxes = PARKSERVICES().gui)
        {
            boxes->ShowMessageBox(language.GetText(captionKey.c_str()),
                                  language.GetText(textKey.c_str()), 0, 11, 11);
        }
    };
    frame.pauseAudio = [&audio](bool pause) { audio.PauseOutput(pause); };

    ServiceInstaller::Install(
        "GUITEXTUREVIEW", [] { return gui::GUITEXTUREVIEW().Initialize(); }, nullptr);
    ServiceInstaller::Install(
        "GUIMANAGER",
        [&game, &drivers, &guiManager] {
            guiManager = std::make_unique<gui::Manager>();
            gui::Manager& manager = *guiManager;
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
            PARKSERVICES().console = gui::Manager::GetConsole();
            ScreenInstaller::InstallNotices();
            return true;
        },
        [&guiManager] {
            PARKSERVICES().gui = nullptr;
            PARKSERVICES().console = nullptr;
            PARKSERVICES().notices = nullptr;
            if (guiManager)
            {
                guiManager->Shutdown();
            }
        });
    // The application's frame and message pump for the GUI's modal loops, and
    // the graphics' rebuild of a parent whose subordinates change.
    ServiceInstaller::Install(
        "GUICALLBACKS",
        [&game, &drivers, &guiManager, &graphics] {
            if (!guiManager)
            {
                return false;
            }
            // The frames of modal loops are frames of the run's drivers too.
            gui::Manager& manager = *guiManager;
            manager.SetApplicationCallbacks([&game] { return game.PumpMessage(); },
                                            [&game, &drivers, &manager] {
                                                game.Tick();
                                                drivers.AfterFrame(game);
                                                if (NobodyAnswers(game, drivers))
                                                {
                                                    AnswerDialogsUnattended(manager);
                                                }
                                            });
            graphics.ListenToSubordination();
            return true;
        },
        nullptr);
    ServiceInstaller::Install(
        "GUISCREENS",
        [&game] {
            gui::GUITOOLTIP().Init();
            // The start-up order sets the object panels to load on demand: their slots first.
            TradeScreenInstaller::InstallObjectInfoPanels();
            const uint32_t role = game.GetNetworkRole();
            InitGui({game.GetStartState(), (role & Game::kRoleClient) != 0,
                     (role & Game::kRoleServer) != 0});
            PARKSERVICES().mouseGestures = &ScreenSingleton<GuiMouseGestures>();
            PARKSERVICES().inventoryScreen = &ScreenSingleton<GuiInventory>();
            TradeScreenInstaller::InstallShop();
            return true;
        },
        [] { ReleaseGameIcons(); });
    // Sounds of objects, actors, weather and message boxes, and the music's part of saves.
    static FunctionSection audioSection(
        [&audio](XMLDocument& document, int32_t version) { return audio.Load(document, version); },
        [&audio](XMLDocument& document) {
            audio.Save(document);
            return true;
        });
    ServiceInstaller::Install(
        "AUDIOSYSTEM",
        [&game, &audio] {
            static GameAudio gameAudio(audio);
            PARKSERVICES().audio = &audio;
            PARKSERVICES().audioSection = &audioSection;
            GAMESERVICES().audio = &gameAudio;
            return audio.Initialize(game.GetHandle());
        },
        [&audio] {
            PARKSERVICES().audio = nullptr;
            PARKSERVICES().audioSection = nullptr;
            GAMESERVICES().audio = nullptr;
            audio.Release();
        });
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
    auto buildModeParts = std::make_unique<BuildModeParts>();
    // The focus display lies on the ground viewer's tiles, and the highlight outlines its objects.
    parts->focus.SetGroundViewer(&GROUNDVIEWER());
    HIGHLIGHTVISUALISATION().SetFocus(&parts->focus);
    PARKSERVICES().focus = &parts->focus;
    // Each layer installs its services into the park context and the frame; the order
    // is the one the program has always installed them in.
    GraphicsInstaller::Install(*game, parts->graphics, parts->Slots(), parts->cameras,
                               parts->lights, &EnvironmentInstaller::ApplyShaderVersions);
    EnvironmentInstaller::InstallPasses(parts->water);
    GameInstaller::InstallScene();
    GuiInstaller::InstallTextRenderer(*game);
    EnvironmentInstaller::Install(
        {parts->water, parts->grassFactory, parts->plants, parts->groundExterior, parts->weather});
    GameInstaller::InstallRadarMap();
    GuiInstaller::InstallStyle();
    GraphicObjectsInstaller::Install(*game, parts->graphicData);
    GameInstaller::InstallObjectCallbacks();
    AIInstaller::Install();
    ParkDataInstaller::Install();
    ActorInstaller::Install();
    GameInstaller::Install(*game, parts->appAI);
    EconomyInstaller::Install(*game, parts->messages, parts->statistics, parts->appAI);
    BuildModeInstaller::Install(*buildModeParts);
    GameInstaller::InstallBuildModeInput();
    QuestInstaller::Install(*game);
    GameInstaller::InstallMissions(*game);
    EditorInstaller::Install(*game, parts->dialogs);
    // Made when the GUI starts and gone after the services' singletons: the
    // screens' pictures hold rectangles of its pool until they are destroyed.
    std::unique_ptr<gui::Manager> guiManager;
    InstallServices(*game, parts->graphics, parts->targets, parts->drivers, parts->audio,
                    guiManager);
    ScreenInstaller::Install(*game);
    TradeScreenInstaller::Install();
    ScreenInstaller::InstallOnlineLinks(*game);
    OnlineInstaller::Install(buildModeParts->terraform);
    PanelInstaller::Install(*game);
    TradeScreenInstaller::InstallBuildMenu();
    DevToolsInstaller::Install();
    GameInstaller::InstallDeveloperActions(*game, parts->graphics, parts->post, parts->water,
                                           parts->audio);
    SystemCheck systemCheck(*game, [] { return NiDX9Renderer::GetAdapterInfo(); });
    systemCheck.audioFolders = [&audio = parts->audio](const WString& folder) {
        audio.AddAudioFolder(folder);
    };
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
    GraphicsInstaller::Release();
    const bool scriptFailed = parts->drivers.HasFailed();
    PARKSERVICES() = ParkServices();
    QUESTSERVICES() = QuestServices();
    game.reset();
    OPTIONS().SetTargets(nullptr);
    parts->graphics.SetServiceSlots(GraphicServiceSlots());
    TERRAIN().SetGroundServices(nullptr, nullptr);
    COLLISIONSYSTEM().SetGroundSurfaces(nullptr);
    EXTERIORAREA().SetGroundSource(nullptr);
    // The developer graphics point into the parts freed next; the other links
    // and hooks hold the game or services destroyed below.
    GAMESERVICES() = GameServices();
    HIGHLIGHTVISUALISATION().SetFocus(nullptr);
    parts.reset();
    FRAMESERVICES() = FrameServices();
    ServiceInstaller::ReleaseAll();
    buildModeParts.reset();
    SingletonRegistry::Instance().DestroyAll();
    guiManager.reset();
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
