#pragma once
// The quest command "useraddobject": moves the first active object of a
// marker from the park into the avatar's inventory.

#include "quest/commands/AppObjectCommand.h"

class UserAddObject : public AppObjectCommand
{
public:
    UserAddObject();

    // False without an avatar, without a marked object and when the
    // inventory refuses the object; true, doing nothing, when the avatar
    // keeps no inventory or the object is inactive.
    bool Execute() override;
    QuestParameters Parameters() override;

private:
    String m_sMarker;
};
