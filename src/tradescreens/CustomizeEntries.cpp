/*
 * Turns inventory items, attachment records, texture names and food records into GuiCustomizeItem
 * entries appended to the caller's list. ListInventory walks what the avatar holds.
 * ListCustomizable first works out which objects are applied to the target, then hands their ids
 * to the attachment and food adders, which match them with records. Entries come through
 * TakeEntry, and an objectId of 0 in an attachment or food entry means that no applied object was
 * found for it.
 */
#include "tradescreens/CustomizeEntries.h"

#include "ai/services/InventoryLink.h"
#include "ai/services/ParkServices.h"
#include "ai/services/UserManagerLink.h"
#include "core/DataImpl.h"
#include "core/StringConvert.h"
#include "objects/DataRef.h"
#include "objects/GameObject.h"
#include "objects/GameObjectManager.h"
#include "objects/HashKeyCache.h"
#include "objects/Keywords.h"
#include "objects/ObjectSubordinator.h"
#include "screens/GameIcons.h"
#include "tradescreens/GuiCustomizeItem.h"

#include <algorithm>
#include <set>

namespace {

const WString kAvatarFoodFolder = u"item\\food";

// The first applied object made from the record, 0 when none.
uint32_t AppliedInstance(const std::vector<uint32_t>& applied, const WString& recordName,
                         const WString& folderName)
{
    for (const uint32_t id : applied)
    {
        const GameObjectPtr object = GAMEOBJECTMANAGER().FindObject(id);
        // Ids whose object is not found are passed over. Both names are compared, as two folders
        // may hold a record of the same name.
        if (object && object->recordName == recordName && object->folderName == folderName)
        {
            return id;
        }
    }
    return 0;
}

bool IsDefaultPiece(const WString& path, uint32_t holderId)
{
    const InventoryLink* inventory = PARKSERVICES().inventory;
    // Without the inventory service no piece counts as default.
    return inventory && inventory->HasDefaultBaseAttachment(path, holderId);
}

// A record behind an achievement the user has not reached is not offered.
bool IsAchievementMissing(const GameObject& record)
{
    const auto* achievement =
        record.FindVariableQuiet<uint16_t>(HashKeyCache::LookupOrAdd("achievementid"));
    if (!achievement)
    {
        return false;
    }
    const UserManagerLink* users = PARKSERVICES().users;
    // Without the user service the achievement cannot be confirmed, so the record is withheld.
    return !users || !users->HasAchievement(*achievement);
}

// The record names of a data folder, in the folder's order; a copy, as resolving records may
// touch the folder table.
std::set<WString> FolderRecords(const WString& folder)
{
    const DataImpl::FolderMap& folders = DATA().GetFolderMap();
    // The folder is looked up in lower case; an unknown one gives an empty set, so the callers'
    // loops do nothing.
    const auto found = folders.find(ToLowerAscii(std::u16string_view(folder)));
    return found == folders.end() ? std::set<WString>() : found->second;
}

} // namespace

CustomizeEntries::CustomizeEntries(EntrySource take) : m_take(std::move(take)) {}

// Mode 0 gets no category here, though ListInventory takes it to mean no category filter; other
// numbers outside 1 to 6 match no item there.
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
    default:
        return kNoCategory;
    }
}

// The companion is tried only if the avatar cannot equip the item. 0 means that neither can, or
// that there is no avatar or inventory service.
uint32_t CustomizeEntries::GetInventoryTarget(const GameObjectPtr& avatar, uint32_t itemId)
{
    const InventoryLink* inventory = PARKSERVICES().inventory;
    if (!avatar || !inventory)
    {
        return 0;
    }
    if (inventory->CanEquip(avatar->id, itemId))
    {
        return avatar->id;
    }
    const UserManagerLink* users = PARKSERVICES().users;
    const GameObjectPtr companion = users ? users->GetAvatarCompanion(true) : GameObjectPtr();
    return companion && inventory->CanEquip(companion->id, itemId) ? companion->id : 0;
}

GuiCustomizeItem* CustomizeEntries::TakeEntry(const WString& recordName,
                                              const WString& folderName) const
{
    // The source must return an entry, never null. Reset comes before the fields are set, so
    // whatever an adder leaves alone, such as the icon name of a food entry, keeps its reset
    // value.
    GuiCustomizeItem* entry = m_take();
    entry->Reset();
    entry->recordName = recordName;
    entry->folderName = folderName;
    entry->path = folderName + u"\\" + recordName;
    return entry;
}

void CustomizeEntries::ListInventory(int32_t mode, const GameObjectPtr& avatar,
                                     Entries& entries) const
{
    const InventoryLink* inventory = PARKSERVICES().inventory;
    if (!avatar || !inventory)
    {
        return;
    }
    const HashKey category = GetModeCategory(mode);
    for (const uint32_t id : inventory->GetItemList(avatar->id))
    {
        const GameObjectPtr item = GAMEOBJECTMANAGER().FindObject(id);
        // Comparing the target with the avatar drops items that only the companion can equip. Mode
        // 3 keeps items whose TOOL flag is set, mode 0 skips the category test, and mode 9 keeps
        // none.
        if (!item || GetInventoryTarget(avatar, id) != avatar->id ||
            inventory->IsDefaultBaseAttachment(id, avatar->id) ||
            (mode != 0 && (category == kNoCategory || !item->GetFlag(category))))
        {
            continue;
        }
        GuiCustomizeItem* entry = TakeEntry(item->recordName, item->folderName);
        entry->objectId = id;
        entry->SetName(ToWString(id));
        GetObjectIconPath(entry->iconName, *item, item->folderName);
        entries.push_back(entry);
    }
}

void CustomizeEntries::ListCustomizable(const GameObjectPtr& target, const GameObjectPtr& avatar,
                                        Entries& entries) const
{
    if (!target)
    {
        return;
    }
    // Read once for the whole listing, so attachments and food are matched against the same set of
    // ids.
    const std::vector<uint32_t> applied = AppliedIds(target, avatar);
    WStringList folders;
    if (const auto* extra =
            target->FindVariableQuiet<STDvector<String>>(ADDITIONALATTACHMENTFOLDERLIST))
    {
        for (const String& folder : *extra)
        {
            folders.push_back(NarrowToWide(folder));
        }
    }
    // The target's own folder goes last, so pieces from its additional folders are listed first.
    folders.push_back(target->folderName);
    for (const WString& folder : folders)
    {
        AddAttachments(target, folder, applied, entries);
    }
    AddTextures(*target, TEXTURELIST, false, entries);
    AddTextures(*target, FURTEXTURELIST, true, entries);
    // Food is added only when the avatar is itself the target, not for a companion or another
    // object.
    if (avatar && avatar->id == target->id)
    {
        AddAvatarFood(avatar, applied, entries);
    }
}

std::vector<uint32_t> CustomizeEntries::AppliedIds(const GameObjectPtr& target,
                                                   const GameObjectPtr& avatar) const
{
    std::vector<uint32_t> ids;
    const UserManagerLink* users = PARKSERVICES().users;
    const InventoryLink* inventory = PARKSERVICES().inventory;
    // For an actor of the user, the applied pieces are the equipped items recorded under the
    // avatar; for other targets, or when a service is absent, the target's subordinates are used.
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
                                      const std::vector<uint32_t>& applied, Entries& entries) const
{
    for (const WString& recordName : FolderRecords(folder))
    {
        DataRef record;
        // Besides answering, this call fills record, which the checks and the icon lookup below
        // read, so it has to come first.
        if (!OBJECTSUBORDINATOR().IsAttachmentFor(target, folder, recordName, record))
        {
            continue;
        }
        const GameObjectPtr& data = record.GetObject();
        if (!data || data->HasVariableKey(NOTCUSTOMIZEABLE) || IsAchievementMissing(*data) ||
            data->HasVariableKey(BLOSSOM) || data->HasVariableKey(FRUIT))
        {
            continue;
        }
        GuiCustomizeItem* entry = TakeEntry(recordName, folder);
        // Default pieces are listed and marked here, whereas the food list leaves them out.
        entry->isDefault = IsDefaultPiece(entry->path, target->id);
        entry->objectId = AppliedInstance(applied, recordName, folder);
        // The name is the id as text, so pieces that are not applied are named 0, as texture
        // entries are.
        entry->SetName(ToWString(entry->objectId));
        GetRecordIconPath(entry->iconName, record, folder);
        entries.push_back(entry);
    }
}

void CustomizeEntries::AddTextures(const GameObject& target, HashKey list, bool fur,
                                   Entries& entries) const
{
    const auto* names = target.FindVariableQuiet<STDvector<String>>(list);
    if (!names)
    {
        return;
    }
    // Icons pair with textures by index: with three textures and two icon names, the third entry
    // gets no icon name. Fur textures take neither icons nor a default.
    const auto* icons =
        fur ? nullptr : target.FindVariableQuiet<STDvector<String>>(TEXTURELISTICONNAMES);
    const String* defaultTexture = fur ? nullptr : target.FindVariableQuiet<String>(DEFAULTTEXTURE);
    for (size_t index = 0; index < names->size(); ++index)
    {
        const String& name = (*names)[index];
        GuiCustomizeItem* entry = TakeEntry(NarrowToWide(name), target.folderName);
        entry->isDefault = defaultTexture && *defaultTexture == name;
        (fur ? entry->furTextureIndex : entry->textureIndex) = static_cast<int32_t>(index);
        entry->SetName(u"0");
        if (icons && index < icons->size())
        {
            entry->iconName = NarrowToWide((*icons)[index]);
        }
        entries.push_back(entry);
    }
}

void CustomizeEntries::AddAvatarFood(const GameObjectPtr& avatar,
                                     const std::vector<uint32_t>& applied, Entries& entries) const
{
    for (const WString& recordName : FolderRecords(kAvatarFoodFolder))
    {
        // A record that cannot be selected in its folder is skipped before a DataRef is made for
        // it.
        if (!DATA().SelectFolderRecord(ToLowerAscii(std::u16string_view(kAvatarFoodFolder)),
                                       recordName))
        {
            continue;
        }
        DataRef record(recordName, kAvatarFoodFolder);
        const GameObjectPtr& data = record.GetObject();
        const WString path = kAvatarFoodFolder + u"\\" + recordName;
        // One of the keys SOURCENODENAME, TEXTURELAYER and PARENTNODENAME is enough; food with
        // none of them is not listed.
        if (!data ||
            !(data->HasVariableKey(SOURCENODENAME) || data->HasVariableKey(TEXTURELAYER) ||
              data->HasVariableKey(PARENTNODENAME)) ||
            data->HasVariableKey(NOTCUSTOMIZEABLE) || IsDefaultPiece(path, avatar->id))
        {
            continue;
        }
        GuiCustomizeItem* entry = TakeEntry(recordName, kAvatarFoodFolder);
        entry->objectId = AppliedInstance(applied, recordName, kAvatarFoodFolder);
        entry->SetName(ToWString(entry->objectId));
        entries.push_back(entry);
    }
}
