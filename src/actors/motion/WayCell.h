#pragma once
// A cell an actor may go to for a need: its path position and the heading to
// take there.

#include "platform/pathfinding/PathEngineInterface.h"

struct WayCell
{
    cPosition position;
    float heading = 0.0f;
};
