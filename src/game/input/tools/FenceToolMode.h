#pragma once
// The fence tool: a fence is laid along the pointer, so only a gate in hand is turned by a
// held press.

#include "game/input/tools/PlacingToolMode.h"

class FenceToolMode : public PlacingToolMode
{
public:
    bool MayDrag(const BuildToolsLink& build) const override;
};
