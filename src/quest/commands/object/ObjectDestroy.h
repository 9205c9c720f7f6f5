#pragma once
// The quest command "objectdestroy": removes "objectnumber" (at least one) of
// the objects selected by marker or name, as a player's removal that can be
// undone, without selling them.

#include "quest/commands/AppObjectCommand.h"

class ObjectDestroy : public AppObjectCommand
{
public:
    ObjectDestroy();

    bool Execute() override;
    QuestParameters Parameters() override;
};
