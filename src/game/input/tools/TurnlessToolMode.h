#pragma once
// The tools that lay what they build where the pointer is (bridges, ways, catwalks): like a
// placing tool, but a held press never turns into a drag.

#include "game/input/tools/PlacingToolMode.h"

class TurnlessToolMode : public PlacingToolMode
{
public:
    bool MayDrag(const BuildToolsLink& build) const override;
};
