#pragma once
// The quest command "actorremoveobject": takes the actors selected by marker
// or name away from the active user.

#include "quest/commands/AppObjectCommand.h"

class ActorRemoveObject : public AppObjectCommand
{
public:
    ActorRemoveObject();

    // False without an avatar.
    bool Execute() override;
};
