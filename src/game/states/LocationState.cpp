/*
 * Moves the game between states that show a location, loading a level unless the two states share
 * one. LocationChanged decides this for both sides: when it is true, Leave saves the user's
 * profile and the Enter that follows loads the level and the profile; when it is false, Enter
 * saves the profile and places the user's actors in the world already loaded. SetLocation has to
 * name the level before Enter, and a failed load goes to ReturnAfterFailedLoad. Portals are kept
 * in a table of their own for each location name.
 */
#include "game/states/LocationState.h"

#include "app/Application.h"
#include "app/FrameServices.h"
#include "core/ErrorImpl.h"
#include "core/StringConvert.h"
#include "core/files/PathHelpers.h"
#include "core/files/UserFolders.h"
#include "game/level/LoadSaveImpl.h"
#include "game/links/GameServices.h"
#include "game/links/SceneLink.h"
#include "game/links/ScreensLink.h"
#include "park/ParkServices.h"
#include "park/online/UserManagerLink.h"
#include "park/ui/GuiManager.h"
#include "platform/win32/FileSystem.h"

#include <algorithm>
#include <array>

namespace {
constexpr char16_t kLocationStateSource[] = u"Source\\LocationState";

ErrorImpl& LocationStateLog(uint32_t line)
{
    return ERRORLOG().At(kLocationStateSource, line);
}

// The key of a portal in the table of a location.
WString PortalKey(std::string_view targetState, const WString& targetLocation)
{
    // "outdoor" and "park1" become "outdoorpark1"; RegisterPortal and FindPortal must build the
    // key the same way.
    return NarrowToWide(targetState) + targetLocation;
}
} // namespace

LocationState::LocationState(std::string_view name) : ApplicationState(name) {}

// A relative name passes when it can be joined under the current folder; an absolute one must lie
// inside a save or level folder or the active user's own.
bool LocationState::StaysInGameFolders(std::u16string_view name)
{
    if (!platform::IsAbsolutePath(name))
    {
        std::u16string joined;
        return platform::JoinUnderRoot(u".", name, joined);
    }
    WStringList folders{GetFolderPath(kFolderSave, false)};
    if (const Application* application = GetApplication())
    {
        folders.insert(folders.end(), application->m_levelPathList.begin(),
                       application->m_levelPathList.end());
        folders.insert(folders.end(), application->m_savePathList.begin(),
                       application->m_savePathList.end());
    }
    WString userFolder;
    if (const UserManagerLink* users = PARKSERVICES().users;
        users && users->GetActiveUserSaveFolder(userFolder))
    {
        folders.push_back(userFolder);
    }
    return std::ranges::any_of(folders, [name](const WString& folder) {
        // An empty entry names no folder and must not let a name through.
        return !folder.empty() && platform::IsInsideFolder(folder, name);
    });
}

void LocationState::SetLocation(const WString& name)
{
    if (!StaysInGameFolders(name))
    {
        LocationStateLog(__LINE__).Error(
            "location # refused for state #: it leaves the game's folders", name, GetStateName());
        return;
    }
    // "park1" stays the name and gets the extension for its file; a name that already has the
    // extension is the file, and its base name becomes the location name.
    if (name.find(kLocationExtension) == WString::npos)
    {
        AssignLocation(name, name + kLocationExtension);
        return;
    }
    WString baseName;
    GetFileBaseName(baseName, name, true);
    AssignLocation(baseName, name);
}

void LocationState::AssignLocation(const WString& name, const WString& file)
{
    m_locationName = name;
    // An empty name clears the location but keeps the last file name, so the bare extension
    // SetLocation builds from it is not stored.
    if (!name.empty())
    {
        m_locationFileName = file;
    }
}

// The quest waits for the next Enter that gets past its load, which creates it once and clears it.
const WString& LocationState::SetStartQuest(const WString& quest)
{
    m_startQuest = quest;
    return m_startQuest;
}

LoadBarLink* LocationState::LoadBarOrQuit(std::u16string_view source)
{
    LoadBarLink* loadBar = FRAMESERVICES().GetLoadBar();
    if (!loadBar)
    {
        ERRORLOG().At(source, __LINE__).Error("Could not get Loadbar, App will quit");
        if (Application* application = GetApplication())
        {
            application->QuitDialog(false, false, false);
        }
    }
    return loadBar;
}

void LocationState::Step(LoadBarLink* loadBar, std::u16string_view key)
{
    if (loadBar)
    {
        loadBar->Increment(u"", key);
    }
}

bool LocationState::LoadFromLevelFolders(const WString& file)
{
    if (Application* application = GetApplication())
    {
        for (const WString& folder : application->m_levelPathList)
        {
            // The folders are tried in list order and the first that loads wins, so a file of the
            // same name in a later folder is not reached.
            if (LOADSAVE().LoadLocation(folder, file))
            {
                return true;
            }
        }
    }
    LocationStateLog(__LINE__).Debug("Could not load location #", file);
    return false;
}

void LocationState::Enter(const String& previous)
{
    LoadBarLink* loadBar = LoadBarOrQuit(kLocationStateSource);
    if (!loadBar)
    {
        return;
    }
    UserManagerLink& users = *PARKSERVICES().users;
    const bool changed = LocationChanged(GetStateName(), previous);
    if (changed)
    {
        Step(loadBar, u"LoadingLocation");
        // A failure ends Enter here: the quest keeps waiting, and the camera and the entered
        // callbacks are skipped.
        if (!LoadFromLevelFolders(m_locationFileName))
        {
            ReturnAfterFailedLoad(previous);
            return;
        }
        Step(loadBar, u"LoadingUserProfile");
        if (!users.LoadActiveUser())
        {
            LocationStateLog(__LINE__).Debug("Could not restore user objects");
        }
    }
    else
    {
        Step(loadBar, u"SavingUserProfile");
        if (!users.SaveActiveUser())
        {
            LocationStateLog(__LINE__).Debug("Could not store User Objects");
        }
        if (!users.PlaceUserActors())
        {
            LocationStateLog(__LINE__).Debug("Could not handle User state change");
        }
    }
    if (!m_startQuest.empty())
    {
        users.CreateQuest(m_startQuest);
        m_startQuest.clear();
    }
    if (SceneLink* scene = GAMESERVICES().scene)
    {
        scene->SetCamera(u"master");
    }
    // Recorded only once the world is in place, so ReturnAfterFailedLoad can fall back on what
    // this state last showed.
    m_shownLocationName = m_locationName;
    m_shownLocationFileName = m_locationFileName;
    AfterEnter(previous, changed);
    if (GAMESERVICES().locationStateEntered)
    {
        GAMESERVICES().locationStateEntered();
    }
}

void LocationState::ReturnAfterFailedLoad(const String& previous)
{
    if (ScreensLink* screens = GAMESERVICES().screens)
    {
        // One Ok button between two empty places.
        screens->ShowMessageBoxKeys(u"error", u"locationloadfailed", GuiManager::kNoButton,
                                    GuiManager::kOk, GuiManager::kNoButton);
    }
    // The world in memory is still the one shown before: this state shows it
    // too now, so going back to the state before neither loads nor loses it.
    Application* application = GetApplication();
    ApplicationState* before = application ? application->GetState(previous) : nullptr;
    const auto* location = dynamic_cast<const LocationState*>(before);
    if (location && location != this)
    {
        // With equal location names LocationChanged is false for the two states, which is what
        // keeps Leave and the other state's Enter from loading.
        AssignLocation(location->m_locationName, location->m_locationFileName);
    }
    else
    {
        AssignLocation(m_shownLocationName, m_shownLocationFileName);
    }
    if (before && before != this)
    {
        application->RequestState(previous, false);
    }
}

void LocationState::Leave(const String& next, bool /*flag*/)
{
    LoadBarLink* loadBar = LoadBarOrQuit(kLocationStateSource);
    if (!loadBar)
    {
        return;
    }
    if (GAMESERVICES().locationStateLeft)
    {
        GAMESERVICES().locationStateLeft();
    }
    // Runs before the save, so what BeforeLeave changes in the user's objects is still stored.
    BeforeLeave(next);
    if (LocationChanged(next, GetStateName()))
    {
        Step(loadBar, u"SavingUserProfile");
        if (!PARKSERVICES().users->SaveActiveUser())
        {
            LocationStateLog(__LINE__).Debug("Could not store user objects");
        }
    }
}

void LocationState::RegisterPortal(const WString& targetLocation, std::string_view targetState,
                                   uint32_t portalId)
{
    if (m_locationName.empty())
    {
        LocationStateLog(__LINE__).Console("empty location in location state?");
        return;
    }
    if (targetState.empty())
    {
        LocationStateLog(__LINE__).Console("empty target location?");
        return;
    }
    // A portal registered again for the same target replaces the earlier id.
    m_portals[m_locationName][PortalKey(targetState, targetLocation)] = portalId;
}

// The result 0 means no portal; the search covers just the table of the state's current location.
uint32_t LocationState::FindPortal(const WString& targetLocation,
                                   std::string_view targetState) const
{
    if (targetState.empty())
    {
        LocationStateLog(__LINE__).Console("empty location in location state?");
        return 0;
    }
    const auto location = m_portals.find(m_locationName);
    if (location == m_portals.end())
    {
        return 0;
    }
    const auto portal = location->second.find(PortalKey(targetState, targetLocation));
    return portal == location->second.end() ? 0 : portal->second;
}

bool IsLocationStateName(std::string_view name)
{
    // This list is separate from the states the application holds. The array's size must match it:
    // a slot without a name would be an empty view and match an empty name.
    static constexpr std::array<std::string_view, 16> kNames = {
        "outdoor",  "debug",      "camp",    "client",   "stabling",     "medicroom",
        "newgame",  "loadgame",   "replay",  "training", "dressingroom", "locationservice",
        "jyq3test", "stresstest", "airport", "room"};
    return std::find(kNames.begin(), kNames.end(), name) != kNames.end();
}

LocationState* FindLocationState(std::string_view name)
{
    Application* application = GetApplication();
    return application ? dynamic_cast<LocationState*>(application->GetState(name)) : nullptr;
}

// Counts as changed unless the names belong to two different location states with the same
// location name. "outdoor" and "stabling" both at "park1" give false; a state entered again from
// itself, or a name that is no location state, gives true and so a fresh load.
bool LocationChanged(std::string_view first, std::string_view second)
{
    const LocationState* a = FindLocationState(first);
    const LocationState* b = FindLocationState(second);
    if (a && b && a != b)
    {
        return a->GetLocationName() != b->GetLocationName();
    }
    return true;
}
