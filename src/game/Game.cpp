/*
 * Starts and stops the game on top of the application frame: it hooks up the object actions, runs
 * the start-up steps, picks the first state from the network role, and handles login settings,
 * icon and add-on. The steps run from one table through the service registry, and the first state
 * is chosen only once they have succeeded. ShutdownGame takes back the hooks that
 * SetupGameCallbacks set, as these call into this object.
 */
#include "game/Game.h"

#include "app/ServiceSteps.h"
#include "core/ErrorImpl.h"
#include "core/StringConvert.h"
#include "core/files/IniFile.h"
#include "core/files/UserFolders.h"
#include "engine/renderer/NiDX9Renderer.h"
#include "game/input/ObjectAction.h"
#include "game/links/GameServices.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "park/ParkServices.h"
#include "park/ui/CameraControllerLink.h"
#include "platform/win32/FileSystem.h"

#include <sys/stat.h>

namespace {
constexpr std::u16string_view kGameLogSource = u"Source\\Game";

// Stamps the shared error log with this source and the caller's line; callers pass __LINE__
// themselves, since inside this function it would name this line instead.
ErrorImpl& GameLog(uint32_t line)
{
    return ERRORLOG().At(kGameLogSource, line);
}

// The game's own start-up, in order; the camera controller is the game's own
// (null service), every other step a service of another area.
constexpr ServiceStep kGameSteps[] = {
    {"Init AppAI.", u"InitApplicationAI", "APPAI", "AppAI().Initialize() failed!",
     StepFailureLog::Error, true},
    {"InitBuildSystem", u"initbuildsystem", "BUILDSYSTEM", "BUILDSYSTEM().Initialize() failed!",
     StepFailureLog::Error, true},
    {"Init BUILDTOOLS.", u"initbuildtools", "BUILDTOOLS", "BUILDTOOLS().Initialize() failed!",
     StepFailureLog::Error, true},
    {"Init DIRECTCAMERACONTROLLER.", u"initcameracontroller", nullptr,
     "DIRECTCAMERACONTROLLER().Initialize() failed!", StepFailureLog::Error, true},
    {"Init Ecosim.", u"InitEcoSim", "ECOSIM", "ECOSIM.Init() failed!", StepFailureLog::Error, true},
    {"Init Statistic.", u"InitStatistic", "STATISTIC", "STATISTIC.Init() failed!",
     StepFailureLog::Error, true},
    {"Init MarketingSystem.", u"InitMarketingSystem", "MARKETINGSYSTEM", nullptr,
     StepFailureLog::None, false},
    {"Init Screenshot Handler.", u"InitScreenshotHandler", "SCREENSHOTHANDLER",
     "SCREENSHOTHANDLER().Initialize() failed!", StepFailureLog::Debug, false},
    {"Init TERRAFORMSYSTEM.", u"InitTerraformSystem", "TERRAFORMSYSTEM",
     "TERRAFORMSYSTEM().Initialize() failed!", StepFailureLog::Error, true},
    {"Init Dialogsystem.", u"InitDialogsystem", "DIALOGSYSTEM", nullptr, StepFailureLog::None,
     false},
    {"Init Test.", u"InitTestEnvironment", "TEST", "TEST().InitializeAfterGUI() failed!",
     StepFailureLog::Console, true},
    {"Init Usermanager.", u"InitUsermanager", "USERMANAGER", "USERMANAGER().Initialize() failed!",
     StepFailureLog::Error, true},
    {"Init AppQuestSystem.", u"InitApplicationQuestSystem", "APPQUESTSYSTEM",
     "AppQuestSystem()::Initialize() failed!", StepFailureLog::Error, true},
    {nullptr, nullptr, "RECORDSYSTEM", nullptr, StepFailureLog::None, false},
    {"Init GUI.", u"InitGUI", "GUISCREENS", nullptr, StepFailureLog::None, false},
};

// The flags the object manager sorts objects by, so that the avatar, the
// actors, the ways and the rest are found without walking every object.
const HashKey* const kCategoryFlags[] = {
    &AVATAR,  &WAY,           &WAYGUIDE, &PATHINDICATOR, &LOCATIONENTRANCE, &MULTITARGETPORTAL,
    &PORTAL,  &OBJECTSET,     &ACTOR,    &KONTORFLAG,    &ANIMAL,           &PLANT,
    &STAFF,   &VISITOR,       &OPEN,     &ANIMALDEVICE,  &DECORATION,       &RIDE,
    &SERVICE, &ENTERTAINMENT, &BLOG,     &GATE,
};

// Both an empty value and the word "none" count as not set.
bool IsSetting(const WString& value)
{
    return !value.empty() && value != u"none";
}

// Whether anyone but the owner may read the file.
bool ReadableByOthers(std::u16string_view path)
{
    struct stat status;
    // A file that cannot be examined counts as readable by others, so a failed check leads to
    // refusal and not to acceptance.
    if (stat(platform::ToHostPath(path).c_str(), &status) != 0)
    {
        return true;
    }
    // One read bit for group or others is enough: mode 0640 leaves 0040 and gives true, while 0600
    // leaves 0 and gives false.
    return (status.st_mode & (S_IRGRP | S_IROTH)) != 0;
}
} // namespace

Game::Game() : Application(u"Application") {}

void Game::SetupGameCallbacks()
{
    StartService("GAMECALLBACKS");
    // Both callbacks capture this object, so they must not be called after it is gone;
    // ShutdownGame clears them.
    ObjectAction::SetContextSource([this] { return GetSelectionContext(); });
    ObjectAction::SetLocationChange(
        [this](const WString& location, const String& state, uint32_t portalId) {
            TravelThroughPortal(location, state, portalId);
        });
}

bool Game::InitializeGame()
{
    StartService("GAMEPRESTART");
    // Before any park object exists, so that every object is sorted in.
    for (const HashKey* flag : kCategoryFlags)
    {
        GAMEOBJECTMANAGER().AddCategoryFlag(*flag);
    }
    const bool started =
        RunServiceSteps(kGameSteps, kGameLogSource, [this](const ServiceStep& step) {
            // The step without a service has to be handled before the name comparison below,
            // because a string_view must not be built from a null pointer.
            if (!step.service)
            {
                return PARKSERVICES().cameraController->Initialize() ? StepStart::Started
                                                                     : StepStart::Failed;
            }
            // Screenshots need the renderer: without one the game cannot start.
            if (std::string_view(step.service) == "SCREENSHOTHANDLER" && !GetRenderer())
            {
                return StepStart::Abandoned;
            }
            return StartService(step.service) ? StepStart::Started : StepStart::Failed;
        });
    if (!started)
    {
        return false;
    }

    // The client bit is tested first and wins if both are set. Either network role replaces a
    // start state chosen earlier, whereas without a role "mainmenu" only fills an empty one. A
    // connection that fails to start is logged and start-up goes on.
    const uint32_t role = GetNetworkRole();
    const char* connection = nullptr;
    if (role & kRoleClient)
    {
        if (!StartService("CLIENTCONNECTION"))
        {
            GameLog(__LINE__).Debug("Could not initialize Client Connection");
        }
        SetStartState("login");
        connection = "client";
    }
    else if (role & kRoleServer)
    {
        if (!StartService("LOCATIONSERVICECONNECTION"))
        {
            GameLog(__LINE__).Debug("Could not initialize LocationService Connection");
        }
        SetStartState("locationservice");
        connection = "server";
    }
    else if (GetStartState().empty())
    {
        SetStartState("mainmenu");
    }

    const ApplicationSettings& settings = GetSettings();
    const bool replay = IsSetting(settings.replay);
    // A replay takes precedence when both settings are given. With replay "none" and record
    // "run1", name is "run1", and a client or server opens "net_run1" in the log folder for
    // recording.
    const WString& name = replay ? settings.replay : settings.record;
    if (connection && (replay || IsSetting(settings.record)))
    {
        // The name becomes part of a path, so it has to pass as a plain file name first. A refusal
        // costs only the recording; the game still starts.
        if (!IsPlainFileName(name))
        {
            GameLog(__LINE__).Error("network recording name refused: #", name);
        }
        else if (GAMESERVICES().openNetRecording)
        {
            GAMESERVICES().openNetRecording(GetFolderPath(kFolderLog, true) + u"net_" + name,
                                            replay);
        }
    }
    SetGameInitialised(true);
    return true;
}

void Game::ShutdownGame()
{
    ObjectAction::SetContextSource(nullptr);
    ObjectAction::SetLocationChange(nullptr);
    // Released directly, as InitializeGame also starts the camera controller through its own link
    // and not through a named service.
    PARKSERVICES().cameraController->Release();
    StopService("TEST");
    StopService("GAMESHUTDOWN");
}

void Game::ReadSettings(IniFile& settings)
{
    // Checked once before the loop, so one answer holds for the whole read.
    const bool passwordAllowed = !ReadableByOthers(kSettingsFile);
    bool passwordRefused = false;
    for (const auto& [key, values] : settings.GetDefaultKeys())
    {
        // Only the first value of a key counts, and an empty one leaves the login data untouched.
        if (values.empty() || values.front().empty())
        {
            continue;
        }
        const WString value = NarrowToWide(values.front());
        if (key == "userpassword")
        {
            if (!passwordAllowed)
            {
                // Only noted here, so that the error is logged a single time after the loop,
                // without the password in it.
                passwordRefused = true;
            }
            else if (GAMESERVICES().setLoginPassword)
            {
                GAMESERVICES().setLoginPassword(value);
            }
        }
        else if (key == "username" && GAMESERVICES().setLoginUserName)
        {
            GAMESERVICES().setLoginUserName(value);
        }
    }
    if (passwordRefused)
    {
        GameLog(__LINE__).Error(
            "userpassword of # ignored: the file is readable by others than its owner",
            WString(kSettingsFile));
    }
}

bool Game::SetIcon(std::u16string_view /*name*/)
{
    const WString own = GetApplicationName() + u".ico";
    HANDLE icon = LoadImageW(nullptr, own.c_str(), IMAGE_ICON, 0, 0, LR_LOADFROMFILE);
    if (!icon)
    {
        // Tried only when the icon named after the application could not be loaded.
        icon = LoadImageW(nullptr, u"Game.ico", IMAGE_ICON, 0, 0, LR_LOADFROMFILE);
    }
    if (!icon)
    {
        return false;
    }
    // SetClassLongW returns the previous class icon, so zero can mean a failure as well as a class
    // that had no icon yet.
    return SetClassLongW(GetHandle(), GCL_HICON, reinterpret_cast<intptr_t>(icon)) != 0;
}

void Game::ActivateDLC(std::u16string_view name)
{
    if (name == kAddOnName)
    {
        // Sets bit 0 for the one known name; other names change nothing, and repeated activation
        // has no further effect.
        m_addOnFlags |= 0x1;
    }
}

void Game::GetDLCNames(WStringList& names) const
{
    names.emplace_back(kAddOnName);
}

const char16_t* Game::GetDLCName(int index) const
{
    // Index 0 is the only valid one, matching the count of 1; callers must expect null for others.
    return index == 0 ? kAddOnName : nullptr;
}
