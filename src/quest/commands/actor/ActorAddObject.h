#pragma once
// The quest command "actoraddobject": hands the actors selected by marker or
// name to the active user.

#include "quest/commands/AppObjectCommand.h"

class ActorAddObject : public AppObjectCommand
{
public:
    ActorAddObject();

    // False without an avatar; the user manager's refusals are not looked at.
    bool Execute() override;
};
