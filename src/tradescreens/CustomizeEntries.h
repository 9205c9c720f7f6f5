#pragma once
// The entries the customise screen lists. In an inventory mode: the avatar's
// items of the mode's category that fit the avatar. In the customise mode:
// every attachment record the focused object can take (its default pieces
// flagged, records behind an unreached achievement left out), its textures
// and fur textures, and for the avatar the food items it can hold. Entries
// come from the screen's pool; the listing resets and fills them.

#include "core/Strings.h"
#include "objects/GameObjectPtr.h"
#include "objects/HashKey.h"

#include <functional>
#include <vector>

class GameObject;
class GuiCustomizeItem;

class CustomizeEntries
{
public:
    using EntrySource = std::function<GuiCustomizeItem*()>;
    using Entries = std::vector<GuiCustomizeItem*>;

    explicit CustomizeEntries(EntrySource take);

    // The category flag of an inventory mode (1 cure ... 6 traintool); kNoCategory otherwise.
    static constexpr HashKey kNoCategory = static_cast<HashKey>(-1);
    static HashKey GetModeCategory(int32_t mode);
    // The object an item of the avatar goes on: the avatar when it fits, else the object
    // linked to the avatar when it fits that; 0 when neither.
    static uint32_t GetInventoryTarget(const GameObjectPtr& avatar, uint32_t itemId);

    void ListInventory(int32_t mode, const GameObjectPtr& avatar, Entries& entries) const;
    void ListCustomizable(const GameObjectPtr& target, const GameObjectPtr& avatar,
                          Entries& entries) const;

private:
    std::vector<uint32_t> AppliedIds(const GameObjectPtr& target,
                                     const GameObjectPtr& avatar) const;
    void AddAttachments(const GameObjectPtr& target, const WString& folder,
                        const std::vector<uint32_t>& applied, Entries& entries) const;
    void AddTextures(const GameObject& target, HashKey list, bool fur, Entries& entries) const;
    void AddAvatarFood(const GameObjectPtr& avatar, const std::vector<uint32_t>& applied,
                       Entries& entries) const;
    GuiCustomizeItem* TakeEntry(const WString& recordName, const WString& folderName) const;

    EntrySource m_take;
};
