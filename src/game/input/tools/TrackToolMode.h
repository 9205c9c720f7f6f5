#pragma once
// The tools that build along a drag of their own (rails, bridge ways): the piece in hand
// follows the ground itself, and a held press starts the build drag when build mode allows.

#include "game/input/tools/PlacingToolMode.h"

class TrackToolMode : public PlacingToolMode
{
public:
    bool HoldsObjectAtGrip() const override;
    void StartDrag(BuildToolsLink& build) const override;
};
