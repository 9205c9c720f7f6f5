// The Game's part in state changes: the state table, the permission and
// after-change hooks of the state machine, and the switch between locations.

#include "core/ErrorImpl.h"
#include "core/LanguageImpl.h"
#include "core/StringConvert.h"
#include "core/files/PathHelpers.h"
#include "game/Game.h"
#include "game/input/InputGuiLink.h"
#include "game/level/GameWorldLink.h"
#include "game/level/LoadSaveImpl.h"
#include "game/links/GameAudioLink.h"
#include "game/links/GameServices.h"
#include "game/links/SceneLink.h"
#include "game/links/ScreensLink.h"
#include "game/states/StateAirport.h"
#include "game/states/StateClient.h"
#include "game/states/StateDSEditor.h"
#include "game/states/StateDebug.h"
#include "game/states/StateLoadGame.h"
#include "game/states/StateLocationService.h"
#include "game/states/StateLogin.h"
#include "game/states/StateMainMenu.h"
#include "game/states/StateNewGame.h"
#include "game/states/StateOutdoor.h"
#include "game/states/StatePerfTest.h"
#include "game/states/StateReplay.h"
#include "game/states/StateRoom.h"
#include "game/states/StateStressTest.h"
#include "game/states/StateTest.h"
#include "objects/Keywords.h"
#include "park/ParkServices.h"
#include "park/online/UserManagerLink.h"
#include "park/quest/ObjectiveEvent.h"
#include "park/quest/QuestSystemLink.h"
#include "park/ui/AudioSystemLink.h"
#include "park/world/BuildSystemLink.h"

#include <vector>

namespace {
using StateAccessor = ApplicationState& (*)();

// The states in registration order.
constexpr StateAccessor kStateTable[] = {
    []() -> ApplicationState& { return STATENEWGAME(); },
    []() -> ApplicationState& { return STATELOADGAME(); },
    []() -> ApplicationState& { return STATEMAINMENU(); },
    []() -> ApplicationState& { return STATEREPLAY(); },
    []() -> ApplicationState& { return STATELOGIN(); },
    []() -> ApplicationState& { return STATEOUTDOOR(); },
    []() -> ApplicationState& { return STATELOCATIONSERVICE(); },
    []() -> ApplicationState& { return STATECLIENT(); },
    []() -> ApplicationState& { return STATEDEBUG(); },
    []() -> ApplicationState& { return STATEDSEDITOR(); },
    []() -> ApplicationState& { return STATEPERFTEST(); },
    []() -> ApplicationState& { return STATETEST(); },
    []() -> ApplicationState& { return STATESTRESSTEST(); },
    []() -> ApplicationState& { return STATEAIRPORT(); },
    []() -> ApplicationState& { return STATEROOM(); },
};

// The mounts' places: only a companion that is an animal may go there.
bool IsMountLocation(std::string_view state)
{
    return state == "stabling" || state == "training";
}

// The avatar, and the companion when it is one of the avatar's user actors:
// the objects whose location variables follow the player.
std::vector<GameObjectPtr> TravellingObjects(const UserManagerLink& users,
                                             const GameObjectPtr& avatar,
                                             const GameObjectPtr& companion)
{
    // The avatar must not be null, since it is dereferenced for the list lookup. The comparison
    // with the avatar keeps one object from being listed twice.
    std::vector<GameObjectPtr> objects{avatar};
    if (companion && companion != avatar && users.IsInUserActorList(*avatar, companion->id))
    {
        objects.push_back(companion);
    }
    return objects;
}

// Writes only a variable the object already has and creates none. T is deduced from the argument
// and has to be the variable's stored type, so callers pass a String or WString object, not a
// literal.
template <typename T> void SetIfPresent(GameObject& object, HashKey key, const T& value)
{
    if (T* variable = object.FindVariableQuiet<T>(key))
    {
        *variable = value;
    }
}

// The location a state stands for: a location state's location, else its name.
String LocationOfState(std::string_view state)
{
    const LocationState* location = FindLocationState(state);
    return location ? WideToNarrow(location->GetLocationName()) : String(state);
}
} // namespace

void Game::AddApplicationStates()
{
    // The table holds functions, so the state objects are fetched here and not while static data
    // is initialised. Plain pointers are registered, so the objects must outlive their use by the
    // state machine.
    for (const StateAccessor accessor : kStateTable)
    {
        ApplicationState& state = accessor();
        AddState(state.GetStateName(), &state);
    }
}

// Permission hook: false vetoes the change. The veto is decided before anything is written, so a
// refused change leaves the location variables and the open screens as they were.
bool Game::MayChangeState(const String& requested, const String& current)
{
    GameServices& services = GAMESERVICES();
    const LocationState* requestedLocation = FindLocationState(requested);
    if (IsLocationStateName(current))
    {
        const UserManagerLink* users = PARKSERVICES().users;
        if (GameObjectPtr avatar = users ? users->GetAvatar() : nullptr)
        {
            const GameObjectPtr companion = users->GetAvatarCompanion(!IsMountLocation(current));
            // Going from "stabling" to "training" needs the animal companion as much as arriving
            // from another location does. A missing companion is refused like one that is no
            // animal; coming from "loadgame" skips the test.
            if (IsMountLocation(requested) && current != "loadgame" &&
                !(companion && companion->GetFlag(ANIMAL)))
            {
                if (ScreensLink* screens = services.screens)
                {
                    // Old notices go first, so repeated attempts do not stack the same message.
                    screens->ClearNotices();
                    screens->ShowNotice(u"mounted");
                }
                return false;
            }
            // A change to a state that is no location leaves these variables alone, so they go on
            // naming the last location.
            if (IsLocationStateName(requested))
            {
                for (const GameObjectPtr& object : TravellingObjects(*users, avatar, companion))
                {
                    SetIfPresent(*object, APPSTATE, requested);
                    SetIfPresent(*object, APPLOCATIONCHANGE, true);
                    // Both branches have to be WString for the variable to be found. A name that
                    // counts as a location state but has no LocationState stores an empty
                    // location.
                    SetIfPresent(*object, APPLOCATION,
                                 requestedLocation ? requestedLocation->GetLocationName()
                                                   : WString());
                }
            }
        }
        if (ScreensLink* screens = services.screens)
        {
            // These screens are hidden on every permitted exit from a location, even to another
            // location; all screens are closed only when the target is no location.
            for (const char* screen : {"GuiInventory", "GuiCustomize", "GuiAnimalList",
                                       "GuiAnimalStatus", "GuiAvatarStatus"})
            {
                screens->HideScreen(screen);
            }
            if (!IsLocationStateName(requested))
            {
                screens->CloseAllScreens();
            }
        }
    }
    // From here on the steps run for each permitted change, whatever the current state. A link
    // that is not installed is skipped.
    if (ScreensLink* screens = services.screens)
    {
        screens->ClearNotices();
    }
    if (GameAudioLink* audio = services.audio)
    {
        audio->StopVoiceOver();
    }
    if (SceneLink* scene = services.scene)
    {
        scene->RemoveAllIndications();
    }
    return true;
}

// After-change hook. The new name comes first and the old one second, the same order as in
// MayChangeState.
bool Game::OnStateChanged(const String& newName, const String& oldName)
{
    if (QuestSystemLink* quests = PARKSERVICES().quests)
    {
        ObjectiveEvent event;
        event.typeCode = ObjectiveEvent::kActorChangeLocation;
        event.targetLocation = LocationOfState(newName);
        event.sourceLocation = LocationOfState(oldName);
        quests->NotifyObjective(event);
    }
    if (ScreensLink* screens = GAMESERVICES().screens)
    {
        screens->RefreshFrontMenuInventory();
    }
    return true;
}

// Requests a state together with the location to open in it. The order matters: the place the
// player leaves is recorded first, then the target gets its location, and only then is the state
// requested, so that it can be entered with the new location.
void Game::SetLocationState(const WString& location, const WString& startQuest,
                            std::string_view state, bool campaignMenu)
{
    // A saved game chosen by its path is checked whole before the running state is left:
    // a damaged one is refused with the park (or the menu) as it was, and the player told.
    if (location.find(u'\\') != WString::npos && StateTest::IsSaveGame(location) &&
        !LOADSAVE().CanLoadLocation(location))
    {
        if (GAMESERVICES().showNoticeWith)
        {
            GAMESERVICES().showNoticeWith("loadgamefailed", WStringList());
        }
        return;
    }
    const String& currentName = GetCurrentState();
    const LocationState* current = FindLocationState(currentName);
    const UserManagerLink* users = PARKSERVICES().users;
    GameObjectPtr avatar = users ? users->GetAvatar() : nullptr;
    // Records where the player leaves from, before the request can change the current state.
    // MayChangeState writes the matching variables for the destination.
    if (avatar && IsLocationStateName(state) && IsLocationStateName(currentName))
    {
        const GameObjectPtr companion = users->GetAvatarCompanion(!IsMountLocation(currentName));
        for (const GameObjectPtr& object : TravellingObjects(*users, avatar, companion))
        {
            SetIfPresent(*object, APPLASTSTATE, currentName);
            SetIfPresent(*object, APPLASTLOCATION,
                         current ? current->GetLocationName() : WString());
        }
    }
    if (campaignMenu && state == "mainmenu")
    {
        STATEMAINMENU().SetOpenCampaignMenu(true);
    }
    // Without a location the target keeps the one it has, and the start quest is not passed on.
    if (location.empty())
    {
        RequestState(state, false);
        return;
    }
    LocationState* target = FindLocationState(state);
    if (!target)
    {
        // A location was given for a state that cannot hold one: it is logged and dropped, and the
        // change is still requested.
        ERRORLOG()
            .At(u"Source\\Game", __LINE__)
            .Debug("Tried to set invalid location state! (#,#)", location, String(state));
        RequestState(state, false);
        return;
    }
    // Compared before SetLocation, which would hide the difference. With park A held by the target
    // and B asked for, force is true even when that state is already running; asking for A again
    // gives false.
    const bool force = location != target->GetLocationName();
    target->SetLocation(location);
    RequestState(state, force);
    if (GameWorldLink* world = GAMESERVICES().world)
    {
        // Read back from the target, so the world gets the name as the state holds it.
        world->SetQuestLocation(WideToNarrow(target->GetLocationName()));
    }
    if (!startQuest.empty())
    {
        target->SetStartQuest(startQuest);
    }
}

void Game::TravelThroughPortal(const WString& location, const String& state, uint32_t portalId)
{
    SetLocationState(location, u"", state, false);
    const LocationState* target = FindLocationState(state);
    // Portals are registered under the target's own location name. This also covers an empty
    // argument, where the target kept its former location.
    const WString arrival = target ? target->GetLocationName() : location;
    if (LocationState* current = FindLocationState(GetCurrentState()))
    {
        current->RegisterPortal(arrival, state, portalId);
    }
}

ObjectAction::SelectionContext Game::GetSelectionContext() const
{
    ObjectAction::SelectionContext context;
    context.editorDialogOpen = IsEditorDialogOpen();
    context.inLocationState = FindLocationState(GetCurrentState()) != nullptr;
    context.stateName = GetCurrentState();
    context.developerMode = IsDeveloperMode();
    const UserManagerLink* users = PARKSERVICES().users;
    if (const GameObjectPtr avatar = users ? users->GetAvatar() : nullptr)
    {
        // Without an avatar the id stays at its default of 0.
        context.avatarId = avatar->id;
    }
    return context;
}

// Cancelling and failing both come back as an empty name; SaveGameWithOutcome tells them apart.
WString Game::SaveGame()
{
    WString name;
    return SaveGameWithOutcome(name) == SaveOutcome::Saved ? name : WString();
}

SaveOutcome Game::SaveGameWithOutcome(WString& name)
{
    // Emptied at once and filled only on success, so the caller never sees a stale name.
    name.clear();
    // A build action in progress is never part of a save.
    ParkServices& services = PARKSERVICES();
    if (services.build)
    {
        // This comes before the dialog, so cancelling the save drops the build action too.
        services.build->Reset();
    }
    InputGuiLink* gui = GAMESERVICES().inputGui;
    // Without a save folder or a ready dialog the save fails with no notice. The first folder of
    // the list is the one written to.
    if (m_savePathList.empty() || !gui || !gui->IsReady())
    {
        return SaveOutcome::Failed;
    }
    const WString& folder = m_savePathList.front();
    LanguageImpl& language = LANGUAGE();
    language.SelectFolder(u"global");
    const WString caption = language.GetText(u"savegame");
    WString chosen;
    // Proposes the park's name; without this callback the dialog starts with an empty one.
    if (GAMESERVICES().parkName)
    {
        GetFileBaseName(chosen, GAMESERVICES().parkName(), true);
    }
    if (gui->ShowLoadSave(u"sav", caption, folder, false, chosen) == InputGuiLink::kDialogCancelled)
    {
        return SaveOutcome::Cancelled;
    }
    if (!LOADSAVE().SaveLocation(folder, chosen, true))
    {
        // Every way to a save (the game's menu, quitting, a quick save) tells the player that
        // the park was not written; the old file is untouched.
        if (GAMESERVICES().showNoticeWith)
        {
            GAMESERVICES().showNoticeWith("savegamefailed", WStringList());
        }
        return SaveOutcome::Failed;
    }
    // Done only after a successful write, so a failed save leaves the avatar's location variables
    // as they were.
    StoreSavedLocation(folder + u"\\" + chosen);
    if (GAMESERVICES().showNoticeWith)
    {
        WString baseName;
        // The notice shows just the base name, while the caller gets the name as the dialog left
        // it.
        GetFileBaseName(baseName, chosen, false);
        GAMESERVICES().showNoticeWith("savegamesucceed", WStringList{baseName});
    }
    name = chosen;
    return SaveOutcome::Saved;
}

// Makes the avatar's variables name the saved file and the state that goes with it, the same state
// GetTestLocation asks for. Without an avatar nothing is stored.
void Game::StoreSavedLocation(const WString& path)
{
    const ParkServices& services = PARKSERVICES();
    if (const GameObjectPtr avatar = services.users ? services.users->GetAvatar() : nullptr)
    {
        SetIfPresent(*avatar, APPLOCATION, path);
        SetIfPresent(*avatar, APPSTATE, String("jyq3test"));
    }
}

bool Game::GetTestLocation(WString& location)
{
    if (GetCurrentState() != "jyq3test")
    {
        return false;
    }
    // An empty name gives false, though the caller's location has been overwritten by then.
    location = STATETEST().GetLocationName();
    return !location.empty();
}

bool Game::FindPortalId(const WString& location, const String& state, uint32_t& portalId) const
{
    const LocationState* current = FindLocationState(GetCurrentState());
    // An id of 0 means that no portal is known, so a registered portal needs another id to be
    // found.
    portalId = current ? current->FindPortal(location, state) : 0;
    return portalId != 0;
}

bool Game::GetCurrentLocation(WString& location) const
{
    return GetStateLocation(GetCurrentState(), location);
}

String Game::GetCurrentStateName() const
{
    return GetCurrentState();
}

bool Game::NamesLocationState(const String& name) const
{
    return ::IsLocationStateName(std::string_view(name.data(), name.size()));
}

// On false the caller's location is left as it was. True says only that the state is a location
// state; the name may still be empty.
bool Game::GetStateLocation(const String& stateName, WString& location) const
{
    const LocationState* state = FindLocationState(stateName);
    if (!state)
    {
        return false;
    }
    location = state->GetLocationName();
    return true;
}
