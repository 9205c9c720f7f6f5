// The actors a user owns: above all animals, listed in the owner's
// USERACTORLIST and carried from location to location with the user.

#include "core/ApplicationFlags.h"
#include "core/ErrorImpl.h"
#include "core/KeyNames.h"
#include "game/CurrentPlace.h"
#include "game/input/InputGuiLink.h"
#include "game/links/GameServices.h"
#include "game/users/UserManager.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "park/ParkServices.h"
#include "park/economy/InventoryLink.h"
#include "park/online/LocationObjectMessage.h"
#include "park/online/LocationServiceLocationManagerLink.h"
#include "park/quest/ObjectiveEvent.h"
#include "park/quest/QuestSystemLink.h"
#include "parkdata/AppGameObject.h"

#include <algorithm>

namespace {
constexpr char kUserActorsLogSource[] = "Source\\UserManagerActors";

using IdList = STDvector<uint32_t>;

// Returns null for an unknown id and for an object without ANIMALOWNER alike, so callers need a
// single check.
GameObjectPtr FindOwner(uint32_t ownerId)
{
    GameObjectPtr owner = GAMEOBJECTMANAGER().FindObject(ownerId);
    return owner && owner->GetFlag(ANIMALOWNER) ? owner : GameObjectPtr();
}

// The same rule for actors: an object that lacks the ACTOR flag counts as not found.
GameObjectPtr FindActor(uint32_t actorId)
{
    GameObjectPtr actor = GAMEOBJECTMANAGER().FindObject(actorId);
    return actor && actor->GetFlag(ACTOR) ? actor : GameObjectPtr();
}

void RefreshAnimalList()
{
    if (GAMESERVICES().refreshAnimalList)
    {
        GAMESERVICES().refreshAnimalList();
    }
}

// The event names the actor by record and folder, not by id; the amount is 1 for a gained actor
// and -1 for a lost one.
void NotifyInventoryChange(const GameObject& actor, int32_t amount)
{
    if (QuestSystemLink* quests = PARKSERVICES().quests)
    {
        ObjectiveEvent event;
        event.typeCode = ObjectiveEvent::kItemsInInventory;
        event.recordName = actor.recordName;
        event.folderName = actor.folderName;
        event.amount = amount;
        quests->NotifyObjective(event);
    }
}

// Sets APPSTATE to the current state and APPLOCATION to its location.
void StampPlace(GameObject& actor, const CurrentPlace& place)
{
    // Both variables are optional, and one that the actor lacks is skipped. PlaceUserActors later
    // compares them with the current place to decide whether the actor appears there.
    if (String* state = actor.FindVariableQuiet<String>(APPSTATE))
    {
        *state = place.state;
    }
    if (WString* location = actor.FindVariableQuiet<WString>(APPLOCATION))
    {
        *location = place.location;
    }
}

void ClearLocationChange(GameObject& object)
{
    if (bool* change = object.FindVariableQuiet<bool>(APPLOCATIONCHANGE))
    {
        *change = false;
    }
}

template <typename T> bool TakeChangedQuiet(GameObject& object, HashKey key)
{
    // The variable's presence is tested first, so an object without it counts as unchanged.
    return object.HasVariable<T>(key) && object.TakeChanged<T>(key);
}
} // namespace

bool UserManager::IsInUserActorList(uint32_t ownerId, uint32_t actorId) const
{
    const GameObjectPtr owner = GAMEOBJECTMANAGER().FindObject(ownerId);
    return owner && IsInUserActorList(*owner, actorId);
}

bool UserManager::IsInUserActorList(const GameObject& owner, uint32_t actorId) const
{
    const IdList* actors = owner.FindVariableQuiet<IdList>(USERACTORLIST);
    // The flag is tested as well as the list, so a list on an object that is no ANIMALOWNER does
    // not count.
    return owner.GetFlag(ANIMALOWNER) && actors &&
           std::find(actors->begin(), actors->end(), actorId) != actors->end();
}

const UserManager::IdList& UserManager::GetUserActorList(uint32_t ownerId) const
{
    // Static, so that the reference returned for a missing owner or list stays valid.
    static const IdList empty;
    const GameObjectPtr owner = FindOwner(ownerId);
    const IdList* actors = owner ? owner->FindVariableQuiet<IdList>(USERACTORLIST) : nullptr;
    // The owner lives in the object manager, so the list outlives the handle.
    return actors ? *actors : empty;
}

uint32_t UserManager::CountUserActors(uint32_t ownerId, const WString& recordName,
                                      const WString& folderName, HashKey flag) const
{
    const GameObjectPtr owner = FindOwner(ownerId);
    const IdList* actors = owner ? owner->FindVariableQuiet<IdList>(USERACTORLIST) : nullptr;
    if (!actors)
    {
        return 0;
    }
    // Without filters the size of the list is the answer, so ids whose object no longer exists are
    // counted too. With a filter they drop out: three listed ids, one of them without an object,
    // give 3 here and at most 2 below.
    if (recordName.empty() && folderName.empty() && flag == kAnyFlag)
    {
        return static_cast<uint32_t>(actors->size());
    }
    uint32_t count = 0;
    for (const uint32_t id : *actors)
    {
        const GameObjectPtr actor = GAMEOBJECTMANAGER().FindObject(id);
        if (actor && (recordName.empty() || actor->recordName == recordName) &&
            (folderName.empty() || actor->folderName == folderName) &&
            (flag == kAnyFlag || actor->GetFlag(flag)))
        {
            ++count;
        }
    }
    return count;
}

uint32_t UserManager::GetAvatarAnimalCount() const
{
    const GameObjectPtr avatar = GetAvatar();
    return avatar ? CountUserActors(avatar->id, WString(), WString(), ANIMAL) : 0;
}

// True means newly added. For an actor already on the list just its ANIMALLIST flag is updated and
// the result is false, so a repeated call makes no duplicate entry.
bool UserManager::AddAnimal(uint32_t ownerId, uint32_t actorId, bool listFlag)
{
    if (TestAppFlag(kClientRole))
    {
        return false;
    }
    const GameObjectPtr actor = FindActor(actorId);
    const GameObjectPtr owner = FindOwner(ownerId);
    if (!actor || !owner)
    {
        return false;
    }
    const bool listed = IsInUserActorList(*owner, actorId);
    if (bool* animalList = actor->FindVariableQuiet<bool>(ANIMALLIST))
    {
        *animalList = listFlag;
        if (listed)
        {
            RefreshAnimalList();
        }
    }
    if (listed)
    {
        return false;
    }
    // The limit binds ANIMAL actors alone, and counts animals already owned: with a limit of 5, an
    // owner of 4 gets a fifth and an owner of 5 is refused.
    if (actor->GetFlag(ANIMAL) && m_maxAnimals > 0 &&
        CountUserActors(ownerId, WString(), WString(), ANIMAL) >= m_maxAnimals)
    {
        ERRORLOG().At(kUserActorsLogSource, __LINE__).Console("User has too much animals!");
        if (GAMESERVICES().showNotice)
        {
            GAMESERVICES().showNotice("maxnumanimalsreached");
        }
        return false;
    }
    IdList* actors = owner->FindVariableQuiet<IdList>(USERACTORLIST);
    if (!actors)
    {
        return false;
    }
    actors->push_back(actorId);
    // Marks the list as changed; SendUserActorChanges picks up this mark at the end of the method.
    owner->SetChanged<IdList>(USERACTORLIST);
    if (uint32_t* userId = actor->FindVariableQuiet<uint32_t>(USERID))
    {
        // The actor takes over its owner's user id, or 0 if the owner has none.
        const uint32_t* ownerUser = owner->FindVariableQuiet<uint32_t>(USERID);
        *userId = ownerUser ? *ownerUser : 0;
        actor->SetChanged<uint32_t>(USERID);
    }
    // A place already recorded is kept, so that an actor which belongs elsewhere is not moved here
    // by being added.
    if (const String* state = actor->FindVariableQuiet<String>(APPSTATE); state && state->empty())
    {
        StampPlace(*actor, CurrentPlace::Get());
    }
    if (InventoryLink* inventory = PARKSERVICES().inventory)
    {
        // The ids of children, limbs and layers are copied first, so the walk below does not
        // depend on lists that AddItem might change.
        IdList subordinates;
        for (const HashKey list : {CHILDIDLIST, LIMBIDLIST, LAYERIDLIST})
        {
            if (const IdList* ids = actor->FindVariableQuiet<IdList>(list))
            {
                subordinates.insert(subordinates.end(), ids->begin(), ids->end());
            }
        }
        for (const uint32_t id : subordinates)
        {
            inventory->AddItem(ownerId, id, true);
        }
    }
    if (actor->GetFlag(ANIMAL))
    {
        RefreshAnimalList();
    }
    NotifyInventoryChange(*actor, 1);
    // Both are sent because both changed: the owner's list and the actor's user id.
    SendUserActorChanges(owner);
    SendUserActorChanges(actor);
    return true;
}

// Undoes AddAnimal: list entry, user id, inventory and quest count. Nothing changes unless the
// actor exists and is on the owner's list.
void UserManager::RemoveUserActor(uint32_t ownerId, uint32_t actorId)
{
    if (TestAppFlag(kClientRole))
    {
        return;
    }
    const GameObjectPtr actor = FindActor(actorId);
    const GameObjectPtr owner = FindOwner(ownerId);
    IdList* actors = owner ? owner->FindVariableQuiet<IdList>(USERACTORLIST) : nullptr;
    const auto found =
        actors ? std::find(actors->begin(), actors->end(), actorId) : IdList::iterator();
    // The test for a missing list must precede the comparison, since found is then a default
    // iterator and there is no end to compare it with.
    if (!actor || !actors || found == actors->end())
    {
        return;
    }
    actors->erase(found);
    owner->SetChanged<IdList>(USERACTORLIST);
    if (uint32_t* userId = actor->FindVariableQuiet<uint32_t>(USERID))
    {
        *userId = 0;
        actor->SetChanged<uint32_t>(USERID);
    }
    if (InventoryLink* inventory = PARKSERVICES().inventory)
    {
        std::vector<uint32_t> equipped;
        // Gathered into a list of its own before anything is removed, so the removals cannot
        // disturb the walk.
        inventory->GetEquippedItems(ownerId, equipped, actorId);
        for (const uint32_t item : equipped)
        {
            inventory->RemoveItem(ownerId, item);
        }
    }
    if (actor->GetFlag(ANIMAL))
    {
        RefreshAnimalList();
    }
    NotifyInventoryChange(*actor, -1);
    SendUserActorChanges(owner);
    SendUserActorChanges(actor);
}

// The first linked object takes precedence and is returned without a look at its flags. If there
// is none, or its object is gone, linkedOnly decides whether the actor list is searched.
GameObjectPtr UserManager::GetCompanion(bool linkedOnly) const
{
    const GameObjectPtr avatar = GetAvatar();
    if (!avatar)
    {
        return GameObjectPtr();
    }
    const IdList* linked = avatar->FindVariableQuiet<IdList>(LINKEDOBJECTS);
    if (linked && !linked->empty())
    {
        if (GameObjectPtr companion = GAMEOBJECTMANAGER().FindObject(linked->front()))
        {
            return companion;
        }
    }
    const IdList* actors = avatar->FindVariableQuiet<IdList>(USERACTORLIST);
    if (linkedOnly || !actors)
    {
        return GameObjectPtr();
    }
    // Only one active actor can be the one that accompanies the avatar.
    GameObjectPtr companion;
    for (const uint32_t id : *actors)
    {
        const GameObjectPtr actor = GAMEOBJECTMANAGER().FindObject(id);
        if (actor && actor->GetFlag(ACTOR) && actor->GetFlag(ACTIVE))
        {
            // A second active actor makes the choice ambiguous: with 7 and 9 both active the
            // result is null, with 9 alone it is 9.
            if (companion)
            {
                return GameObjectPtr();
            }
            companion = actor;
        }
    }
    return companion;
}

bool UserManager::PickAnimal(uint32_t id, bool client)
{
    const GameObjectPtr animal = GAMEOBJECTMANAGER().FindObject(id);
    if (!animal || !animal->GetFlag(ANIMAL))
    {
        return false;
    }
    const GameObjectPtr avatar = GetAvatar();
    // With client set the ownership test is skipped; otherwise the animal must be on the avatar's
    // own list.
    if (!client && !(avatar && IsInUserActorList(*avatar, id)))
    {
        return false;
    }
    InputGuiLink* gui = GAMESERVICES().inputGui;
    if (!gui)
    {
        return false;
    }
    gui->ShowAnimalStatus(id);
    return true;
}

// Does nothing outside the two online roles, and the change marks then stay set.
void UserManager::SendUserActorChanges(GameObjectPtr object)
{
    if (!object || (!TestAppFlag(kClientRole) && !TestAppFlag(kLocationServiceRole)))
    {
        return;
    }
    LocationServiceLocationManagerLink* service = PARKSERVICES().locationService;
    // A client still takes the marks below but sends no message, so old changes do not pile up
    // there.
    const bool sends = !TestAppFlag(kClientRole) && service;
    LocationObjectMessage message;
    message.kind = LocationObjectMessage::Kind::ClientUpdateLocationObject;
    message.objectId = object->id;
    if (TakeChangedQuiet<uint32_t>(*object, USERID))
    {
        message.AddEntry(LocationObjectMessage::kULong, USERID);
    }
    if (TakeChangedQuiet<IdList>(*object, USERACTORLIST))
    {
        message.AddEntry(LocationObjectMessage::kULongList, USERACTORLIST);
    }
    // An object without marked changes causes no message.
    if (sends && !message.entries.empty())
    {
        message.serverId = service->GetServerId();
        service->SendMessage(message, true, 0);
    }
}

// Run when the user arrives at a place: the avatar is set at a portal, then the owned actors that
// belong here follow and the others are put to sleep. False means there is no avatar; an empty
// actor list still gives true.
bool UserManager::PlaceUserActors()
{
    const GameObjectPtr avatar = GetAvatar();
    if (!avatar)
    {
        return false;
    }
    AppGameObject::SelectPortal(avatar, true, true, WString());
    ClearLocationChange(*avatar);
    // Read once, so that the whole list is judged against the same place.
    const CurrentPlace place = CurrentPlace::Get();
    // A copy: adding an actor may touch the owner's list.
    const IdList actors = GetUserActorList(avatar->id);
    for (const uint32_t id : actors)
    {
        const GameObjectPtr actor = FindActor(id);
        if (!actor)
        {
            continue;
        }
        const bool* listFlag = actor->FindVariableQuiet<bool>(ANIMALLIST);
        // The id is already listed, so this adds nothing; it writes the flag back unchanged and
        // lets the animal list refresh.
        AddAnimal(avatar->id, id, listFlag && *listFlag);
        const String* state = actor->FindVariableQuiet<String>(APPSTATE);
        const WString* location = actor->FindVariableQuiet<WString>(APPLOCATION);
        // The state must match, and inside a location state with a named location the location
        // must match too. An actor last stamped at "parkA" therefore stays away from "parkB" even
        // if both are opened by the same state. An actor without APPSTATE belongs nowhere.
        const bool belongsHere = state && *state == place.state &&
                                 (!place.inLocationState || place.location.empty() ||
                                  (location && *location == place.location));
        if (belongsHere)
        {
            // Just the linked companion counts here, not a sole active actor, since this loop is
            // itself activating actors.
            const GameObjectPtr companion = GetCompanion(true);
            AppGameObject::SelectPortal(actor, companion && companion->id == id, true, WString());
            if (!AppGameObject::IsObjectActive(actor))
            {
                AppGameObject::ActivateObject(actor, true);
            }
            // Fills in the location for an actor that was accepted by its state alone.
            StampPlace(*actor, place);
        }
        else
        {
            // The actor stays on the list, so it can appear again when the user returns to its
            // place.
            AppGameObject::DeactivateObject(actor, true);
        }
        ClearLocationChange(*actor);
    }
    return true;
}
