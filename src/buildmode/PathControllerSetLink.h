#pragma once
// What the build tools ask of the set of path build controllers (one per path
// tool: fence, bridge, catwalk, way, rail, bridge way): which controller works
// for a build object, and the pointer events of its stroke.

#include "objects/GameObjectPtr.h"

class PathControllerSetLink
{
public:
    virtual ~PathControllerSetLink() = default;

    // Makes the controller of the object's "buildtool" kind the active one.
    virtual void Select(GameObjectPtr buildObject) = 0;
    // Ends the active controller's stroke; the set becomes idle.
    virtual void Cancel() = 0;
    virtual bool Start() = 0;
    virtual bool Move() = 0;
    virtual bool Click() = 0;
    // A controller is active and holds a build object.
    virtual bool IsWorking() const = 0;
    // Whether the active controller lets a drag start for its build object.
    virtual bool CanStartDrag() = 0;
};
