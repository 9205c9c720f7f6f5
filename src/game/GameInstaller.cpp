#include "game/GameInstaller.h"

#include "app/FrameServices.h"
#include "app/services/ServiceInstaller.h"
#include "buildmode/BuildModeServices.h"
#include "controllers/AppAI.h"
#include "core/Singleton.h"
#include "core/StringConvert.h"
#include "engine/renderer/NiDX9Renderer.h"
#include "environment/AppGraphicData.h"
#include "environment/GraphicSystemData.h"
#include "environment/RadarMap.h"
#include "game/Game.h"
#include "game/camera/DirectCameraControl.h"
#include "game/camera/DirectCameraControllerImpl.h"
#include "game/input/BuildModeInput.h"
#include "game/input/ObjectAction.h"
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
#include "game/links/GameScene.h"
#include "game/links/GameServices.h"
#include "game/quests/AppQuestSystem.h"
#include "game/quests/GameMissions.h"
#include "game/recording/GameNetRecording.h"
#include "game/recording/RecordSystem.h"
#include "game/screenshots/GameLevelShot.h"
#include "game/screenshots/ScreenshotHandler.h"
#include "game/users/UserManager.h"
#include "online/OnlineServices.h"
#include "online/client/ClientConnectionManagerLink.h"
#include "online/locationservice/LocationServiceConnectionManager.h"
#include "park/ParkServices.h"
#include "park/online/PortalLink.h"
#include "parkdata/AppGameObject.h"
#include "quest/QuestServices.h"
#include "quest/QuestSystem.h"

#include <utility>

void GameInstaller::InstallScene()
{
    // The game states' cameras, ground viewer, indications, picking and icons.
    static GameScene scene;
    GAMESERVICES().scene = &scene;
}

void GameInstaller::InstallRadarMap()
{
    // The radar map draws the view area as the camera controller's mode asks.
    ServiceInstaller::Install(
        "RADARMAP",
        [] {
            RADARMAP().SetCameraModeQuery(
                [] { return PARKSERVICES().cameraController->IsFlying(); });
            GAMESERVICES().markOnRadarMap = [](uint32_t id) { RADARMAP().SetMarkedObject(id); };
            return RADARMAP().Initialize();
        },
        [] {
            GAMESERVICES().markOnRadarMap = nullptr;
            RADARMAP().SetCameraModeQuery(nullptr);
            RADARMAP().Shutdown();
        });
}

void GameInstaller::InstallObjectCallbacks()
{
    // The variable schema and removal callback of every park object, and on the
    // registry the paths of animations and white ambient of models.
    ServiceInstaller::Install(
        "GAMECALLBACKS",
        [] {
            AppGameObject::Initialize();
            APPGRAPHICDATA().Initialize();
            return true;
        },
        nullptr);
}

void GameInstaller::Install(Game& game, AppAI& appAI)
{
    // The AI callback with the controller kinds, whose start clears the level's
    // setting flags first; while it runs, a loaded game lets its emitters fill up.
    ServiceInstaller::Install(
        "APPAI",
        [&appAI] {
            LevelOptions& options = PARKSERVICES().levelSettings->Rules().options;
            options.unlimitedCreditLine = false;
            options.unlockedFacilities = false;
            options.lockedParkLevel = false;
            if (!appAI.Initialize())
            {
                return false;
            }
            PARKSERVICES().afterLoad = &appAI;
            return true;
        },
        [&appAI] {
            PARKSERVICES().afterLoad = nullptr;
            appAI.Release();
        });
    // The game's users, level lists, level settings, save games and object sets.
    ParkServices& park = PARKSERVICES();
    // The users are reached through their slot alone; the registry still orders their destruction.
    UserManager& users = Singleton<UserManager>::Instance();
    park.users = &users;
    park.objectSets = &Singleton<ObjectSetManager>::Instance();
    // The level settings are reached through their slot alone; the registry
    // still orders their destruction.
    LevelSettings& levelSettings = Singleton<LevelSettings>::Instance();
    park.levelSettingsSection = &levelSettings;
    park.levelSettings = &levelSettings;
    park.graphicSettingsSection = &Singleton<GraphicSystemData>::Instance();
    park.locationStates = &game;
    park.cameraController = &Singleton<DirectCameraControllerImpl>::Instance();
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
    LOADSAVE().SetPlayerData(&users);
    LEVELLISTS().startLocation = [&game](const WString& savePath, const String& questName) {
        game.SetLocationState(savePath, NarrowToWide(questName), LevelLists::kPlayState, false);
    };
    ServiceInstaller::Install(
        "USERMANAGER", [&users] { return users.Initialize(); }, nullptr);
    // Game recordings, screenshots and level shots, and the player's and
    // developer's input actions.
    park.records = &Singleton<RecordSystem>::Instance();
    ServiceInstaller::Install(
        "RECORDSYSTEM", [] { return Singleton<RecordSystem>::Instance().Initialize(); },
        [] { Singleton<RecordSystem>::Instance().Shutdown(); });
    ServiceInstaller::Install(
        "SCREENSHOTHANDLER", [&game] { return SCREENSHOTHANDLER().Initialize(game.GetRenderer()); },
        [] { SCREENSHOTHANDLER().Release(); });
    ServiceInstaller::Install(
        "TEST", [] { return TEST().InitializeAfterGUI(); }, [] { TEST().Release(); });
    // The park camera the player steers: the camera controller reaches the
    // camera system, the collision system's ground and the graphics core's
    // picking through its link.
    static DirectCameraControl control;
    DirectCameraControllerImpl::SetLink(&control);
}

void GameInstaller::InstallBuildModeInput()
{
    static BuildModeInput input;
    GAMESERVICES().buildTools = &input;
    // The ground under the pointer, the camera and the focus display of the object in hand.
    static BuildModeGraphics graphics;
    BUILDMODESERVICES().picks = &graphics;
    BUILDMODESERVICES().focus = &graphics;
    BUILDMODESERVICES().groundView = &graphics;
}

void GameInstaller::InstallMissions(Game& game)
{
    // Mission commands reach the level lists and the game through the missions.
    static GameMissions missions(game);
    QUESTSERVICES().missions = &missions;
    // The game's quest classes, callbacks and GUI hooks.
    ServiceInstaller::Install(
        "APPQUESTSYSTEM",
        [] { return APPQUESTSYSTEM().Initialize(Singleton<QuestSystem>::Instance()); }, nullptr);
}

void GameInstaller::InstallDeveloperActions(const Game& game, GraphicSystemImpl& graphicSystem,
                                            PostProcessingService& post, WaterSurface& water,
                                            AudioSystem& audio)
{
    // The developer actions' switches and passes of the running graphics, over
    // the program's graphic system, post-processing and water surface.
    static DeveloperGraphics graphics(graphicSystem, &post, &water);
    GAMESERVICES().developerGraphics = &graphics;
    // The developer tools' world, the client's timed session work and the session
    // recording of the role's connection.
    static GameDeveloperWorld world;
    GAMESERVICES().developerWorld = &world;
    static GameClientConnection client;
    GAMESERVICES().clientConnection = &client;
    static const GameNetRecording recording(game, [] {
        const ClientConnectionManagerLink* client = ONLINESERVICES().clientConnection;
        return GameNetRecording::Connections{client ? client->GetConnection() : nullptr,
                                             LOCATIONSERVICECONNECTIONMANAGER().GetConnection()};
    });
    GAMESERVICES().openNetRecording = [](const WString& path, bool replay) {
        recording.Open(path, replay);
    };
    // The developer actions' music on the audio system, and the level shot's
    // cameras and display settings on the graphics core.
    static GameMusic music(audio);
    static GameLevelShot levelShot(graphicSystem);
    GAMESERVICES().music = &music;
    GAMESERVICES().levelShot = &levelShot;
}
