#pragma once
// What save games need of the user manager: the active user's profile, loaded
// after a location, and the player's quests, which save games carry.

#include "core/Strings.h"

#include <cstdint>

class XMLDocument;

class PlayerDataLink
{
public:
    virtual ~PlayerDataLink() = default;

    // 0 when no user is active.
    virtual uint32_t GetActiveUserId() const = 0;
    virtual bool LoadActiveUser() = 0;
    // Reads the player's quests of a save game whose location source is given.
    virtual bool LoadQuests(XMLDocument& document, const WString& locationSource) = 0;
    virtual bool SaveQuests(XMLDocument& document) = 0;
    // Gives the quest system the level name kept from the last LoadQuests.
    virtual void ApplyQuestLocation() = 0;
};
