#pragma once
// The quest command "actorincrementquestlevel": raises the avatar's quest
// level by one and gives the quest "onincreasequestlevel_<level>" when a quest
// file of that name exists.

#include "quest/Command.h"

class ActorIncrementQuestlevel : public Command
{
public:
    ActorIncrementQuestlevel();

    // True also without an avatar or a quest level: nothing changes then.
    bool Execute() override;
    // The command has no tags of its own.
    bool LoadParameters(XMLDocument* xml) override { return xml != nullptr; }
    bool SaveParameters(XMLDocument* xml) override { return xml != nullptr; }
};
