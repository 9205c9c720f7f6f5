#pragma once
// The quest command "itemgive": creates objects of a data record and gives
// them to the active user, as owned animals or as items of the avatar's
// inventory; refused objects are removed again.

#include "quest/Command.h"

#include "core/Strings.h"

#include <cstdint>

class GameObject;

class ItemGive : public Command
{
public:
    ItemGive();

    // Always true: a missing record, a missing avatar or a refusal only give
    // less.
    bool Execute() override;
    QuestParameters Parameters() override;

private:
    // Gives the new, deactivated object to the avatar's user; false when
    // refused.
    bool Hand(const GameObject& avatar, const GameObject& object) const;

    WString m_sObjectName;
    WString m_sObjectFolder;
    int32_t m_lObjectNumber = 0;
};
