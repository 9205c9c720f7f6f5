/*
 * Rebuilds a user's avatar, belongings, quests, random state and achievements from an open profile
 * document. Read drives the work and fixes the order: objects come first, since the quests are
 * listed on the avatar they bring. Stored global ids mean nothing to the running game, so each
 * loaded object is entered in a map from its global id to its new id, and links between objects
 * are translated through that map once all are loaded. A broken profile is refused with a reason,
 * while an object that cannot be made costs only itself.
 */
#include "game/users/UserProfileReader.h"

#include "ai/codes/AnimCodes.h"
#include "ai/controllers/StateMachine.h"
#include "ai/terrain/TerrainImpl.h"
#include "core/ErrorImpl.h"
#include "core/MTRand.h"
#include "core/StringConvert.h"
#include "core/records/DataImpl.h"
#include "core/xml/XMLDocument.h"
#include "game/CurrentPlace.h"
#include "game/level/LevelLists.h"
#include "game/users/UserManager.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "park/ActorActions.h"
#include "park/ParkServices.h"
#include "park/economy/InventoryLink.h"
#include "parkdata/AppGameObject.h"

#include <algorithm>
#include <sstream>

namespace {
constexpr char kProfileReaderLogSource[] = "Source\\UserProfileReader";
// The AI state of a mount that carries its rider.
constexpr int32_t kRiddenTargetState = 22;

using IdList = STDvector<uint32_t>;

ErrorImpl& ReaderLog(uint32_t line)
{
    return ERRORLOG().At(kProfileReaderLogSource, line);
}

// The range test comes first, since a code from a profile may lie outside the table.
bool IsRidingAnimation(AnimCode code)
{
    return code >= 0 && static_cast<size_t>(code) < AnimCodes::Kind.size() &&
           AnimCodes::IsSeatedAnim(code);
}

// The terrain loads nothing of its own while objects are placed; the flag is
// cleared on every way out of the load.
class TerrainLoading
{
public:
    TerrainLoading() { TERRAIN().SetLoadOverride(true); }
    ~TerrainLoading() { TERRAIN().SetLoadOverride(false); }
    TerrainLoading(const TerrainLoading&) = delete;
    TerrainLoading& operator=(const TerrainLoading&) = delete;
};

// An object without the variable is left alone; the flag is not created.
void SetFlag(GameObject& object, HashKey key, bool value)
{
    if (bool* flag = object.FindVariableQuiet<bool>(key))
    {
        *flag = value;
    }
}

void PlaceAtEntrance(const GameObjectPtr& object)
{
    AppGameObject::SelectPortal(object, true, true, WString());
}
} // namespace

UserProfileReader::UserProfileReader(UserManager& users, XMLDocument& document)
    : m_users(users), m_document(document)
{
}

// Expects the document to be open and leaves closing it to the caller. The version is read up
// front because LoadVariables needs it for each object.
UserProfileReader::Result UserProfileReader::Read(uint32_t ownerId, const WString& path)
{
    String game;
    int32_t version = 0;
    if (!m_document.GetParameter(false, "game", game) ||
        !m_document.GetParameter(false, "version", version))
    {
        return Refuse("it names no game or no version");
    }
    m_version = version;
    const TerrainLoading loading;
    // A profile without an objects section is not refused; reading goes on with the quests.
    if (m_document.OpenTag("objects", true))
    {
        int32_t size = 0;
        if (!m_document.GetParameter(false, "size", size))
        {
            return Refuse("its objects give no size");
        }
        // Ends the whole read, so quests, random state and achievements keep their present values.
        if (size < 1)
        {
            ReaderLog(__LINE__).Debug("User save contained no user objects");
            return Result::Empty;
        }
        if (!ReadObjects(ownerId, size))
        {
            return Result::Failed;
        }
    }
    if (!m_users.LoadProfileQuests(m_document, path))
    {
        return Refuse("its quests cannot be read");
    }
    ReadRandomState();
    UserManager::AchievementList achievements;
    // The result can be ignored: a missing section leaves the list empty, and setting that clears
    // what an earlier user had unlocked.
    UserManager::LoadAchievements(m_document, achievements);
    m_users.SetAchievements(achievements);
    return Result::Loaded;
}

// Returns Failed so that Read can refuse and leave in one statement; ReadObject only records the
// reason and returns its own outcome.
UserProfileReader::Result UserProfileReader::Refuse(const char* reason)
{
    m_refusal = reason;
    return Result::Failed;
}

// A skipped object does not stop the loop, a failed one does. Also closes the objects tag that
// Read opened.
bool UserProfileReader::ReadObjects(uint32_t ownerId, int32_t size)
{
    for (const uint32_t index : m_document.NumberedEntries(size, false))
    {
        if (!m_document.OpenTag(std::to_string(index), true))
        {
            continue;
        }
        const Outcome outcome = ReadObject(ownerId);
        m_document.CloseTag();
        if (outcome == Outcome::Failed)
        {
            return false;
        }
    }
    m_document.CloseTag();
    // The three steps below all use the avatar without testing it.
    if (!m_avatar)
    {
        return true;
    }
    LinkObjects();
    // Must run before EquipActorItems, which reads the m_hasInteractor set here.
    RestoreInteractor();
    EquipActorItems();
    return true;
}

UserProfileReader::Outcome UserProfileReader::ReadObject(uint32_t ownerId)
{
    String record;
    String folder;
    uint32_t globalId = 0;
    if (!m_document.GetParameter(false, "name", record) ||
        !m_document.GetParameter(false, "folder", folder) ||
        !m_document.GetParameter(false, "globalid", globalId))
    {
        Refuse("an object lacks its name, folder or global id");
        return Outcome::Failed;
    }
    const WString recordName = ToWideString(record);
    const WString folderName = ToWideString(folder);
    // A record that cannot be selected skips the object instead of failing the profile.
    if (!DATA().SelectFolderRecord(folderName, recordName))
    {
        return Outcome::Skipped;
    }
    const GameObjectPtr object = GAMEOBJECTMANAGER().RegisterObject(folderName, recordName, 0);
    if (!object)
    {
        ReaderLog(__LINE__).Debug("could not load object: # #", folderName, recordName);
        return Outcome::Skipped;
    }
    // Comes before the flag tests and id changes below, which work on the loaded variables.
    object->LoadVariables(m_document, m_version);
    if (globalId != 0)
    {
        // If the file's object 900 is registered as 15, the map holds 900 to 15. A global id of 0
        // means none and is not entered.
        m_objectIds[globalId] = object->id;
    }
    uint32_t parentGlobalId = 0;
    uint32_t interactorGlobalId = 0;
    if (!m_document.GetParameter(false, "parentglobalid", parentGlobalId) ||
        !m_document.GetParameter(false, "interactorglobalid", interactorGlobalId))
    {
        Refuse("an object lacks its parent's or its interactor's global id");
        return Outcome::Failed;
    }
    if (object->GetFlag(AVATAR))
    {
        m_avatar = object;
        if (CurrentPlace::IsWorldState(CurrentPlace::Get().state))
        {
            PlaceAtEntrance(object);
            AppGameObject::ActivateObject(object, true);
        }
        if (interactorGlobalId != 0)
        {
            // Translated into the new id once every object is loaded.
            if (uint32_t* interactor = object->FindVariableQuiet<uint32_t>(INTERACTORID))
            {
                *interactor = interactorGlobalId;
            }
        }
    }
    else
    {
        // Other objects go into the avatar's inventory, so the avatar must come before them in the
        // file.
        if (!m_avatar)
        {
            Refuse("an object comes before the avatar");
            return Outcome::Failed;
        }
        PlaceItem(object, parentGlobalId);
    }
    object->ApplyMorphState();
    // With an owner id of 0 the user id loaded from the profile stays.
    if (ownerId != 0)
    {
        if (uint32_t* userId = object->FindVariableQuiet<uint32_t>(USERID))
        {
            *userId = ownerId;
        }
    }
    return Outcome::Read;
}

// Puts the object into the avatar's inventory and equips it on its parent. If the parent is
// unknown or inactive, the object loses its parent id and ends up deactivated.
void UserProfileReader::PlaceItem(const GameObjectPtr& object, uint32_t parentGlobalId)
{
    InventoryLink* inventory = PARKSERVICES().inventory;
    if (inventory)
    {
        inventory->AddItem(m_avatar->id, object->id, true);
    }
    // Finds only parents that were read earlier; one that follows later in the file gives 0 here.
    const uint32_t parentId = MapGlobalId(parentGlobalId);
    const bool parentActive = parentId != 0 && GAMEOBJECTMANAGER().FindObject(parentId) &&
                              AppGameObject::IsObjectActiveById(parentId);
    SetFlag(*object, ACTIVE, false);
    if (!parentActive)
    {
        if (uint32_t* parent = object->FindVariableQuiet<uint32_t>(PARENTID))
        {
            *parent = 0;
        }
    }
    if (inventory)
    {
        inventory->EquipItem(m_avatar->id, object->id, parentId, false, true, true);
    }
    if (!parentActive)
    {
        AppGameObject::DeactivateObject(object, true);
    }
}

// Gives 0 for no object, both for the global id 0 and for one whose object was not loaded.
uint32_t UserProfileReader::MapGlobalId(uint32_t globalId) const
{
    const auto found = m_objectIds.find(globalId);
    return globalId == 0 || found == m_objectIds.end() ? 0 : found->second;
}

// Runs after the last object, since a link may point to one that comes later in the file.
void UserProfileReader::LinkObjects()
{
    // Links to objects that were not loaded are dropped: 900 and 901, with only 900 known as 15,
    // become a list with just 15.
    auto translate = [this](GameObject& object) {
        IdList* linked = object.FindVariableQuiet<IdList>(LINKEDOBJECTS);
        if (!linked)
        {
            return;
        }
        IdList mapped;
        for (const uint32_t globalId : *linked)
        {
            if (const uint32_t id = MapGlobalId(globalId))
            {
                mapped.push_back(id);
            }
        }
        *linked = std::move(mapped);
    };
    if (const IdList* actors = m_avatar->FindVariableQuiet<IdList>(USERACTORLIST))
    {
        for (const uint32_t id : *actors)
        {
            if (const GameObjectPtr actor = GAMEOBJECTMANAGER().FindObject(id))
            {
                translate(*actor);
            }
        }
    }
    translate(*m_avatar);
}

// Turns the avatar's stored interactor into a live object and, if the avatar was riding, puts the
// mount back under it.
void UserProfileReader::RestoreInteractor()
{
    ActorActions* actors = PARKSERVICES().actors;
    uint32_t* interactorId = m_avatar->FindVariableQuiet<uint32_t>(INTERACTORID);
    GameObjectPtr interactor;
    if (interactorId && *interactorId != 0)
    {
        // Kept for the log, because the variable is overwritten with the new id, which may be 0.
        const uint32_t globalId = *interactorId;
        *interactorId = MapGlobalId(globalId);
        interactor = GAMEOBJECTMANAGER().FindObject(*interactorId);
        if (*interactorId == 0)
        {
            ReaderLog(__LINE__).Console("did not find interactor object: #", globalId);
        }
        else if (interactor && actors)
        {
            actors->SetActorInteractor(*m_avatar, *interactor);
        }
    }
    // Set before the early returns, so that EquipActorItems knows the outcome even when the avatar
    // is not riding.
    m_hasInteractor = static_cast<bool>(interactor);
    const AnimCode animation = m_avatar->FindVariableQuiet<AnimCode>(ANIMATION)
                                   ? m_avatar->GetVariable<AnimCode>(ANIMATION)
                                   : ANIM_NONE;
    if (!IsRidingAnimation(animation))
    {
        return;
    }
    // A rider cannot go on without its mount, so the avatar is stopped.
    if (!interactor)
    {
        ReaderLog(__LINE__).Console(
            "interactor was set at avatar, but no suitable horse was loaded");
        if (actors)
        {
            actors->StopActor(*m_avatar);
        }
        return;
    }
    // An inactive mount is brought into the world and given the current state and location, to be
    // in the same place as its rider.
    if (!AppGameObject::IsObjectActive(interactor))
    {
        AppGameObject::ActivateObjectById(interactor->id, true);
        PlaceAtEntrance(interactor);
        const CurrentPlace place = CurrentPlace::Get();
        if (String* state = interactor->FindVariableQuiet<String>(APPSTATE))
        {
            *state = place.state;
        }
        if (WString* location = interactor->FindVariableQuiet<WString>(APPLOCATION))
        {
            *location = place.location;
        }
    }
    if (AppGameObject::IsObjectActive(interactor) && interactor->GetFlag(ACTOR))
    {
        if (actors)
        {
            // The mount takes the rider's position, but only the z part of its rotation.
            actors->SetObjectTranslation(*interactor, m_avatar->GetVariable<NiPoint3>(TRANSLATION));
            actors->SetObjectRotation(*interactor, m_avatar->GetVariable<NiPoint3>(ROTATION).z);
        }
        StateMachine::SetTargetState(interactor, kRiddenTargetState);
        AnimCode* target = m_avatar->FindVariableQuiet<AnimCode>(TARGETANIM);
        AnimCode* current = m_avatar->FindVariableQuiet<AnimCode>(ANIMATION);
        // A trick in either variable resets both: a current trick with a plain ride as target
        // leaves ANIM_RIDE in both.
        if ((current && AnimCodes::IsRideTrickAnim(*current)) ||
            (target && AnimCodes::IsRideTrickAnim(*target)))
        {
            for (AnimCode* code : {current, target})
            {
                if (code)
                {
                    *code = ANIM_RIDE;
                }
            }
        }
    }
}

// Gives items that stayed inactive a second chance, now that all actors are loaded and the mount
// may have been activated.
void UserProfileReader::EquipActorItems()
{
    if (!m_hasInteractor)
    {
        if (const GameObjectPtr companion = m_users.GetCompanion(true))
        {
            PlaceAtEntrance(companion);
        }
    }
    // Copies of both lists, so that equipping cannot disturb the loops below.
    const IdList actors = m_avatar->FindVariableQuiet<IdList>(USERACTORLIST)
                              ? m_avatar->GetVariable<IdList>(USERACTORLIST)
                              : IdList();
    InventoryLink* inventory = PARKSERVICES().inventory;
    const IdList items = inventory ? inventory->GetItemList(m_avatar->id) : IdList();
    for (const uint32_t actorId : actors)
    {
        if (!AppGameObject::IsObjectActiveById(actorId))
        {
            continue;
        }
        for (const uint32_t itemId : items)
        {
            const GameObjectPtr item = GAMEOBJECTMANAGER().FindObject(itemId);
            uint32_t* parent = item ? item->FindVariableQuiet<uint32_t>(PARENTID) : nullptr;
            // Picks items that name this actor as parent but are not active yet. The parent is
            // cleared before the item is equipped on the actor anew.
            if (parent && *parent == actorId && !AppGameObject::IsObjectActiveById(itemId))
            {
                *parent = 0;
                inventory->EquipItem(m_avatar->id, itemId, actorId, false, true, true);
            }
        }
    }
    for (const uint32_t actorId : actors)
    {
        if (const GameObjectPtr actor = GAMEOBJECTMANAGER().FindObject(actorId);
            actor && actor->GetFlag(ACTOR))
        {
            SetFlag(*actor, APPLOCATIONCHANGE, false);
        }
    }
    if (m_avatar->GetFlag(ACTOR))
    {
        SetFlag(*m_avatar, APPLOCATIONCHANGE, false);
    }
}

// A profile without a stored state leaves the generator as it is.
void UserProfileReader::ReadRandomState()
{
    String text;
    if (!m_document.GetParameter(true, "randomgeneratorstate", text))
    {
        return;
    }
    // Stream reading splits at white space, not at commas: "5,17" becomes two numbers parted by a
    // tab.
    std::replace(text.begin(), text.end(), ',', '\t');
    std::istringstream state{std::string(text.data(), text.size())};
    if (!MTRAND().LoadState(state))
    {
        // A damaged state would break the sequence: the generator runs on as it stood.
        ReaderLog(__LINE__).Console("randomgeneratorstate refused, the generator runs on");
    }
}
