/*
 * Makes a game object from its record together with everything the record brings along.
 * CreateObject registers it, fills in its starting values, places it, runs the checks that may
 * still remove it, announces it on a location service and then activates it. The default child,
 * attachments and inventory follow last, because they read the finished owner's position and are
 * themselves created objects. Their creations nest inside the owner's, with depth as the shared
 * counter that limits them. Failure shows as a null handle or an item id of 0; a failed extra is
 * skipped without undoing its owner.
 */
#include "parkdata/ParkObjectCreator.h"

#include "core/ApplicationFlags.h"
#include "parkdata/AppGameObject.h"

#include "ai/collision/CollisionSystemImpl.h"
#include "core/ErrorImpl.h"
#include "core/KeyNames.h"
#include "core/MTRand.h"
#include "core/StringConvert.h"
#include "core/files/PathHelpers.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "objects/MathConstants.h"
#include "objects/links/ObjectSubordinator.h"
#include "park/ParkServices.h"
#include "park/economy/EcoSimLink.h"
#include "park/economy/InventoryLink.h"
#include "park/economy/ItemRegistry.h"
#include "park/online/LocationServiceLocationManagerLink.h"
#include "park/online/UserManagerLink.h"
#include "park/ui/DialogSystemLink.h"
#include "park/world/BuildSystemLink.h"
#include "park/world/ObjectSetManagerLink.h"
#include "parkdata/FacilityDefaults.h"
#include "parkdata/PathNames.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <utility>

namespace {
constexpr char kCreationLogSource[] = "Source\\ParkObjectCreator";
// Default children, attachments and items are created from inside a creation;
// records that name each other in a ring would otherwise recurse without end.
constexpr int kCreationMaxDepth = 16;

// Counts one level of nesting for as long as it lives. The destructor lowers the count on every
// way out of CreateObject, early returns included, and copying is barred because a copy would
// lower it twice.
class CreationDepthGuard
{
public:
    explicit CreationDepthGuard(int& depth) : m_depth(depth) { ++m_depth; }
    ~CreationDepthGuard() { --m_depth; }
    CreationDepthGuard(const CreationDepthGuard&) = delete;
    CreationDepthGuard& operator=(const CreationDepthGuard&) = delete;

private:
    int& m_depth;
};

float CreationDegreesToRadians(float degrees)
{
    // The factor is 1/180, so 90 degrees become about 1.5708.
    return degrees * Pi * 0.0055555557f;
}

// A narrow item path split at its last separator into a lower-cased record and folder.
std::pair<WString, WString> CreationSplitItemPath(const String& path)
{
    WString record;
    WString folder;
    SplitPathNarrow(record, std::string_view(path.data(), path.size()), folder);
    return {record, folder};
}

bool CreationHasEntry(const STDvector<WString>& list, const WString& entry)
{
    return std::find(list.begin(), list.end(), entry) != list.end();
}

// Chooses a random entry of the texture list, and does nothing unless the object has RANDOMTEXTURE
// and a list with entries.
void CreationApplyRandomTexture(GameObject& object)
{
    const auto* textures = object.FindVariableQuiet<STDvector<String>>(TEXTURELIST);
    if (!object.GetFlag(RANDOMTEXTURE) || !textures || textures->empty())
    {
        return;
    }
    const auto count = static_cast<uint32_t>(textures->size());
    if (object.HasVariable<String>(DEFAULTTEXTURE))
    {
        // With a single texture there is nothing to choose: the index keeps its value and no
        // random number is used up.
        if (count != 1)
        {
            object.GetVariable<int32_t>(TEXTUREINDEX) =
                static_cast<int32_t>(MTRAND().NextUpTo(count - 1));
        }
        return;
    }
    // Without a default texture, -1 (none of the list) is one of the choices.
    object.GetVariable<int32_t>(TEXTUREINDEX) = static_cast<int32_t>(MTRAND().NextUpTo(count)) - 1;
}

void CreationApplyCameraDefaults(GameObject& object)
{
    if (!object.GetFlag(CAMERA))
    {
        return;
    }
    // The record gives the pitch in degrees, while PITCH and HEADING hold radians.
    const float pitch = CreationDegreesToRadians(object.GetVariable<float>(DEFAULTPITCH));
    object.GetVariable<float>(PITCH) = pitch;
    const float maxDistance = object.GetVariable<float>(MAXDISTANCE);
    const float minDistance = object.GetVariable<float>(MINDISTANCE);
    NiPoint3& offset = object.GetVariable<NiPoint3>(OFFSET);
    // The camera sits maxDistance behind its target, and its height follows from the pitch. With a
    // pitch of -45 degrees, distances of 10 and 2 and a view height of 1.5, x is -10 and z is
    // tan(45°) * 8 + 1.5 = 9.5.
    offset.x = -maxDistance;
    offset.z =
        std::tan(-pitch) * (maxDistance - minDistance) + object.GetVariable<float>(VIEWHEIGHT);
    object.GetVariable<NiPoint3>(HEADING).y = pitch;
    object.GetVariable<float>(ZOOM) = object.GetVariable<float>(DEFAULTZOOM);
    // The ego and god view zooms are optional in the record; where one is missing, its variable is
    // left as it is.
    if (const float* egoView = object.FindVariableQuiet<float>(DEFAULTZOOMEGOVIEW))
    {
        object.GetVariable<float>(ZOOMEGOVIEW) = *egoView;
    }
    if (const float* godView = object.FindVariableQuiet<float>(DEFAULTZOOMGODVIEW))
    {
        object.GetVariable<float>(ZOOMGODVIEW) = *godView;
    }
}

// Marks the skills an object has from the start as active and fully learned. The lists run in
// parallel: for skills [a, b, c] and the default b, entry 1 of both other lists is written. A
// default that is not in the skill list is passed over.
void CreationApplyDefaultSkills(GameObject& object)
{
    const auto* defaults = object.FindVariableQuiet<STDvector<String>>(DEFAULTSKILLLIST);
    const auto* skills = object.FindVariableQuiet<STDvector<String>>(SKILLLIST);
    if (!defaults || !skills)
    {
        return;
    }
    auto* active = object.FindVariableQuiet<STDvector<bool>>(SKILLACTIVELIST);
    auto* progress = object.FindVariableQuiet<STDvector<float>>(SKILLPROGRESSLIST);
    for (const String& skill : *defaults)
    {
        const auto found = std::find(skills->begin(), skills->end(), skill);
        if (found == skills->end())
        {
            continue;
        }
        // A record may carry its own lists of another length: write only what exists.
        const auto index = static_cast<size_t>(found - skills->begin());
        if (active && index < active->size())
        {
            (*active)[index] = true;
        }
        if (progress && index < progress->size())
        {
            (*progress)[index] = 1.0f;
        }
    }
}

void CreationApplyKindDefaults(GameObject& object)
{
    // STARTED has to be set before activation, because registration with the systems looks at it
    // to decide whether to start the effects.
    if (object.GetFlag(AUTOSTARTER))
    {
        object.GetVariable<bool>(STARTED) = true;
    }
    if (object.GetFlag(MOUNTABLE) && object.HasVariable<bool>(SLIDEMODE))
    {
        object.GetVariable<bool>(SLIDEMODE) = true;
    }
    // DEFAULTMONEY decides whether the object gets starting money; a record without it leaves
    // MONEY alone.
    if (const int32_t* money = object.FindVariableQuiet<int32_t>(DEFAULTMONEY))
    {
        object.GetVariable<int32_t>(MONEY) = *money;
    }
    const EcoSimLink* ecoSim = PARKSERVICES().ecoSim;
    if (object.GetFlag(STAFF) && ecoSim)
    {
        object.GetVariable<int32_t>(SALARY) = ecoSim->GetSalary(object);
    }
}

// Whether a new avatar may stay: in single play only one avatar exists, or a
// second one while the build tool holds an avatar.
bool CreationAvatarAllowed()
{
    // The new avatar is already registered and counts here, so 1 means it is alone.
    const size_t avatars = GAMEOBJECTMANAGER().ObjectsWithFlag(AVATAR).size();
    if (avatars <= 1)
    {
        return true;
    }
    const BuildSystemLink* build = PARKSERVICES().build;
    // Three or more avatars are refused whatever the build tool holds, and two are refused when
    // there is no build system to ask.
    if (avatars != 2 || !build)
    {
        return false;
    }
    const GameObjectPtr held = GAMEOBJECTMANAGER().FindObject(build->GetCurrentObjectId());
    return held && held->GetFlag(AVATAR);
}

// False when the object set could not be loaded.
bool CreationLoadObjectSet(GameObject& object)
{
    // An object that is no set, has no set name or meets no set manager has nothing to load, which
    // counts as success.
    const String* name = object.FindVariableQuiet<String>(OBJECTSETNAME);
    ObjectSetManagerLink* sets = PARKSERVICES().objectSets;
    if (!object.GetFlag(OBJECTSET) || !name || !sets)
    {
        return true;
    }
    // The folder is optional and is passed as an empty string when the record has none.
    const String* folder = object.FindVariableQuiet<String>(OBJECTSETFOLDER);
    STDvector<uint32_t> ids;
    const bool loaded =
        sets->LoadObjectSet(ids, ToWideString(*name), folder ? ToWideString(*folder) : WString());
    if (auto* list = object.FindVariableQuiet<STDvector<uint32_t>>(OBJECTSETIDLIST))
    {
        *list = std::move(ids);
    }
    return loaded;
}

void CreationApplyInitialColours(GameObject& object)
{
    static const std::array<std::pair<HashKey, std::string_view>, 5> colours = {{
        {COLORFORTEXSET0, "initcolorfortexset0"},
        {COLORFORTEXSET1, "initcolorfortexset1"},
        {COLORFORTEXSET2, "initcolorfortexset2"},
        {COLORFORTEXSET3, "initcolorfortexset3"},
        {COLORFUR, "initcolorfur"},
    }};
    // A colour is copied only if the record has the initial value and the object has the variable
    // to receive it; otherwise the existing colour stays.
    for (const auto& [target, initName] : colours)
    {
        const NiColorA* initial =
            object.FindVariableQuiet<NiColorA>(HashKeyCache::LookupOrAdd(initName));
        NiColorA* colour = object.FindVariableQuiet<NiColorA>(target);
        if (initial && colour)
        {
            *colour = *initial;
        }
    }
}

// Makes the child named in the record at the parent's place and links both sides by hand: PARENTID
// in the child, CHILDIDLIST in the parent. childId becomes the child's own id, and 0 is passed on
// for a child of its own.
void CreationCreateDefaultChild(GameObject& parent, bool activate, uint32_t childId)
{
    const String* path = parent.FindVariableQuiet<String>(DEFAULTCHILD);
    if (!path)
    {
        return;
    }
    const WString widePath = ToWideString(*path);
    const NiPoint3 translation = parent.GetVariable<NiPoint3>(TRANSLATION);
    const float direction = parent.GetVariable<NiPoint3>(ROTATION).z;
    // The parent's activation is already over at this point, so the child gets activate itself
    // instead of being reached through the parent's list.
    const GameObjectPtr child =
        AppGameObject::CreateObject(ExtractFileName(widePath), ExtractFilePath(widePath),
                                    translation, direction, activate, 1, childId, 0);
    if (!child)
    {
        return;
    }
    child->GetVariable<uint32_t>(PARENTID) = parent.id;
    parent.GetVariable<STDvector<uint32_t>>(CHILDIDLIST).push_back(child->id);
}

// Puts a new item into the owner's inventory and equips it on the owner.
void CreationAddAndEquip(uint32_t ownerId, uint32_t itemId, bool activate)
{
    // The item must be in the inventory before it is equipped. Without an inventory service the
    // item exists but belongs to nobody.
    if (InventoryLink* inventory = PARKSERVICES().inventory)
    {
        inventory->AddItem(ownerId, itemId, true);
        inventory->EquipItem(ownerId, itemId, 0, true, true, activate);
    }
}

// Creates one attachment unless the owner's list of base attachments already names it, and then
// records it there. A failed entry is logged and leaves the owner as it was.
void CreationCreateAttachment(GameObject& owner, const String& entry, const NiPoint3& position,
                              float direction, bool activate)
{
    auto [record, folder] = CreationSplitItemPath(entry);
    // An entry without a folder is looked for beside its owner: "hat" for an owner from
    // "items\people" gives the key "items\people\hat".
    if (folder.empty())
    {
        folder = owner.folderName;
    }
    WString key = folder + u"\\" + record;
    ConvertSlashesToBackslashes(key);
    auto* created = owner.FindVariableQuiet<STDvector<WString>>(DEFAULTBASEATTACHMENTLIST);
    // A saved object created again already has its attachments.
    if (created && CreationHasEntry(*created, key))
    {
        return;
    }
    const GameObjectPtr attachment =
        AppGameObject::CreateObject(record, folder, position, direction, activate, 0, 0, 0);
    if (!attachment)
    {
        ERRORLOG()
            .At(kCreationLogSource, __LINE__)
            .Debug("Invalid entry (#) in defaultattachmentlist of #", entry, owner.recordName);
        return;
    }
    // An owner with an inventory wears the attachment as an equipped item; any other owner gets it
    // as a subordinate object.
    if (owner.GetFlag(INVENTORY))
    {
        CreationAddAndEquip(owner.id, attachment->id, activate);
    }
    else
    {
        OBJECTSUBORDINATOR().Attach(owner.id, attachment->id);
    }
    WString createdKey = attachment->folderName + u"\\" + attachment->recordName;
    ConvertSlashesToBackslashes(createdKey);
    // The owner's list may have been replaced while the attachment was made.
    if ((created = owner.FindVariableQuiet<STDvector<WString>>(DEFAULTBASEATTACHMENTLIST)))
    {
        created->push_back(std::move(createdKey));
    }
}
} // namespace

// Returns null when creation is nested too deeply, the id is refused, a second avatar is not
// allowed or the object set fails to load. The last two happen after registration, so the object
// must be removed again first.
GameObjectPtr ParkObjectCreator::CreateObject(const WString& record, const WString& folder,
                                              const NiPoint3& position, float rotation,
                                              bool activate, int64_t lifeCount, uint32_t id,
                                              uint32_t childId)
{
    // The limit is tested before the guard raises the count: sixteen creations may be open at
    // once, and a seventeenth is refused.
    if (depth >= kCreationMaxDepth)
    {
        ERRORLOG()
            .At(kCreationLogSource, __LINE__)
            .Debug("Object creation nested too deeply at # of #", record, folder);
        return {};
    }
    const CreationDepthGuard guard(depth);
    // The object manager refuses an id in use and a full id range.
    GameObjectPtr object = GAMEOBJECTMANAGER().RegisterObject(folder, record, id);
    if (!object)
    {
        return {};
    }
    // The reference is good as long as the handle beside it is held, which is until the function
    // returns.
    GameObject& created = *object;
    CreationApplyRandomTexture(created);
    AppGameObject::ApplyRandomMorphState(object);
    if (created.GetFlag(ANIMAL))
    {
        created.GetVariable<int64_t>(LIFECOUNT) = lifeCount;
    }
    if (created.GetFlag(PLANT))
    {
        created.GetVariable<int64_t>(LIFECOUNT) = lifeCount;
    }
    CreationApplyCameraDefaults(created);
    CreationApplyDefaultSkills(created);
    OpenProvidedItems(created, ERRORLOG().At(kCreationLogSource, __LINE__), false);
    ResetFeeAndUpgrades(created);

    NiPoint3 place = position;
    // A default height in the record overrides the z of the given position; x and y are kept.
    if (const float* height = created.FindVariableQuiet<float>(DEFAULTHEIGHT))
    {
        place.z = *height;
    }
    CollisionSystemImpl& collision = COLLISIONSYSTEM();
    // The position and rotation set here are what the child, attachments and items later read as
    // their own starting place.
    collision.PlaceObjectAt(object, place.x, place.y, place.z);
    // The default rotation is a marker compared exactly, not an angle: it asks for the record's
    // direction, or 0 if the record has none.
    if (rotation == AppGameObject::kDefaultRotation)
    {
        const float* degrees = created.FindVariableQuiet<float>(DEFAULTDIRECTION);
        rotation = degrees ? CreationDegreesToRadians(*degrees) : 0.0f;
    }
    collision.SetObstacleRotation(object, rotation);
    CreationApplyKindDefaults(created);

    const ParkServices& services = PARKSERVICES();
    if (created.GetFlag(AVATAR))
    {
        if (created.HasVariable<bool>(SLIDEMODE))
        {
            created.GetVariable<bool>(SLIDEMODE) = true;
        }
        // The avatar limit and the current user's id apply to single play; clients and location
        // services hold the avatars of several players.
        if (!TestAppFlag(kClientRole) && !TestAppFlag(kLocationServiceRole))
        {
            if (!CreationAvatarAllowed())
            {
                AppGameObject::RemoveObject(created.id, false, 0, true);
                ERRORLOG()
                    .At(kCreationLogSource, __LINE__)
                    .Debug("Only one Avatar at time allowed");
                return {};
            }
            if (services.users)
            {
                created.GetVariable<uint32_t>(USERID) = services.users->GetCurrentUserId();
            }
        }
    }
    // The dialogs may be showing a list of target objects, which a new decoration can change.
    if (created.GetFlag(DECORATION) && services.dialogs)
    {
        services.dialogs->RefreshTargetObjects();
    }
    // This check precedes the announcement and activation, so an object that fails it is neither
    // sent to clients nor activated.
    if (!CreationLoadObjectSet(created))
    {
        AppGameObject::RemoveObject(created.id, false, 0, true);
        return {};
    }
    CreationApplyInitialColours(created);
    // The object is announced before activation, because the update that activation sends carries
    // just the id and ACTIVE and is of use only to a receiver that knows the object.
    if (TestAppFlag(kLocationServiceRole) && !created.GetFlag(CAMERA) && services.locationService)
    {
        services.locationService->SendCreateObject(created.id, 0);
    }
    if (activate)
    {
        AppGameObject::ActivateObject(object, true);
    }
    // These three steps need an owner that is registered, placed and, if asked for, active. Each
    // handles its own failures, so the owner is returned even if some of its extras could not be
    // made.
    CreationCreateDefaultChild(created, activate, childId);
    CreateDefaultAttachments(object, activate);
    CreateDefaultInventory(object);
    return object;
}

// Gives the owner the attachments its record lists and, for a visitor, one hair style. A process
// in the client role creates none of them itself.
void ParkObjectCreator::CreateDefaultAttachments(GameObjectPtr object, bool activate)
{
    if (!object || TestAppFlag(kClientRole))
    {
        return;
    }
    GameObject& owner = *object;
    if (const auto* list = owner.FindVariableQuiet<STDvector<String>>(DEFAULTATTACHMENTLIST))
    {
        const NiPoint3 position = owner.GetVariable<NiPoint3>(TRANSLATION);
        const float direction = owner.GetVariable<NiPoint3>(ROTATION).z;
        // Iterates over a copy, because creating and attaching objects may change the owner's
        // variables and leave the pointer to the list dangling.
        const STDvector<String> entries = *list;
        for (const String& entry : entries)
        {
            CreationCreateAttachment(owner, entry, position, direction, activate);
        }
    }
    const auto* hair = owner.FindVariableQuiet<STDvector<String>>(NEWAVATARHAIR);
    if (owner.GetFlag(VISITOR) && hair && !hair->empty())
    {
        // The same id always gets the same hair.
        const String chosen = (*hair)[owner.id % hair->size()];
        CreateInventoryItem(object, chosen, true, activate);
    }
}

// Fills the inventory of an owner that has one with the items its record lists. A bad entry is
// logged and the rest are still made.
void ParkObjectCreator::CreateDefaultInventory(GameObjectPtr object)
{
    if (!object || !object->GetFlag(INVENTORY))
    {
        return;
    }
    GameObject& owner = *object;
    const auto* list = owner.FindVariableQuiet<STDvector<String>>(DEFAULTINVENTORYLIST);
    if (!list)
    {
        return;
    }
    const NiPoint3 position = owner.GetVariable<NiPoint3>(TRANSLATION);
    // Copied for the same reason as the attachment list: the owner may change while its items are
    // created.
    const STDvector<String> entries = *list;
    for (const String& entry : entries)
    {
        const auto [record, folder] = CreationSplitItemPath(entry);
        // Items wait in the inventory: created inactive and not equipped.
        const GameObjectPtr item =
            CreateObject(record, folder, position, AppGameObject::kDefaultRotation, false, 0, 0, 0);
        if (!item)
        {
            ERRORLOG()
                .At(kCreationLogSource, __LINE__)
                .Debug("Invalid entry (#) in defaultinventorylist of #", entry, owner.recordName);
            continue;
        }
        if (InventoryLink* inventory = PARKSERVICES().inventory)
        {
            inventory->AddItem(owner.id, item->id, 1);
        }
    }
}

// Creates a registered item, equips it on the owner and returns its id. 0 means that the owner has
// no inventory, the item is not registered or its creation failed. With remember set, the path
// also goes into the owner's list of base attachments.
uint32_t ParkObjectCreator::CreateInventoryItem(GameObjectPtr owner, const String& itemPath,
                                                bool remember, bool activate)
{
    if (!owner || !owner->GetFlag(INVENTORY))
    {
        return 0;
    }
    // The record name comes from the item registry, not from the path; the path supplies only the
    // folder. Without a registry no item can be created, and this ends in the same error as an
    // unknown path.
    const ItemRegistry* items = PARKSERVICES().items;
    const WString record = items ? items->GetTextOrEmpty(itemPath) : WString();
    if (record.empty())
    {
        ERRORLOG()
            .At(kCreationLogSource, __LINE__)
            .Console("AppGameObject: item (#) is not registered", itemPath);
        return 0;
    }
    WString widePath = ToWideString(itemPath);
    WString folder;
    GetFileFolder(folder, widePath);
    const NiPoint3 position = owner->GetVariable<NiPoint3>(TRANSLATION);
    const GameObjectPtr item =
        CreateObject(record, folder, position, AppGameObject::kDefaultRotation, activate, 0, 0, 0);
    if (!item)
    {
        ERRORLOG()
            .At(kCreationLogSource, __LINE__)
            .Console("AppGameObject: could not create item (#)", itemPath);
        return 0;
    }
    CreationAddAndEquip(owner->id, item->id, activate);
    if (remember)
    {
        // Stored with backslashes, so the lookup must use the same form or a
        // path with forward slashes would be added again on every call.
        ConvertSlashesToBackslashes(widePath);
        // The list is looked up after the item has been created and equipped, so the pointer is
        // fresh when it is used.
        auto* created = owner->FindVariableQuiet<STDvector<WString>>(DEFAULTBASEATTACHMENTLIST);
        if (created && !CreationHasEntry(*created, widePath))
        {
            created->push_back(widePath);
        }
    }
    // Items that belong to the main one are created at the same position and equipped as well.
    // They are not remembered, and their own additional items are not followed. If one fails, the
    // main item's id is still returned.
    if (const auto* additional = item->FindVariableQuiet<STDvector<String>>(ADDITIONALITEMLIST))
    {
        const STDvector<String> entries = *additional;
        for (const String& entry : entries)
        {
            const auto [extraRecord, extraFolder] = CreationSplitItemPath(entry);
            const GameObjectPtr extra =
                CreateObject(extraRecord, extraFolder, position, AppGameObject::kDefaultRotation,
                             activate, 0, 0, 0);
            if (!extra)
            {
                ERRORLOG()
                    .At(kCreationLogSource, __LINE__)
                    .Console("AppGameObject: could not create item (#)", entry);
                continue;
            }
            CreationAddAndEquip(owner->id, extra->id, activate);
        }
    }
    return item->id;
}
