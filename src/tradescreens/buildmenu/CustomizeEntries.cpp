/*
 * Gathers choices from the current game state on each call and keeps nothing but the rules given
 * at construction. ListInventory passes the avatar's items through ListsItem, which rests on
 * GetInventoryTarget and GetModeCategory. ListCustomizable first collects the ids already applied
 * to the target, then lets the Add methods append attachments, textures, fur textures and food to
 * one vector, so the order of those calls is the order of the choices. A null avatar in the first
 * or a null target in the second gives an empty list.
 */
#include "tradescreens/buildmenu/CustomizeEntries.h"

#include "core/StringConvert.h"
#include "core/records/DataImpl.h"
#include "objects/DataRef.h"
#include "objects/GameObject.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "objects/links/ObjectSubordinator.h"
#include "objects/variables/HashKeyCache.h"
#include "park/ParkServices.h"
#include "park/economy/InventoryLink.h"
#include "park/online/UserManagerLink.h"
#include "screens/GameIcons.h"

#include <algorithm>
#include <set>

namespace {

const WString kAvatarFoodFolder = u"item\\food";

// The first applied object made from the record, 0 when none.
uint32_t AppliedInstance(const std::vector<uint32_t>& applied, const WString& recordName,
                         const WString& folderName)
{
    // Ids whose object can no longer be found are skipped, and when two applied objects share a
    // record the earlier id wins.
    for (const uint32_t id : applied)
    {
        const GameObjectPtr object = GAMEOBJECTMANAGER().FindObject(id);
        if (object && object->recordName == recordName && object->folderName == folderName)
        {
            return id;
        }
    }
    return 0;
}

bool IsDefaultPiece(const WString& path, uint32_t holderId)
{
    // Without an inventory link no piece counts as default.
    const InventoryLink* inventory = PARKSERVICES().inventory;
    return inventory && inventory->HasDefaultBaseAttachment(path, holderId);
}

// A record behind an achievement the user has not reached is not offered.
bool IsAchievementMissing(const GameObject& record)
{
    const auto* achievement =
        record.FindVariableQuiet<uint16_t>(HashKeyCache::LookupOrAdd("achievementid"));
    // A record that names no achievement is open to everyone; one that does is held back when
    // there is no user link to ask.
    if (!achievement)
    {
        return false;
    }
    const UserManagerLink* users = PARKSERVICES().users;
    return !users || !users->HasAchievement(*achievement);
}

// The record names of a data folder, in the folder's order; a copy, as resolving records may
// touch the folder table.
std::set<WString> FolderRecords(const WString& folder)
{
    const DataImpl::FolderMap& folders = DATA().GetFolderMap();
    // The key is lower-cased before the lookup, so a folder name in mixed case still finds its
    // entry; an unknown folder gives an empty set.
    const auto found = folders.find(ToLowerAscii(std::u16string_view(folder)));
    return found == folders.end() ? std::set<WString>() : found->second;
}

} // namespace

HashKey CustomizeEntries::GetModeCategory(int32_t mode)
{
    switch (mode)
    {
    case 1:
        return CURE;
    case 2:
        return FODDER;
    case 3:
        return TOOL;
    case 4:
        return CLOTHES;
    case 5:
        return TREASURE;
    case 6:
        return TRAINTOOL;
    // Mode 0 lands here too, so callers that treat it as "everything" must test for it themselves,
    // as ListsItem does.
    default:
        return kNoCategory;
    }
}

uint32_t CustomizeEntries::GetInventoryTarget(const GameObjectPtr& avatar, uint32_t itemId)
{
    const InventoryLink* inventory = PARKSERVICES().inventory;
    if (!avatar || !inventory)
    {
        return 0;
    }
    // The avatar is asked first, so the companion's id comes back only for an item the avatar
    // cannot equip.
    if (inventory->CanEquip(avatar->id, itemId))
    {
        return avatar->id;
    }
    const UserManagerLink* users = PARKSERVICES().users;
    const GameObjectPtr companion = users ? users->GetAvatarCompanion(true) : GameObjectPtr();
    return companion && inventory->CanEquip(companion->id, itemId) ? companion->id : 0;
}

bool CustomizeEntries::ListsItem(int32_t mode, const GameObjectPtr& avatar, const GameObject& item)
{
    const InventoryLink* inventory = PARKSERVICES().inventory;
    // Comparing the target with the avatar's id drops both the items that fit nobody (0) and those
    // that fit only the companion.
    if (!avatar || !inventory || GetInventoryTarget(avatar, item.id) != avatar->id ||
        inventory->IsDefaultBaseAttachment(item.id, avatar->id))
    {
        return false;
    }
    const HashKey category = GetModeCategory(mode);
    // Mode 0 accepts whatever passed the tests above, while an unknown mode accepts nothing; the
    // kNoCategory test keeps that marker from being looked up as a flag.
    return mode == 0 || (category != kNoCategory && item.GetFlag(category));
}

bool CustomizeEntries::HoldsItemNamed(int32_t mode, const WString& name)
{
    const HashKey category = GetModeCategory(mode);
    const UserManagerLink* users = PARKSERVICES().users;
    const GameObjectPtr avatar = users ? users->GetAvatar() : GameObjectPtr();
    const InventoryLink* inventory = PARKSERVICES().inventory;
    if (name.empty() || category == kNoCategory || !avatar || !inventory)
    {
        return false;
    }
    // The name is read as a number and must be among the avatar's items before the object is
    // looked up, so the id of some unrelated object is refused.
    const uint32_t id = StringToULong(name);
    const std::vector<uint32_t> items = inventory->GetItemList(avatar->id);
    if (std::find(items.begin(), items.end(), id) == items.end())
    {
        return false;
    }
    const GameObjectPtr item = GAMEOBJECTMANAGER().FindObject(id);
    return item && item->GetFlag(category);
}

CustomizeEntries::Choices CustomizeEntries::ListInventory(int32_t mode,
                                                          const GameObjectPtr& avatar) const
{
    Choices choices;
    const InventoryLink* inventory = PARKSERVICES().inventory;
    if (!avatar || !inventory)
    {
        return choices;
    }
    for (const uint32_t id : inventory->GetItemList(avatar->id))
    {
        const GameObjectPtr item = GAMEOBJECTMANAGER().FindObject(id);
        if (!item || !ListsItem(mode, avatar, *item))
        {
            continue;
        }
        // The reference points into the vector and holds only until the next element is added, so
        // the choice is completed within this pass.
        CustomizeChoice& choice = choices.emplace_back();
        choice.recordName = item->recordName;
        choice.folderName = item->folderName;
        choice.objectId = id;
        if (m_rules.ownIcons)
        {
            GetObjectIconPath(choice.iconName, *item, item->folderName);
        }
    }
    return choices;
}

CustomizeEntries::Choices CustomizeEntries::ListCustomizable(const GameObjectPtr& target,
                                                             const GameObjectPtr& avatar) const
{
    Choices choices;
    if (!target)
    {
        return choices;
    }
    // Collected once and shared by the attachment and food steps, which use it to tell applied
    // records from merely available ones.
    const std::vector<uint32_t> applied = AppliedIds(target, avatar);
    WStringList folders;
    const auto* extra =
        target->FindVariableQuiet<STDvector<String>>(ADDITIONALATTACHMENTFOLDERLIST);
    if (extra && m_rules.additionalFolders)
    {
        for (const String& folder : *extra)
        {
            folders.push_back(NarrowToWide(folder));
        }
    }
    // The target's own folder goes in last: with extra folders A and B the attachments come out in
    // the order A, B, own folder.
    folders.push_back(target->folderName);
    for (const WString& folder : folders)
    {
        AddAttachments(target, folder, applied, choices);
    }
    AddTextures(*target, TEXTURELIST, false, choices);
    AddTextures(*target, FURTEXTURELIST, true, choices);
    // Food is offered only when the avatar itself is being customised.
    if (avatar && avatar->id == target->id)
    {
        AddAvatarFood(avatar, applied, choices);
    }
    return choices;
}

std::vector<uint32_t> CustomizeEntries::AppliedIds(const GameObjectPtr& target,
                                                   const GameObjectPtr& avatar)
{
    std::vector<uint32_t> ids;
    const UserManagerLink* users = PARKSERVICES().users;
    const InventoryLink* inventory = PARKSERVICES().inventory;
    // For a target in the user's actor list the equipped items count as applied; any other target,
    // or a missing link, falls back to the target's subordinate objects.
    if (avatar && users && inventory && users->IsInUserActorList(*avatar, target->id))
    {
        inventory->GetEquippedItems(avatar->id, ids, target->id);
        return ids;
    }
    ObjectSubordinator::IdSet subordinates;
    OBJECTSUBORDINATOR().CollectSubordinateIdsById(target->id, subordinates);
    ids.assign(subordinates.begin(), subordinates.end());
    return ids;
}

void CustomizeEntries::AddAttachments(const GameObjectPtr& target, const WString& folder,
                                      const std::vector<uint32_t>& applied, Choices& choices) const
{
    for (const WString& recordName : FolderRecords(folder))
    {
        DataRef record;
        // The call receives the record by reference and must come before GetObject, which reads
        // it.
        if (!OBJECTSUBORDINATOR().IsAttachmentFor(target, folder, recordName, record))
        {
            continue;
        }
        const GameObjectPtr& data = record.GetObject();
        // The null test has to stay first, because the tests after it dereference the data.
        if (!data || data->HasVariableKey(NOTCUSTOMIZEABLE) ||
            (m_rules.achievements && IsAchievementMissing(*data)) ||
            data->HasVariableKey(BLOSSOM) || data->HasVariableKey(FRUIT))
        {
            continue;
        }
        // Both names must be set before Path() joins them: folder "a" and record "b" give "a\b",
        // the form the default-piece lookup receives.
        CustomizeChoice choice{.recordName = recordName, .folderName = folder};
        choice.isDefault = IsDefaultPiece(choice.Path(), target->id);
        if (choice.isDefault && !m_rules.listDefaultPieces)
        {
            continue;
        }
        // Stays 0 for a record that fits the target but is not applied to it.
        choice.objectId = AppliedInstance(applied, recordName, folder);
        if (m_rules.ownIcons)
        {
            GetRecordIconPath(choice.iconName, record, folder);
        }
        choices.push_back(std::move(choice));
    }
}

void CustomizeEntries::AddTextures(const GameObject& target, HashKey list, bool fur,
                                   Choices& choices) const
{
    const auto* names = target.FindVariableQuiet<STDvector<String>>(list);
    if (!names)
    {
        return;
    }
    // Fur textures get neither icon names nor a default flag; their choices keep an empty icon
    // name and so fall back to the path.
    const auto* icons = fur || !m_rules.ownIcons
                            ? nullptr
                            : target.FindVariableQuiet<STDvector<String>>(TEXTURELISTICONNAMES);
    const String* defaultTexture = fur ? nullptr : target.FindVariableQuiet<String>(DEFAULTTEXTURE);
    for (size_t index = 0; index < names->size(); ++index)
    {
        const String& name = (*names)[index];
        CustomizeChoice& choice = choices.emplace_back();
        choice.recordName = NarrowToWide(name);
        choice.folderName = target.folderName;
        choice.isDefault = defaultTexture && *defaultTexture == name;
        (fur ? choice.furTextureIndex : choice.textureIndex) = static_cast<int32_t>(index);
        // The icon list may be shorter than the texture list: with three textures and two icons,
        // index 2 keeps an empty icon name and the path stands in.
        if (icons && index < icons->size())
        {
            choice.iconName = NarrowToWide((*icons)[index]);
        }
    }
}

void CustomizeEntries::AddAvatarFood(const GameObjectPtr& avatar,
                                     const std::vector<uint32_t>& applied, Choices& choices) const
{
    for (const WString& recordName : FolderRecords(kAvatarFoodFolder))
    {
        // A record that cannot be selected is skipped before a DataRef is made for it.
        if (!DATA().SelectFolderRecord(ToLowerAscii(std::u16string_view(kAvatarFoodFolder)),
                                       recordName))
        {
            continue;
        }
        DataRef record(recordName, kAvatarFoodFolder);
        const GameObjectPtr& data = record.GetObject();
        CustomizeChoice choice{.recordName = recordName, .folderName = kAvatarFoodFolder};
        // One of the three attachment keys is enough. Default pieces are left out here whatever
        // listDefaultPieces says, and the achievement rule is not consulted.
        if (!data ||
            !(data->HasVariableKey(SOURCENODENAME) || data->HasVariableKey(TEXTURELAYER) ||
              data->HasVariableKey(PARENTNODENAME)) ||
            data->HasVariableKey(NOTCUSTOMIZEABLE) || IsDefaultPiece(choice.Path(), avatar->id))
        {
            continue;
        }
        choice.objectId = AppliedInstance(applied, recordName, kAvatarFoodFolder);
        choices.push_back(std::move(choice));
    }
}
