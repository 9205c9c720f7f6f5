#pragma once
// The quest command "itemequip": equips the avatar's inventory item of a data
// record on the avatar.

#include "quest/Command.h"

#include "core/Strings.h"

class ItemEquip : public Command
{
public:
    ItemEquip();

    // False only when the avatar carries no item of the record.
    bool Execute() override;
    QuestParameters Parameters() override;

private:
    WString m_sObjectName;
    WString m_sObjectFolder;
};
