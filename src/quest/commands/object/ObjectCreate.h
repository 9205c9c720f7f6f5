#pragma once
// The quest command "objectcreate": creates objects of a data record, moves
// the marker from the objects that carry it to the new ones, and gives items
// to the avatar's inventory and other objects to the user or a location
// entrance.

#include "objects/GameObjectPtr.h"
#include "quest/commands/AppObjectCommand.h"

class GameObject;

class ObjectCreate : public AppObjectCommand
{
public:
    ObjectCreate();

    // True also when the record cannot be created or the user refuses an
    // object (it is removed again); false only when the inventory refuses an
    // object under "addtouserinventory".
    bool Execute() override;
    QuestParameters Parameters() override;

private:
    enum class Step
    {
        next,
        endTrue,
        endFalse
    };
    void Unmark() const;
    // Places the new object as an item or a park object, marks it and puts it
    // into the inventory when asked; what the command does next.
    Step Settle(const GameObjectPtr& object) const;
    // Removes the refused object and logs the refusal.
    void Refuse(const GameObject& object, const char* message) const;

    bool m_bAddUser = false;
    WString m_sEntranceMarker;
    bool m_bAddToUserInventory = false;
};
