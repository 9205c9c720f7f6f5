#pragma once
// The tools that place one object (and a hand without a tool): a press does nothing of its
// own, the object in hand rides at its grip height, and a drag turns the object.

#include "game/input/tools/ToolMode.h"

class PlacingToolMode : public ToolMode
{
public:
    void Press(BuildToolsLink& build, const NiPoint3* ground) const override;
    bool HoldsObjectAtGrip() const override;
    bool MayDrag(const BuildToolsLink& build) const override;
    void StartDrag(BuildToolsLink& build) const override;
};
