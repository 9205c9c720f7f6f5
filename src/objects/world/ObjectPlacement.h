#pragma once
// What the object model asks of the collision service when it places an
// object: standing it at a world point on the ground grid and turning it to a
// heading (which refreshes its obstacle). The collision service installs its
// implementation while it runs.

#include "engine/main/math/NiPoint3.h"
#include "objects/GameObjectPtr.h"

class ObjectPlacement
{
public:
    virtual ~ObjectPlacement() = default;

    // Moves the object to the point: TRANSLATION z becomes the point's z, the
    // grid position and TRANSLATION x and y follow its x and y. False for a
    // null object.
    virtual bool SetObjectPosition(GameObjectPtr object, const NiPoint3& point) = 0;
    // When the heading differs from ROTATION z, stores it wrapped into
    // [0, 2 pi) and refreshes the object's obstacle.
    virtual void SetObstacleRotation(GameObjectPtr object, float heading) = 0;
};
