/*
 * Starts a build drag in place of the inherited turning.
 */
#include "game/input/tools/TrackToolMode.h"

#include "game/input/BuildToolsLink.h"

bool TrackToolMode::HoldsObjectAtGrip() const
{
    return false;
}

void TrackToolMode::StartDrag(BuildToolsLink& build) const
{
    const bool canStart = build.CanStartDrag(u"railtool") || build.CanStartDrag(u"bridgewaytool");
    // StartDrag stands last so that it is not called during a running drag; the state changes only
    // if it succeeds.
    if (canStart && build.GetState() != BuildToolsLink::kDragging && build.StartDrag())
    {
        build.SetState(BuildToolsLink::kDragging);
    }
}
