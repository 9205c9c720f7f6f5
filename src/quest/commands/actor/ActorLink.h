#pragma once
// The quest command "actorlink": links the objects selected by marker or name
// to the avatar, dropping their earlier links; without marker and name it
// drops the avatar's links.

#include "quest/commands/AppObjectCommand.h"

class ActorLink : public AppObjectCommand
{
public:
    ActorLink();

    bool Execute() override;
};
