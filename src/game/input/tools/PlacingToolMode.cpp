/*
 * Supplies the tool behaviour that the other modes inherit and partly override.
 */
#include "game/input/tools/PlacingToolMode.h"

#include "game/input/BuildToolsLink.h"

void PlacingToolMode::Press(BuildToolsLink& /*build*/, const NiPoint3* /*ground*/) const {}

bool PlacingToolMode::HoldsObjectAtGrip() const
{
    return true;
}

bool PlacingToolMode::MayDrag(const BuildToolsLink& /*build*/) const
{
    return true;
}

void PlacingToolMode::StartDrag(BuildToolsLink& build) const
{
    // Any state but idle is kept, so turning does not displace an action under way.
    if (build.GetState() == BuildToolsLink::kIdle)
    {
        build.SetState(BuildToolsLink::kTurning);
    }
}
