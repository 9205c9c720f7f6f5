#pragma once
// What the customise screen and the inventory screen list. In an inventory
// mode: the avatar's items of the mode's category that fit the avatar. For
// customising the focused object: the attachment records it can take, its
// textures and fur textures, and for the avatar the food items it can hold.
// The two screens differ in a few rules, which the listing takes as its own.

#include "core/Strings.h"
#include "objects/GameObjectPtr.h"
#include "objects/variables/HashKey.h"
#include "tradescreens/buildmenu/CustomizeChoice.h"

#include <vector>

class GameObject;

class CustomizeEntries
{
public:
    using Choices = std::vector<CustomizeChoice>;

    struct Rules
    {
        // The target's ADDITIONALATTACHMENTFOLDERLIST before its own folder.
        bool additionalFolders;
        // Default pieces are listed, flagged; otherwise they are left out.
        bool listDefaultPieces;
        // Records behind an achievement the user has not reached are left out.
        bool achievements;
        // Icons from the records, items and TEXTURELISTICONNAMES; otherwise the path.
        bool ownIcons;
    };
    static constexpr Rules kCustomizeScreen{true, true, true, true};
    static constexpr Rules kInventoryScreen{false, false, false, false};

    explicit CustomizeEntries(const Rules& rules) : m_rules(rules) {}

    // The category flag of an inventory mode (1 cure ... 6 traintool); kNoCategory otherwise.
    static constexpr HashKey kNoCategory = static_cast<HashKey>(-1);
    static HashKey GetModeCategory(int32_t mode);
    // The object an item of the avatar goes on: the avatar when it fits, else the object
    // linked to the avatar when it fits that; 0 when neither.
    static uint32_t GetInventoryTarget(const GameObjectPtr& avatar, uint32_t itemId);
    // The avatar's item belongs to the inventory mode's list: it fits the avatar, is no
    // default piece of it and, unless the mode is 0, has the mode's category.
    static bool ListsItem(int32_t mode, const GameObjectPtr& avatar, const GameObject& item);
    // A selection by name survives relisting in the mode: the avatar holds an item of the
    // mode's category under the id the name gives. Never in mode 0 or the customise mode.
    static bool HoldsItemNamed(int32_t mode, const WString& name);

    Choices ListInventory(int32_t mode, const GameObjectPtr& avatar) const;
    Choices ListCustomizable(const GameObjectPtr& target, const GameObjectPtr& avatar) const;

private:
    static std::vector<uint32_t> AppliedIds(const GameObjectPtr& target,
                                            const GameObjectPtr& avatar);
    void AddAttachments(const GameObjectPtr& target, const WString& folder,
                        const std::vector<uint32_t>& applied, Choices& choices) const;
    void AddTextures(const GameObject& target, HashKey list, bool fur, Choices& choices) const;
    void AddAvatarFood(const GameObjectPtr& avatar, const std::vector<uint32_t>& applied,
                       Choices& choices) const;

    Rules m_rules;
};
