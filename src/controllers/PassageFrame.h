#pragma once
// The passage of a door-like object: the rectangle in front of its "door"
// node (or its linked DOOR leaf, or itself) that an actor must stand in to
// pass, widened by 50 on each side unless DOORRECTDIMENSION gives it.

#include "engine/main/math/NiPoint3.h"
#include "engine/main/math/TORctMat.h"
#include "objects/GameObjectPtr.h"

struct PassageFrame
{
    NiPoint3 centre;
    float heading = 0.0f;
    NiPoint3 half;

    TORctMat Rectangle() const { return TORctMat(centre.x, centre.y, half.x, half.y, heading); }
    // Whether the actor stands in the rectangle and the heights overlap.
    bool Admits(const GameObject& actor) const;
};

PassageFrame PassageFrameOf(GameObjectPtr object);
