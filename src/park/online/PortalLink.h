#pragma once
// The player's use of a portal, which the game application carries out: the
// travel to the portal's target location and state.

#include "objects/GameObjectPtr.h"

class PortalLink
{
public:
    virtual ~PortalLink() = default;

    // Uses the portal or multi-target portal; nothing for a null handle.
    virtual void UsePortal(GameObjectPtr portal) = 0;
};
