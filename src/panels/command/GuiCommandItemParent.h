#pragma once
// A panel that owns command items and gives them the object they act on.

#include "objects/GameObjectPtr.h"

class GuiCommandItemParent
{
public:
    virtual ~GuiCommandItemParent() = default;

    // Re-evaluates every item of the panel against its current object, at once.
    virtual void Refresh() = 0;
    // The object the items act on; empty when there is none.
    virtual GameObjectPtr GetObject() = 0;
};
